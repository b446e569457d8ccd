# Compiles a one-line source in the place of each layer and checks what it may include: its own
# headers and those of the layers below it, never a layer above it or beside it, and never Qt
# outside the desktop layer. Run by CTest as
#   cmake -DCXX=<compiler> -DLAYERS=<build>/layers -DSRC=<source>/src -DWORK=<scratch folder>
#         -P check_layers.cmake
# It also checks that the whole program (ui/program.h) is seen only by what wires it together, so
# that each command class goes on being given only what it uses.

cmake_minimum_required(VERSION 3.25)

# layer | header | whether it may include it
set(cases
  "catalog|list/list_entries.h|yes"
  "catalog|platform/files.h|yes"
  "app|catalog/records.h|yes"
  "ui|catalog/catalogue.h|yes"
  "ui|recipes/recipe_book.h|yes"
  "sharing|list/todays_list.h|yes"
  "ui|sharing/list_sync.h|yes"
  "platform|list/list_entries.h|no"
  "list|catalog/catalogue.h|no"
  "catalog|ui/program.h|no"
  "catalog|recipes/recipe_book.h|no"
  "recipes|catalog/catalogue.h|no"
  "output|list/todays_list.h|no"
  "sharing|catalog/catalogue.h|no"
  "list|sharing/merge.h|no"
  "app|ui/main_screen.h|no"
  "ui|qt/main_window.h|no"
  "ui|QtWidgets/QWidget|no")

file(MAKE_DIRECTORY "${WORK}")
set(failures 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 layer)
  list(GET parts 1 header)
  list(GET parts 2 allowed)
  set(probe "${WORK}/${layer}_probe.cpp")
  file(WRITE "${probe}" "#include \"${header}\"\n")
  execute_process(
    COMMAND "${CXX}" -std=c++20 -fsyntax-only -I "${LAYERS}/${layer}/src" "${probe}"
    RESULT_VARIABLE result ERROR_VARIABLE errors OUTPUT_QUIET)
  if(allowed STREQUAL "yes" AND NOT result EQUAL 0)
    message(SEND_ERROR "${layer} cannot include ${header}:\n${errors}")
    math(EXPR failures "${failures} + 1")
  elseif(allowed STREQUAL "no")
    # Refused for the right reason: the header is not found from that layer, not some other fault.
    string(FIND "${errors}" "${header}: No such file" missing)
    if(result EQUAL 0 OR missing EQUAL -1)
      message(SEND_ERROR "${layer} can include ${header}, which lies above or beside it:\n${errors}")
      math(EXPR failures "${failures} + 1")
    endif()
  endif()
endforeach()
# Who may see the whole program.
set(program_users qt/main.cpp qt/main_window.cpp ui/command_table.cpp ui/event_table.cpp
  ui/program.cpp)
file(GLOB_RECURSE sources RELATIVE "${SRC}" "${SRC}/*.cpp" "${SRC}/*.h")
foreach(source IN LISTS sources)
  file(STRINGS "${SRC}/${source}" includes REGEX "^#include \"ui/program\\.h\"")
  if(includes AND NOT source IN_LIST program_users)
    message(SEND_ERROR "${source} includes ui/program.h; give it what it uses instead")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()

list(LENGTH cases total)
math(EXPR passed "${total} - ${failures}")
message(STATUS "layering: ${passed} of ${total} includes as the layers allow")
