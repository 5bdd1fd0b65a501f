# Runs PROGRAM with a --lang it cannot take, with no display in its
# environment: one line on standard error names the languages it has, and it
# exits with 1 before it looks for a display.
#   cmake -DPROGRAM=path -P LanguageOption.cmake
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{QT_QPA_PLATFORM})
foreach(arguments IN ITEMS "--lang;fr" "--lang" "--lang=en_US" "--lang;en;--lang;ja")
  execute_process(
    COMMAND ${PROGRAM} ${arguments}
    RESULT_VARIABLE status
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors
    TIMEOUT 20)
  if(NOT status STREQUAL "1" OR NOT output STREQUAL "" OR NOT errors MATCHES "^spirelo: --lang [^\n]+\n$")
    message(FATAL_ERROR "${arguments}: exit status: '${status}'\nstdout: '${output}'\nstderr: '${errors}'")
  endif()
endforeach()
