# The program's layers, one static library each. A layer links the layers it names as BELOW and
# sees the headers of those and of the layers below them, and nothing else: its sources are
# compiled against a folder of its own in the build tree that holds only links to the folders
# it may include, so an include that runs up or across fails to compile. The layers are made
# bottom up, since each takes what its lower layers may see.
#
#   provendle_layer(<folder> [BELOW <folder>...] SOURCES <file>...)
#
# makes the library provendle_<folder> of src/<folder>. The desktop layer (src/qt) is made by its
# own folder: it sees every layer.

function(provendle_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 LAYER "" "" "BELOW;SOURCES")
  set(visible ${name})
  foreach(below IN LISTS LAYER_BELOW)
    get_property(below_visible GLOBAL PROPERTY PROVENDLE_LAYER_${below}_VISIBLE)
    if(NOT below_visible)
      message(FATAL_ERROR "layer ${name}: the layer ${below} below it is not made yet")
    endif()
    list(APPEND visible ${below_visible})
  endforeach()
  list(REMOVE_DUPLICATES visible)
  list(SORT visible)
  set_property(GLOBAL PROPERTY PROVENDLE_LAYER_${name}_VISIBLE ${visible})

  # The folder the layer's sources see: src/<layer> under its own name for each visible layer.
  set(view "${PROJECT_BINARY_DIR}/layers/${name}/src")
  file(REMOVE_RECURSE "${PROJECT_BINARY_DIR}/layers/${name}")
  file(MAKE_DIRECTORY "${view}")
  foreach(layer IN LISTS visible)
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/src/${layer}" "${view}/${layer}" SYMBOLIC
         COPY_ON_ERROR)
  endforeach()

  add_library(provendle_${name} STATIC ${LAYER_SOURCES})
  target_include_directories(provendle_${name} PRIVATE "${view}")
  list(TRANSFORM LAYER_BELOW PREPEND provendle_ OUTPUT_VARIABLE below_libraries)
  target_link_libraries(provendle_${name}
    PUBLIC ${below_libraries}
    PRIVATE provendle_warnings provendle_sanitizers)
endfunction()
