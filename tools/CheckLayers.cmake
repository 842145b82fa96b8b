# Fails when a folder of src/ includes a header of a folder that does not lie below it.
# Run by the build:  cmake -DSOURCE_DIR=<repo> -DLAYERS=<folders, bottom to top>
#   -DSTANDALONE=<folders that see only the platform and the shared pieces>
#   -DSHARED=<the shared pieces, folder/Name without extension> -DSTAMP=<file> -P CheckLayers.cmake
# (lists separated by commas).
# Includes are "folder/File.h" from src/. A folder may include itself, the platform, the shared
# pieces and the folders before it in LAYERS; the shared pieces only the platform and each other.
cmake_minimum_required(VERSION 3.25)

foreach(list LAYERS STANDALONE SHARED)
  string(REPLACE "," ";" ${list} "${${list}}")
endforeach()

set(folders platform ${LAYERS} ${STANDALONE})
file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}/src" "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/*.cpp")
set(faults "")
foreach(source ${sources})
  string(REGEX MATCH "^[^/]+" folder "${source}")
  string(REGEX REPLACE "\\.(h|cpp)$" "" piece "${source}")
  # The folders this file may include besides its own, the platform and the shared pieces.
  if(folder STREQUAL "platform")
    set(allowed "")
  elseif(piece IN_LIST SHARED OR folder IN_LIST STANDALONE)
    set(allowed "")
  elseif(folder IN_LIST LAYERS)
    list(FIND LAYERS ${folder} rank)
    set(allowed "")
    if(rank GREATER 0)
      list(SUBLIST LAYERS 0 ${rank} below)
      list(APPEND allowed ${below})
    endif()
  else()
    list(APPEND faults "src/${folder}/ has no place in the layers (CMakeLists.txt, LOGWBL_LAYERS)")
    continue()
  endif()
  file(STRINGS "${SOURCE_DIR}/src/${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+/[^\"]+\"")
  foreach(line ${includes})
    string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" header "${line}")
    string(REGEX MATCH "^[^/]+" target "${header}")
    string(REGEX REPLACE "\\.h$" "" target_piece "${header}")
    if(target STREQUAL "platform" OR NOT target IN_LIST folders OR
       (target_piece IN_LIST SHARED AND NOT folder STREQUAL "platform"))
      continue()
    endif()
    if(piece IN_LIST SHARED)
      list(APPEND faults "src/${source} is shared with dupe-wbl but includes ${header}")
    elseif(NOT (target STREQUAL folder OR target IN_LIST allowed))
      list(APPEND faults "src/${source} includes ${header}, which does not lie below ${folder}/")
    endif()
  endforeach()
endforeach()

if(faults)
  list(REMOVE_DUPLICATES faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "Upward includes between the layers of src/:\n  ${text}")
endif()
file(TOUCH "${STAMP}")
