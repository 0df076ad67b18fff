# CheckIncludes.cmake on a small tree with one include across each layer boundary and one from a model room
# to a room its rule does not name, beside includes that keep the rules (an engine header in the model, a
# model header in the windows, a file's own header, a room's include of a room below it and of the root): it
# fails and names exactly the four that break them, whether written bare, with a folder or in angle brackets. Usage: cmake -DWORK=<empty folder> -P IncludesCaught.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(WRITE ${WORK}/engine/core/MP_Fixture.h "#pragma once\n")
file(WRITE ${WORK}/engine/core/MP_Fixture.cpp "#include \"MP_Fixture.h\"\n\n#include \"CFixtureModel.h\"\n")
file(WRITE ${WORK}/model/CFixtureModel.h "#pragma once\n#include \"MP_Fixture.h\"\n")
file(WRITE ${WORK}/model/CFixtureModel.cpp "#include \"CFixtureModel.h\"\n#include <toolkit/CFixtureWidget.h>\n")
# Within the model: a room's include of a room below it keeps the rules, the reverse breaks them.
file(WRITE ${WORK}/model/opencl/OpenCLFixture.h "#pragma once\n")
file(WRITE ${WORK}/model/opencl/OpenCLFixture.cpp "#include \"OpenCLFixture.h\"\n#include \"CFixtureSeries.h\"\n")
file(WRITE ${WORK}/model/series/CFixtureSeries.h "#pragma once\n#include \"OpenCLFixture.h\"\n#include \"CFixtureModel.h\"\n")
file(WRITE ${WORK}/gui/toolkit/CFixtureWidget.h "#pragma once\n#include \"CFixtureModel.h\"\n")
file(WRITE ${WORK}/gui/CFixtureWindow.cpp "#include \"CFixtureWidget.h\"\n#  include \"MP_Fixture.h\"  // reached past the model\n")

execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${WORK} -P ${CMAKE_CURRENT_LIST_DIR}/CheckIncludes.cmake
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(out "${out}${err}")
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed a tree that breaks the layers:\n${out}")
endif()
foreach(expected "engine/core/MP_Fixture.cpp includes model/CFixtureModel.h"
                 "model/CFixtureModel.cpp includes gui/toolkit/CFixtureWidget.h"
                 "gui/CFixtureWindow.cpp includes engine/core/MP_Fixture.h"
                 "model/opencl/OpenCLFixture.cpp includes model/series/CFixtureSeries.h: model/opencl/ may not"
                 "4 include(s) across the layers")
  string(FIND "${out}" "${expected}" at)
  if(at LESS 0)
    message(FATAL_ERROR "missing \"${expected}\" in:\n${out}")
  endif()
endforeach()
message("caught: the four includes across the layers and rooms, and only them")
