# Short ways to declare the project's targets. A target is made of whole folders.

# Sets `variable` to the sources under the folders that follow, leaving out the programs' `*main.cpp`.
function(lumbrel_sources variable)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  list(FILTER sources EXCLUDE REGEX "[/_]main\\.cpp$")
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# lumbrel_library(name FOLDERS ... [PUBLIC libraries...] [PRIVATE libraries...])
function(lumbrel_library name)
  cmake_parse_arguments(arg "" "" "FOLDERS;PUBLIC;PRIVATE" ${ARGN})
  lumbrel_sources(sources ${arg_FOLDERS})
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# lumbrel_program(name main.cpp libraries...)
function(lumbrel_program name main)
  add_executable(${name} ${main})
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
