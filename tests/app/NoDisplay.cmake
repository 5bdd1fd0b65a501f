# Runs the built program with no display in its environment: it must say so in
# one line and fail, instead of aborting inside Qt.
#   cmake -DPROGRAM=path/to/spirelo -P NoDisplay.cmake
include(${CMAKE_CURRENT_LIST_DIR}/Refusal.cmake)
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
unset(ENV{QT_QPA_PLATFORM})
expect_refusal("no display" EXACT "spirelo: no display found; set DISPLAY or run inside a desktop session\n")
