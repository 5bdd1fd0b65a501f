# Runs the built program with no display in its environment: it must say so in
# one line and fail, instead of aborting inside Qt.
#   cmake -DPROGRAM=path/to/spirelo -P NoDisplay.cmake
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{QT_QPA_PLATFORM})
execute_process(
  COMMAND ${PROGRAM}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors
  TIMEOUT 20)
set(expected "spirelo: no display found; set DISPLAY or run inside a desktop session\n")
if(NOT status STREQUAL "1")
  message(FATAL_ERROR "exit status: '${status}', expected 1")
endif()
if(NOT errors STREQUAL expected OR NOT output STREQUAL "")
  message(FATAL_ERROR "stderr: '${errors}'\nstdout: '${output}'")
endif()
