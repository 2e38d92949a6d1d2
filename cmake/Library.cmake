# corptravel_moc_follows_files(<target> <files>...)
# Under Ninja, AUTOMOC runs again only when a file it scanned last time
# changes; a header that joins the folder (or leaves it for another) is no
# such file, so its moc code would be missing until the autogen folder was
# wiped. When the folder's list of files differs from the last configure's,
# drop the autogen stamp so that moc runs again.
function(corptravel_moc_follows_files target)
  set(files ${ARGN})
  list(SORT files)
  string(REPLACE ";" "\n" listing "${files}")
  set(record ${CMAKE_CURRENT_BINARY_DIR}/${target}_files.txt)
  set(previous "")
  if(EXISTS ${record})
    file(READ ${record} previous)
  endif()
  if(NOT previous STREQUAL listing)
    file(WRITE ${record} "${listing}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
  endif()
endfunction()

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
  corptravel_moc_follows_files(${target} ${sources})
  corptravel_export_headers(${target})
  target_link_libraries(${target} PUBLIC ${L_DEPS})
endfunction()
