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

# A folder is one or two static libraries:
# - its model library (corptravel_<folder>_model, or corptravel_platform_core
#   for the platform), made of the classes its CMakeLists.txt names: records,
#   request and reader files, rules, forms, plans, queries, services. It links
#   no Qt Widgets; configuring fails if anything it links reaches them.
# - its page library (corptravel_<folder>), made of every other source of
#   the folder: pages, cells, views. It links the model library.
# Both sit side by side in the folder, so a class moves between them by
# moving its name in the list; includes stay "flight/orders/<Class>.h".

# corptravel_model_library(<target> [NO_GUI] CLASSES <names>... [DEPS <targets>...])
# The folder's widget-free classes, each <name>.h with its <name>.cpp if it
# has one. NO_GUI: not even Qt Gui (the platform's core, net).
function(corptravel_model_library target)
  cmake_parse_arguments(L "NO_GUI" "" "CLASSES;DEPS" ${ARGN})
  set(sources "")
  set(headers "")
  foreach(name IN LISTS L_CLASSES)
    set(header ${CMAKE_CURRENT_SOURCE_DIR}/${name}.h)
    set(source ${CMAKE_CURRENT_SOURCE_DIR}/${name}.cpp)
    if(NOT EXISTS ${header} AND NOT EXISTS ${source})
      message(FATAL_ERROR "${target}: no ${name}.h or ${name}.cpp in ${CMAKE_CURRENT_SOURCE_DIR}")
    endif()
    if(EXISTS ${header})
      list(APPEND sources ${header})
      list(APPEND headers ${header})
    endif()
    if(EXISTS ${source})
      list(APPEND sources ${source})
    endif()
  endforeach()
  add_library(${target} STATIC ${sources})
  corptravel_moc_follows_files(${target} ${sources})
  if(L_NO_GUI)
    corptravel_use_pch(${target} corptravel_pch_core)
  else()
    corptravel_use_pch(${target} corptravel_pch_gui)
  endif()
  # Only the listed headers are seen through this library.
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/${folder})
  foreach(header IN LISTS headers)
    get_filename_component(name ${header} NAME)
    file(CREATE_LINK ${header} ${root}/${folder}/${name} SYMBOLIC)
  endforeach()
  target_include_directories(${target} PUBLIC ${root})
  target_link_libraries(${target} PUBLIC ${L_DEPS})
  set_property(DIRECTORY PROPERTY CORPTRAVEL_MODEL_TARGET ${target})
  set_property(DIRECTORY PROPERTY CORPTRAVEL_MODEL_SOURCES ${sources})
  set_property(GLOBAL APPEND PROPERTY CORPTRAVEL_WIDGET_FREE ${target})
  if(L_NO_GUI)
    set_property(GLOBAL APPEND PROPERTY CORPTRAVEL_GUI_FREE ${target})
  endif()
endfunction()

# corptravel_library(<target> [WIDGET_FREE] [NO_GUI] [SOURCES <extra>...] [DEPS <targets>...])
# One static library made of every source in the calling folder that its
# model library does not hold; it links that model library. WIDGET_FREE and
# NO_GUI as for a model library, for a folder that is all model (net).
function(corptravel_library target)
  cmake_parse_arguments(L "WIDGET_FREE;NO_GUI" "" "SOURCES;DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  get_directory_property(model CORPTRAVEL_MODEL_TARGET)
  get_directory_property(model_sources CORPTRAVEL_MODEL_SOURCES)
  if(model_sources)
    list(REMOVE_ITEM sources ${model_sources})
  endif()
  add_library(${target} STATIC ${sources} ${L_SOURCES})
  corptravel_moc_follows_files(${target} ${sources})
  if(L_NO_GUI)
    corptravel_use_pch(${target} corptravel_pch_core)
  elseif(L_WIDGET_FREE)
    corptravel_use_pch(${target} corptravel_pch_gui)
  else()
    corptravel_use_pch(${target} corptravel_pch_widgets)
  endif()
  corptravel_export_headers(${target})
  target_link_libraries(${target} PUBLIC ${model} ${L_DEPS})
  if(L_WIDGET_FREE OR L_NO_GUI)
    set_property(GLOBAL APPEND PROPERTY CORPTRAVEL_WIDGET_FREE ${target})
  endif()
  if(L_NO_GUI)
    set_property(GLOBAL APPEND PROPERTY CORPTRAVEL_GUI_FREE ${target})
  endif()
endfunction()

# Everything a target links, directly or through what it links.
function(_corptravel_linked target out)
  set(seen "")
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue item)
    if(item IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${item})
    if(NOT TARGET ${item})
      continue()
    endif()
    get_target_property(type ${item} TYPE)
    set(links "")
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${item} LINK_LIBRARIES)
      if(direct)
        list(APPEND links ${direct})
      endif()
    endif()
    get_target_property(interface ${item} INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND links ${interface})
    endif()
    foreach(link IN LISTS links)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      if(NOT link MATCHES "^\\$<")
        list(APPEND queue ${link})
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Widget-free is checked, not promised: a model library (or net, or a model
# test) that comes to link Qt Widgets, even through another library, stops
# the configure, and one that calls into what it does not link stops the
# build. Called once, after every target is declared.
function(corptravel_check_widget_free)
  get_property(widget_free GLOBAL PROPERTY CORPTRAVEL_WIDGET_FREE)
  get_property(gui_free GLOBAL PROPERTY CORPTRAVEL_GUI_FREE)
  foreach(target IN LISTS widget_free)
    set(forbidden "Widgets|WebEngineWidgets|WebEngineCore|OpenGLWidgets")
    if(target IN_LIST gui_free)
      string(APPEND forbidden "|Gui|Svg")
    endif()
    _corptravel_linked(${target} linked)
    foreach(library IN LISTS linked)
      if(library MATCHES "^Qt6?::(${forbidden})$")
        message(FATAL_ERROR "${target} must not link ${library}; what it links: ${linked}")
      endif()
    endforeach()
    # Every object of a library in a program of its own: a call into a page
    # or a widget that the library does not link fails to link here.
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "STATIC_LIBRARY")
      set(main ${CMAKE_BINARY_DIR}/link-checks/main.cpp)
      if(NOT EXISTS ${main})
        file(WRITE ${main} "int main()
{
    return 0;
}
")
      endif()
      add_executable(${target}_links ${main})
      set_target_properties(${target}_links PROPERTIES AUTOMOC OFF
                            RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/link-checks)
      target_link_libraries(${target}_links PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${target}>")
    endif()
  endforeach()
endfunction()
