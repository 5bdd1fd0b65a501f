#!/usr/bin/env bash
# Builds Spirelo, runs it under Xvfb with openbox and takes screenshots of its
# windows into docs/: the main window's two tabs (each with a sample
# calculation), the three inverse and LC windows opened from the Tools menu,
# and the winding window with the README's worked example and its search.
#   bash scripts/screenshot.sh            (build directory: build/)
#   SPIRELO_BUILD_DIR=other bash scripts/screenshot.sh
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=lib/virtual-display.sh
source scripts/lib/virtual-display.sh
start_on_display "$0" "${1:-}"

mkdir -p docs
# shellcheck source=lib/desktop.sh
source scripts/lib/desktop.sh

# Says what it waited for when the wait runs out.
wait_for() {
  wait_until "$@" && return 0
  echo "screenshot.sh: timed out waiting for: $*" >&2
  return 1
}
pixels() { import -window "$1" -depth 8 rgb:- 2>/dev/null | md5sum | cut -d' ' -f1; }
differs() { [ "$(pixels "$1")" != "$2" ]; }
steady() { local a; a=$(pixels "$1"); sleep 0.1; [ "$a" = "$(pixels "$1")" ]; }
more_windows_than() { [ "$(xdotool search --onlyvisible --pid "$app_pid" | wc -l)" -gt "$1" ]; }
active_is_not() { local w; w=$(xdotool getactivewindow 2>/dev/null) && [ "$w" != "$1" ]; }

# Runs an action and waits until the window shows its effect and then holds still.
act() {
  local window=$1
  shift
  local before
  before=$(pixels "$window")
  "$@"
  wait_for differs "$window" "$before"
  wait_for steady "$window"
}

shot() {
  wait_for steady "$1"
  import -window "$1" "docs/$2"
  echo "docs/$2"
}

wait_for wm_running

# One round of pictures in one language: docs/<name>.png in Japanese,
# docs/<name>-<code>.png in another. Every Alt letter the round presses is the
# same in both languages except the winding window's inductance choice.
shoot() {
  local lang=$1 suffix=$2 inductance_key=$3
  "$build/app/spirelo" --lang "$lang" &
  app_pid=$!
  main=$(xdotool search --sync --onlyvisible --pid "$app_pid" --name '^Spirelo$' | head -n1)
  xdotool windowactivate --sync "$main"
  wait_for steady "$main"

  # Solenoid tab: the focus starts in the diameter field.
  xdotool type --delay 20 20
  xdotool key Tab && xdotool type --delay 20 20
  xdotool key Tab Tab && xdotool type --delay 20 10
  act "$main" xdotool key alt+c
  shot "$main" "main-solenoid$suffix.png"

  # Square tab: the side field takes the focus.
  act "$main" xdotool key ctrl+Tab
  xdotool type --delay 20 10
  xdotool key Tab && xdotool type --delay 20 20
  xdotool key Tab Tab && xdotool type --delay 20 10
  act "$main" xdotool key alt+c
  shot "$main" "main-square$suffix.png"

  # Alt alone puts the menu bar into keyboard navigation; T opens Tools, and
  # the entry's own letter chooses it.
  open_tool() {
    xdotool windowactivate --sync "$main"
    wait_for steady "$main"
    xdotool key alt
    xdotool key t
    xdotool key "$1"
    wait_for active_is_not "$main"
    local window
    window=$(xdotool getactivewindow 2>/dev/null)
    shot "$window" "$2"
  }
  open_tool t "tool-solenoid$suffix.png"
  open_tool u "tool-square$suffix.png"
  open_tool r "lc$suffix.png"

  # The winding window: 10 µH on a 20 mm former, 0.8 mm wire of grade 1, at
  # 7 MHz (the unit list after the field takes M for MHz), found by the Alt
  # letters.
  xdotool windowactivate --sync "$main"
  wait_for steady "$main"
  xdotool key alt
  xdotool key t
  xdotool key w
  wait_for active_is_not "$main"
  winding=$(xdotool getactivewindow 2>/dev/null)
  wait_for steady "$winding"
  xdotool key alt+d && xdotool type --delay 20 20
  xdotool key alt+a && xdotool type --delay 20 0.8
  xdotool key "alt+$inductance_key" Tab && xdotool type --delay 20 10
  xdotool key alt+f && xdotool type --delay 20 7
  # Back to the field: the list would take Ctrl+Tab as a letter to search for.
  xdotool key Tab m shift+Tab
  act "$winding" xdotool key alt+c
  shot "$winding" "winding$suffix.png"

  # Its search page, with the search its fields start with: 10 µH at 7 MHz
  # on 20 to 50 mm formers and AWG 14 to 30 wires.
  act "$winding" xdotool key ctrl+Tab
  act "$winding" xdotool key alt+s
  shot "$winding" "winding-search$suffix.png"

  # Its plot page, the next tab: the design page's coil against the frequency.
  act "$winding" xdotool key ctrl+Tab
  shot "$winding" "winding-plot$suffix.png"

  # Closing the main window ends the program although the others are open.
  xdotool windowactivate --sync "$main"
  windows=$(xdotool search --onlyvisible --pid "$app_pid" | wc -l)
  xdotool key alt+f
  wait_for more_windows_than "$windows"
  xdotool key x
  wait_for app_ended
  wait "$app_pid" && echo "Spirelo ended with status 0 after its main window was closed."
  app_pid=
}

shoot ja "" l
shoot en -en i
