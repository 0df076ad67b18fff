# The include rules of the layers, read from the sources of a tree:
#   engine/ includes no header of model/ or gui/;
#   model/ includes no header of gui/;
#   gui/ includes no header of engine/ (the windows reach the engine through the model);
#   within model/, a room (a folder of it) includes headers of its own, of the root and of the rooms its rule
#   below names, as the README's layout section states; the root includes none of a room.
# An include counts by the header's file name (the build finds headers through include folders, so a
# bare name is what the sources write). Prints one line per include that breaks a rule and fails when
# there is one.
# Usage: cmake -DROOT=<tree> -P CheckIncludes.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT ROOT)
  message(FATAL_ERROR "usage: cmake -DROOT=<tree> -P CheckIncludes.cmake")
endif()

# The header names of a layer, as <name>=<path> rows, and the names alone.
function(layer_headers layer names_out rows_out)
  file(GLOB_RECURSE headers RELATIVE ${ROOT} ${ROOT}/${layer}/*.h)
  set(names)
  set(rows)
  foreach(header ${headers})
    get_filename_component(name ${header} NAME)
    list(APPEND names ${name})
    list(APPEND rows "${name}=${header}")
  endforeach()
  set(${names_out} ${names} PARENT_SCOPE)
  set(${rows_out} ${rows} PARENT_SCOPE)
endfunction()

layer_headers(engine engine_names engine_rows)
layer_headers(model model_names model_rows)
layer_headers(gui gui_names gui_rows)

set(broken 0)
# check(<layer> <forbidden layer>...): every source of layer against the headers of the others.
function(check layer)
  set(forbidden_names)
  set(forbidden_rows)
  foreach(other ${ARGN})
    list(APPEND forbidden_names ${${other}_names})
    list(APPEND forbidden_rows ${${other}_rows})
  endforeach()
  file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/${layer}/*.h ${ROOT}/${layer}/*.cpp ${ROOT}/${layer}/*.inc)
  set(count ${broken})
  foreach(source ${sources})
    file(STRINGS ${ROOT}/${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]+[\">]")
    foreach(line ${lines})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">].*" "\\1" included "${line}")
      get_filename_component(name "${included}" NAME)
      if(name IN_LIST forbidden_names)
        set(where)
        foreach(row ${forbidden_rows})
          string(FIND "${row}" "${name}=" at)
          if(at EQUAL 0)
            string(LENGTH "${name}=" skip)
            string(SUBSTRING "${row}" ${skip} -1 where)
            break()
          endif()
        endforeach()
        message("${source} includes ${where}")
        math(EXPR count "${count} + 1")
      endif()
    endforeach()
  endforeach()
  set(broken ${count} PARENT_SCOPE)
endfunction()

check(engine model gui)
check(model gui)
check(gui engine)

# The rooms of model/ and the other rooms each may include, "<room>:<rooms>..." (a room may have several rows;
# the libraries opencl, enginelink and addons lie below the rest and name only rooms below them).
set(room_rules
    "opencl:"
    "enginelink:opencl"
    "addons:enginelink opencl"
    "views:"
    "geometry:"
    "benchmark:opencl"
    "series:loading options project export opencl rawmodule"
    "loading:series"
    "options:history"
    "project:series enginelink"
    "history:series project export"
    "export:series geometry options"
    "merge:export"
    "postprocessing:series options enginelink opencl"
    "presets:postprocessing addons"
    "batch:series loading options export"
    "session:series loading merge geometry postprocessing presets options project history export benchmark views"
    "session:addons enginelink opencl"
    "rawmodule:series session"
    "helper:project enginelink"
    "painter:helper series loading project session")
set(rooms)
foreach(rule ${room_rules})
  string(REGEX REPLACE ":.*" "" room "${rule}")
  string(REGEX REPLACE "^[^:]*:" "" allowed "${rule}")
  separate_arguments(allowed UNIX_COMMAND "${allowed}")
  list(APPEND allowed_${room} ${allowed})
  list(APPEND rooms ${room})
endforeach()
# The room of every model header, by its name (room_of_<name as an identifier>); the root's are left out.
file(GLOB_RECURSE model_headers RELATIVE ${ROOT}/model ${ROOT}/model/*.h ${ROOT}/model/*.inc)
foreach(header ${model_headers})
  if(header MATCHES "/")
    string(REGEX REPLACE "/.*" "" room "${header}")
    get_filename_component(name ${header} NAME)
    string(MAKE_C_IDENTIFIER "${name}" key)
    set(room_of_${key} ${room})
  endif()
endforeach()
file(GLOB_RECURSE model_sources RELATIVE ${ROOT}/model ${ROOT}/model/*.h ${ROOT}/model/*.cpp ${ROOT}/model/*.inc)
foreach(source ${model_sources})
  set(room)
  if(source MATCHES "/")
    string(REGEX REPLACE "/.*" "" room "${source}")
    if(NOT room IN_LIST rooms)
      message("model/${source} lies in model/${room}/, a room without a rule")
      math(EXPR broken "${broken} + 1")
      continue()
    endif()
  endif()
  file(STRINGS ${ROOT}/model/${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]+[\">]")
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">].*" "\\1" included "${line}")
    get_filename_component(name "${included}" NAME)
    string(MAKE_C_IDENTIFIER "${name}" key)
    set(other ${room_of_${key}})
    if(other AND NOT other STREQUAL room)
      if(room)
        set(allowed ${allowed_${room}})
        set(owner "model/${room}/")
      else()
        set(allowed)
        set(owner "the model's root")
      endif()
      if(NOT other IN_LIST allowed)
        message("model/${source} includes model/${other}/${name}: ${owner} may not include model/${other}/")
        math(EXPR broken "${broken} + 1")
      endif()
    endif()
  endforeach()
endforeach()

if(broken GREATER 0)
  message(FATAL_ERROR "${broken} include(s) across the layers")
endif()
message("the layers hold: engine/ includes no model/ or gui/ header, model/ no gui/ header, gui/ no engine/ header, "
        "and each room of model/ only the rooms its rule names")
