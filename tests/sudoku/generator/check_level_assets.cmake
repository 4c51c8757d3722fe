# Runs a level tool into an empty folder and compares its output with the shipped lists byte
# for byte. Arguments: -DTOOL=... -DOUT_DIR=... -DASSETS_DIR=... [-DEXT=json]
if(NOT EXT)
  set(EXT json)
endif()
get_filename_component(tool_name "${TOOL}" NAME)
file(REMOVE_RECURSE "${OUT_DIR}")
execute_process(COMMAND "${TOOL}" --out "${OUT_DIR}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${tool_name} failed: ${result}")
endif()

file(GLOB generated RELATIVE "${OUT_DIR}" "${OUT_DIR}/*.${EXT}")
file(GLOB shipped RELATIVE "${ASSETS_DIR}" "${ASSETS_DIR}/*.${EXT}")
list(SORT generated)
list(SORT shipped)
if(NOT generated STREQUAL shipped)
  message(FATAL_ERROR "the tool writes [${generated}] but ${ASSETS_DIR} holds [${shipped}]")
endif()
if(NOT generated)
  message(FATAL_ERROR "the tool wrote no level list")
endif()

foreach(name IN LISTS generated)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUT_DIR}/${name}"
                          "${ASSETS_DIR}/${name}" RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "${name} differs from the shipped list: run ${tool_name} --out "
                        "${ASSETS_DIR} and commit the result with the change that caused it")
  endif()
endforeach()
message(STATUS "${tool_name} reproduces: ${generated}")
