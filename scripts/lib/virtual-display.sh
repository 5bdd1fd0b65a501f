# Shared by the scripts that drive Spirelo on a virtual display (screenshot.sh,
# wm-test.sh), sourced from the repository's top folder: the build directory
# (SPIRELO_BUILD_DIR, build/ by default) in build, and their start.

build=${SPIRELO_BUILD_DIR:-build}

# Installs what the tests need, builds the program and starts the calling
# script again under Xvfb with --on-display, in place of this shell; returns
# at once in that second start, whose first argument is --on-display. Words
# after the first argument (timeout 300) go before xvfb-run.
#   start_on_display "$0" "${1:-}" [WORD...]
start_on_display() {
  local script=$1 first=$2
  shift 2
  [ "$first" = "--on-display" ] && return 0
  bash scripts/setup.sh test
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$build" --target spirelo
  # A screen with room on either side of the main window, which openbox
  # centres, for the widest secondary window (the winding window).
  exec "$@" xvfb-run -a -s "-screen 0 2560x1440x24" bash "$script" --on-display
}
