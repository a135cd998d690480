# The layer check (tools/check_layers.cmake) on small trees written here, one per case: it refuses an include of
# a higher layer, of a sibling window, through "..", and a folder the table does not place, naming the file and
# the include, and it passes what the layers allow.
#
#   cmake -D CHECK=<tools/check_layers.cmake> -D WORK=<scratch folder> -P check_layers_test.cmake

cmake_minimum_required(VERSION 3.25)

set(failures "")

# layer_case(<name> <expected: pass | the words the refusal must hold> <file> <its contents> [<file> <contents>]...)
function(layer_case name expected)
  set(tree "${WORK}/${name}")
  file(REMOVE_RECURSE "${tree}")
  set(files ${ARGN})
  list(LENGTH files count)
  math(EXPR last "${count} - 1")
  foreach(i RANGE 0 ${last} 2)
    math(EXPR j "${i} + 1")
    list(GET files ${i} path)
    list(GET files ${j} contents)
    file(WRITE "${tree}/${path}" "${contents}\n")
  endforeach()

  execute_process(COMMAND ${CMAKE_COMMAND} -D ROOT=${tree} -D STAMP=${tree}/checked -P ${CHECK}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REPLACE "\n" " " said "${out}${err}")
  string(REGEX REPLACE "[ \t]+" " " said "${said}")
  if(expected STREQUAL "pass")
    if(NOT status EQUAL 0 OR NOT EXISTS "${tree}/checked")
      list(APPEND failures "${name}: refused what the layers allow: ${said}")
    endif()
  else()
    string(FIND "${said}" "${expected}" at)
    if(status EQUAL 0 OR EXISTS "${tree}/checked")
      list(APPEND failures "${name}: passed, expected a refusal saying: ${expected}")
    elseif(at EQUAL -1)
      list(APPEND failures "${name}: refused without saying \"${expected}\": ${said}")
    endif()
  endif()
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

layer_case(upward
  "src/cave/cave_record.h includes \"rules/play_field.h\": src/cave/ may include only editions/"
  src/cave/cave_record.h "#include \"editions/edition.h\"\n#include \"rules/play_field.h\""
  src/rules/play_field.h "#include \"cave/cave_record.h\"")

layer_case(lowest_layer_includes_nothing
  "src/editions/edition.h includes \"cave/cave_line.h\": src/editions/ may include nothing else"
  src/editions/edition.h "#include \"cave/cave_line.h\"")

layer_case(window_from_rules
  "src/rules/engine.cpp includes \"game/hra.h\""
  src/rules/engine.cpp "#  include  \"game/hra.h\"")

layer_case(sibling_window
  "src/collection_editor/cave_editor_link.cpp includes \"cave_editor/frm_main.h\""
  src/collection_editor/cave_editor_link.cpp "#include \"game/hra.h\"\n#include \"cave_editor/frm_main.h\"")

layer_case(around_the_include_root
  "src/cave/x.h includes \"../rules/engine.h\""
  src/cave/x.h "#include \"../rules/engine.h\"")

layer_case(tool_reaches_a_window
  "tools/zovuz-tool/main.cpp includes \"start/frm_start.h\""
  tools/zovuz-tool/main.cpp "#include \"commands.h\"\n#include \"start/frm_start.h\"")

layer_case(folder_without_a_place
  "src/nowhere/ has no place among the layers"
  src/nowhere/nowhere.h "#include \"rules/engine.h\"")

layer_case(every_fault_is_listed
  "The layers do not hold (2)"
  src/cave/a.h "#include \"rules/a.h\""
  src/cave/b.h "#include \"game/b.h\"")

layer_case(what_the_layers_allow pass
  src/editions/edition.h "#include <string_view>"
  src/cave/cave_line.h "#include \"editions/edition.h\"\n#include \"cave/cave_record.h\""
  src/rules/engine.cpp "#include \"rules/engine.h\"\n#include \"cave/cave_line.h\"\n#include \"local.h\""
  src/game/hra.cpp "#include \"rules/engine.h\"\n#include \"dialogs/dialogs.h\"\n#include <QWidget>"
  src/cave_editor/frm_main.cpp "#include \"game/hra.h\"\n#include \"editor_common/number_box.h\""
  src/app/program/run_program.cpp "#include \"cave_editor/frm_main.h\"\n#include \"start/frm_start.h\""
  tools/zovuz-tool/cmd_render.cpp "#include \"game/cave_render.h\"\n#include \"commands.h\""
  src/rules/notes.txt "#include \"game/hra.h\" is no source file")

if(failures)
  string(REPLACE ";" "\n  " listed "${failures}")
  message(FATAL_ERROR "The layer check failed its cases:\n  ${listed}\n")
endif()
message(STATUS "Every case of the layer check holds.")
