/*
 * Opens a library with `dlopen` and looks functions up by name, throwing on failure; the handle is
 * never closed, so found addresses stay valid.
 */
#include "engine/media/shared_library.h"

#include <dlfcn.h>

#include <stdexcept>

namespace engine {

SharedLibrary::SharedLibrary(const std::string& file)
    : handle_(dlopen(file.c_str(), RTLD_LAZY | RTLD_LOCAL)) {
  if (!handle_) throw std::runtime_error(dlerror());
}

void* SharedLibrary::Address(const char* name) const {
  void* address = dlsym(handle_, name);
  if (!address) throw std::runtime_error(std::string("A library lacks the function ") + name);
  return address;
}

}  // namespace engine
