# brelvio_forbid_link_below (cmake/BrelvioLayers.cmake) on a small tree shaped as this one: a model folder
# with a painter library below it, and a widget kit in gui/ defined after it that links Qt Widgets through
# the versionless name. When the painter links the kit (in a generator expression) the configuration
# fails and names the chain; without that link it succeeds, the kit's own Widgets link being no model
# library's. Usage: cmake -DWORK=<empty folder> -DLAYERS=<BrelvioLayers.cmake> -DGENERATOR=<name>
#                         [-DMAKE_PROGRAM=<path>] -P WidgetsLinkCaught.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
set(src ${WORK}/src)
file(WRITE ${src}/CMakeLists.txt [[
cmake_minimum_required(VERSION 3.25)
project(layers_fixture NONE)
add_library(Qt6::Widgets INTERFACE IMPORTED)
add_library(Qt::Widgets INTERFACE IMPORTED)
set_target_properties(Qt::Widgets PROPERTIES INTERFACE_LINK_LIBRARIES Qt6::Widgets)
add_subdirectory(model)
add_subdirectory(gui)
]])
file(WRITE ${src}/model/CMakeLists.txt [=[
add_library(fixture_model INTERFACE)
add_subdirectory(painter)
include(${LAYERS})
cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]] CALL brelvio_forbid_link_below
                          [[${CMAKE_CURRENT_SOURCE_DIR}]] Qt6::Widgets)")
]=])
file(WRITE ${src}/model/painter/CMakeLists.txt [[
add_library(fixture_painter INTERFACE)
target_link_libraries(fixture_painter INTERFACE fixture_model)
if(PAINTER_LINKS_KIT)
  target_link_libraries(fixture_painter INTERFACE $<LINK_ONLY:fixture_kit>)
endif()
]])
file(WRITE ${src}/gui/CMakeLists.txt [[
add_library(fixture_kit INTERFACE)
target_link_libraries(fixture_kit INTERFACE fixture_model Qt::Widgets)
]])

set(options -G ${GENERATOR} -DLAYERS=${LAYERS})
if(MAKE_PROGRAM)
  list(APPEND options -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -S ${src} -B ${WORK}/linked ${options} -DPAINTER_LINKS_KIT=ON
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(REGEX REPLACE "[ \n]+" " " said "${out}${err}")
set(expected "fixture_painter (in model/) must not link Qt6::Widgets: fixture_painter -> fixture_kit -> Qt::Widgets -> Qt6::Widgets")
string(FIND "${said}" "${expected}" at)
if(result EQUAL 0 OR at LESS 0)
  message(FATAL_ERROR "expected a failed configuration saying \"${expected}\", got ${result}:\n${out}${err}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -S ${src} -B ${WORK}/apart ${options} -DPAINTER_LINKS_KIT=OFF
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the tree without the painter's link to the kit did not configure:\n${out}${err}")
endif()
message("caught: the painter's way to Qt Widgets through the kit; the kit alone passes")
