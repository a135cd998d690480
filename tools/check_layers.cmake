# Holds every #include of the program's code against its layers, so that a lower layer that includes a higher
# one, or a window that includes a sibling window, fails the build and the tests.
#
#   cmake -D ROOT=<folder holding src/ and tools/> [-D STAMP=<file touched when all is well>] -P check_layers.cmake
#
# The layers, lowest first (an arrow is "may include"):
#
#   editions/  <-  cave/  <-  rules/, proof/, editor_common/, dialogs/  <-  player/, verification/  <-  game/  <-  start/,
#   cave_editor/, collection_editor/, help/  <-  app/, tools/
#
# proof/ reads a cave alone, by what the rules allow, and needs no engine. verification/ shows the editors'
# verification of caves through the interface editor_common/ gives; app/ puts the check and the search behind it.
# solver/ drives the engine in a search for a winning game, above rules/ and proof/.
#
# A window may include the game window's folder (game/), which every window opens, but no other window: the
# wiring between windows lives in app/program/. An include is read as a path under src/ ("cave/cave_line.h"); a
# name without a folder ("commands.h") is the including file's own folder.

cmake_minimum_required(VERSION 3.25)

# Each folder checked, and the folders under src/ its files may include besides their own.
set(layers
  "src/editions:"
  "src/cave: editions"
  "src/rules: editions cave"
  "src/proof: editions cave"
  "src/solver: editions cave rules proof"
  "src/editor_common: editions cave"
  "src/dialogs: editions cave"
  "src/player: editions cave rules"
  "src/verification: editions cave editor_common dialogs"
  "src/game: editions cave rules dialogs player"
  "src/start: editions cave rules editor_common dialogs game"
  "src/cave_editor: editions cave rules editor_common dialogs verification game"
  "src/collection_editor: editions cave rules editor_common dialogs verification game player"
  "src/help: editions cave rules dialogs player game"
  "src/app: editions cave rules proof solver editor_common dialogs verification player game start cave_editor collection_editor help"
  "tools/zovuz-tool: editions cave rules proof solver game"
  "tools/contact_sheet: game"
)

if(NOT ROOT)
  message(FATAL_ERROR "check_layers.cmake: give the folder to check with -D ROOT=<folder>")
endif()

set(checked_folders "")
foreach(entry IN LISTS layers)
  string(REGEX MATCH "^([^:]+):(.*)$" matched "${entry}")
  set(folder "${CMAKE_MATCH_1}")
  string(STRIP "${CMAKE_MATCH_2}" allowed)
  separate_arguments(allowed UNIX_COMMAND "${allowed}")
  list(APPEND checked_folders "${folder}")
  set("may_include_${folder}" ${allowed})
endforeach()

set(faults "")

# Every folder of src/ has its place in the table, so that a new folder cannot slip past the check.
file(GLOB src_folders LIST_DIRECTORIES true RELATIVE "${ROOT}" "${ROOT}/src/*")
foreach(folder IN LISTS src_folders)
  if(IS_DIRECTORY "${ROOT}/${folder}" AND NOT folder IN_LIST checked_folders)
    list(APPEND faults "${folder}/ has no place among the layers (tools/check_layers.cmake)")
  endif()
endforeach()

foreach(folder IN LISTS checked_folders)
  cmake_path(GET folder FILENAME layer)
  file(GLOB_RECURSE files RELATIVE "${ROOT}" "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
  list(SORT files)
  foreach(file IN LISTS files)
    file(STRINGS "${ROOT}/${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" included "${line}")
      if(NOT included MATCHES "/")
        continue() # beside the including file
      endif()
      string(REGEX REPLACE "/.*$" "" target "${included}")
      if(target STREQUAL layer AND folder MATCHES "^src/")
        continue()
      endif()
      if(NOT target IN_LIST "may_include_${folder}")
        string(REPLACE ";" "/, " may "${may_include_${folder}}")
        if(may STREQUAL "")
          set(may "nothing else")
        else()
          set(may "only ${may}/")
        endif()
        list(APPEND faults "${file} includes \"${included}\": ${folder}/ may include ${may}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(LENGTH faults count)
  string(REPLACE ";" "\n  " listed "${faults}")
  message(FATAL_ERROR "The layers do not hold (${count}):\n  ${listed}\n")
endif()

if(STAMP)
  file(TOUCH "${STAMP}")
endif()
