# Shared helpers for Pylon targets.

# Warnings are set per target so that third-party code is not affected.
# PYLON_WERROR (on in the test build) turns them into errors.
function(pylon_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow)
  if(PYLON_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Collects the sources of the given folders under src/ (recursively).
function(pylon_sources out)
  set(files)
  foreach(dir ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
         ${PROJECT_SOURCE_DIR}/src/${dir}/*.cpp)
    list(APPEND files ${found})
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# A static library from the given source list; an interface library while a layer is empty.
function(pylon_library name)
  if(ARGN)
    add_library(${name} STATIC ${ARGN})
    pylon_warnings(${name})
    set(scope PUBLIC)
  else()
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  set(PYLON_SCOPE_${name} ${scope} PARENT_SCOPE)
endfunction()

# One layer library: the sources of the given folders under src/, linked to the layer below.
#   pylon_layer(pylon_logic pylon_base economy meta)
function(pylon_layer name below)
  pylon_sources(files ${ARGN})
  pylon_library(${name} ${files})
  target_link_libraries(${name} ${PYLON_SCOPE_${name}} ${below})
endfunction()
