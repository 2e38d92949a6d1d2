# corptravel_export_headers(<target>)
# The calling folder's headers as the rest of the tree includes them
# ("ui/Button.h", "flight/search/FlightRequests.h"): an include root of the
# target's own that holds only this folder. Linking a target is the only way
# to see its headers, so a folder cannot include one it does not build on.
function(corptravel_export_headers target)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  get_filename_component(parent ${root}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# corptravel_library(<target> [DEPS <targets>...])
# One static library made of every source in the calling folder.
function(corptravel_library target)
  cmake_parse_arguments(L "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${target} STATIC ${sources})
  corptravel_export_headers(${target})
  target_link_libraries(${target} PUBLIC ${L_DEPS})
endfunction()
