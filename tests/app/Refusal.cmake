# What the scripts that start the real program and expect it to refuse share:
#   expect_refusal(WHAT EXACT|MATCHING TEXT [ARGUMENT...])
# runs PROGRAM with the arguments and fails, naming WHAT, unless it ends with
# status 1, writes nothing on standard output, and writes on standard error
# exactly TEXT (EXACT) or text that the regular expression TEXT matches
# (MATCHING). A caller that sets REFUSAL_LAUNCHER has PROGRAM started through
# that command line (followed by PROGRAM and the arguments).
function(expect_refusal what mode text)
  execute_process(
    COMMAND ${REFUSAL_LAUNCHER} ${PROGRAM} ${ARGN}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors
    TIMEOUT 20)
  if(mode STREQUAL "EXACT")
    string(COMPARE EQUAL "${errors}" "${text}" said)
  else()
    string(REGEX MATCH "${text}" found "${errors}")
    if(found STREQUAL "")
      set(said FALSE)
    else()
      set(said TRUE)
    endif()
  endif()
  if(NOT status STREQUAL "1" OR NOT output STREQUAL "" OR NOT said)
    message(FATAL_ERROR "${what}: expected status 1, the refusal on standard error and nothing on "
      "standard output; got status '${status}'\nstdout: '${output}'\nstderr: '${errors}'")
  endif()
endfunction()
