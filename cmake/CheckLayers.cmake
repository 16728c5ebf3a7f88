# The layers as drawn, checked by CTest: engine/ includes nothing of the game and no SDL (its
# SDL backend, engine/sdl/, aside), game/ includes no SDL, no curl and nothing of engine/sdl/,
# game/online neither includes nor links the hub (game/home), and game/rules includes and links
# nothing of the game above it. Run as
#   cmake -DSOURCE_DIR=<source root> -DLINKS_FILE=<file> -P CheckLayers.cmake
# where LINKS_FILE sets LINKS_<target> to each game and engine library's direct link libraries.
cmake_minimum_required(VERSION 3.25)

set(problems "")

# Every include of the C++ files under `folder` (but not under `skip`), as "file|delimiter|path".
function(CollectIncludes folder skip out)
  file(GLOB_RECURSE files "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  set(found "")
  foreach(file IN LISTS files)
    if(skip AND file MATCHES "^${SOURCE_DIR}/${skip}/")
      continue()
    endif()
    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include")
    file(RELATIVE_PATH name "${SOURCE_DIR}" "${file}")
    foreach(line IN LISTS lines)
      if(line MATCHES "include[ \t]*([\"<])([^\">]+)[\">]")
        list(APPEND found "${name}|${CMAKE_MATCH_1}|${CMAKE_MATCH_2}")
      endif()
    endforeach()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

macro(Report what)
  list(APPEND problems "${what}")
endmacro()

# engine/: its own headers, local ones and system ones only; no SDL.
CollectIncludes(engine engine/sdl engineIncludes)
foreach(entry IN LISTS engineIncludes)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 file)
  list(GET parts 1 delimiter)
  list(GET parts 2 path)
  if(path MATCHES "^[Ss][Dd][Ll]" OR path MATCHES "^engine/sdl/")
    Report("${file} includes ${path}: only engine/sdl/ may use SDL")
  elseif(delimiter STREQUAL "\"" AND path MATCHES "/" AND NOT path MATCHES "^engine/")
    Report("${file} includes ${path}: the engine knows nothing of the game")
  endif()
endforeach()

# game/: no SDL, no curl; the engine's interfaces and the services instead.
CollectIncludes(game "" gameIncludes)
foreach(entry IN LISTS gameIncludes)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 file)
  list(GET parts 2 path)
  if(path MATCHES "^[Ss][Dd][Ll]" OR path MATCHES "^engine/sdl/")
    Report("${file} includes ${path}: the game draws and plays sound through the engine, never SDL")
  elseif(path MATCHES "^curl/")
    Report("${file} includes ${path}: the game sends requests through engine/HttpClient.h, never curl")
  elseif(file MATCHES "^game/online/" AND path MATCHES "^home/")
    Report("${file} includes ${path}: the online code reports to the hub through core/HubEvents.h")
  endif()
endforeach()

# game/rules: what the server links too, so only its own headers, the C++ library, OpenSSL and
# the JSON library; and it links no library of ours.
CollectIncludes(game/rules "" rulesIncludes)
foreach(entry IN LISTS rulesIncludes)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 file)
  list(GET parts 1 delimiter)
  list(GET parts 2 path)
  if(delimiter STREQUAL "\"" AND path MATCHES "/" AND NOT path MATCHES "^(rules|crazy4|videopoker)/" AND NOT path STREQUAL "core/Coins.h")
    Report("${file} includes ${path}: game/rules links no screen and nothing of the game above it")
  endif()
endforeach()

# game/online links nothing that links the hub, directly or through another library.
include("${LINKS_FILE}")
set(reached "")
set(queue pelmora_online)
while(queue)
  list(POP_FRONT queue target)
  if(target IN_LIST reached)
    continue()
  endif()
  list(APPEND reached ${target})
  if(DEFINED LINKS_${target})
    list(APPEND queue ${LINKS_${target}})
  endif()
endwhile()
if(NOT DEFINED LINKS_pelmora_online)
  Report("${LINKS_FILE} lists no links of pelmora_online")
elseif(pelmora_home IN_LIST reached)
  Report("pelmora_online links pelmora_home: the online code reports to the hub through core/HubEvents.h")
endif()

foreach(link IN LISTS LINKS_pelmora_rules)
  if(link MATCHES "^pelmora_")
    Report("pelmora_rules links ${link}: game/rules links nothing of the game above it")
  endif()
endforeach()

if(problems)
  list(LENGTH problems count)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "${count} include(s) or link(s) cross the layers:\n  ${text}")
endif()
message(STATUS "The layers are as drawn.")
