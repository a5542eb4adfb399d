/* A library named as the system's cryptography library is, with none of its functions. */
int glimtor_no_cryptography(void) { return 0; }
