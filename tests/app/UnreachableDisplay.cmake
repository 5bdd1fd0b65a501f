# Runs the built program with X displays that cannot be opened: a display
# number without a server, a name that is no display, and a screen that a
# running server does not have. Each time it must name the display in one
# line and fail, instead of aborting inside Qt.
#   cmake -DPROGRAM=path/to/spirelo -P UnreachableDisplay.cmake
include(${CMAKE_CURRENT_LIST_DIR}/Refusal.cmake)
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{QT_QPA_PLATFORM})
set(displays garbage)
# A display number whose socket does not exist has no server.
if(NOT EXISTS /tmp/.X11-unix/X7399)
  list(APPEND displays :7399)
endif()
foreach(display IN LISTS displays)
  set(ENV{DISPLAY} ${display})
  expect_refusal("DISPLAY=${display}" EXACT
    "spirelo: cannot open display '${display}'; set DISPLAY to a running X server or run inside a desktop session\n")
endforeach()

# Screen 7 of a virtual X server that has only screen 0: the server answers,
# and only the screen is missing.
find_program(XVFB_RUN xvfb-run)
if(NOT XVFB_RUN)
  message(FATAL_ERROR "xvfb-run is missing (bash scripts/setup.sh test installs it)")
endif()
set(REFUSAL_LAUNCHER ${XVFB_RUN} -a -s "-screen 0 320x240x24 -nolisten tcp"
  sh -c [[DISPLAY="$DISPLAY.7" exec "$@"]] sh)
expect_refusal("DISPLAY=:N.7 on a server of one screen" MATCHING
  "^spirelo: cannot open display ':[0-9]+\\.7'; set DISPLAY to a running X server or run inside a desktop session\n$")
