# glimtor_sources(<variable> <folder>...): every source file below the folders.
function(glimtor_sources variable)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# glimtor_library(<name> <folder>): a static library of one folder.
function(glimtor_library name folder)
  glimtor_sources(sources ${folder})
  add_library(${name} STATIC ${sources})
endfunction()
