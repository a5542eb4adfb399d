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

# glimtor_programs(<variable> <folder>): every program that the build files in and below the folder define.
function(glimtor_programs variable folder)
  get_directory_property(targets DIRECTORY ${folder} BUILDSYSTEM_TARGETS)
  get_directory_property(children DIRECTORY ${folder} SUBDIRECTORIES)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(excluded ${target} EXCLUDE_FROM_ALL)
    if(type STREQUAL "EXECUTABLE" AND NOT excluded)
      list(APPEND ${variable} ${target})
    endif()
  endforeach()
  foreach(child IN LISTS children)
    glimtor_programs(${variable} ${child})
  endforeach()
  set(${variable} ${${variable}} PARENT_SCOPE)
endfunction()
