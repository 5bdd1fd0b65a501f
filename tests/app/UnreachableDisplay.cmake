# Runs the built program with X displays that cannot be opened: a display
# number without a server and a name that is no display. Each time it must
# name the display in one line and fail, instead of aborting inside Qt.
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
