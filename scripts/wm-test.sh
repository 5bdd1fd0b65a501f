#!/usr/bin/env bash
# Checks what only a window manager shows, with Spirelo running under Xvfb and
# openbox: every window hands it the program's icon at every size; the
# secondary windows are transient for the program's window group and have no
# task-bar entry, open first beside the main window, stay above it, are
# minimised alone and reopen where the user left them; a message box stays
# above every window, answers Return after a click elsewhere, minimises the
# program with it and comes back on top; a box from the main window opens
# above the secondary windows and over the main window; the program ends when
# its main window closes while the others are open.
#   bash scripts/wm-test.sh            (build directory: build/)
#   SPIRELO_BUILD_DIR=other bash scripts/wm-test.sh
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=lib/virtual-display.sh
source scripts/lib/virtual-display.sh
start_on_display "$0" "${1:-}" timeout 300

# shellcheck source=lib/desktop.sh
source scripts/lib/desktop.sh

failures=0
pass() { echo "ok: $*"; }
fail() { echo "FAILED: $*" >&2; failures=$((failures + 1)); }

# Decimal ids of the windows that the window manager shows, and of the one
# whose title matches (xdotool's own search does not match UTF-8 titles).
managed() {
  local w
  for w in $(xprop -root _NET_CLIENT_LIST | sed -n '/#/{s/.*# //; s/,//g; p}'); do
    xprop -id "$w" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN || echo $((w))
  done
}
windows_named() {
  local w
  for w in $(managed); do
    [[ $(xdotool getwindowname "$w" 2>/dev/null) =~ $1 ]] && echo "$w"
  done
  return 0
}
window_named() { windows_named "$1" | head -n1; }
has_window_named() { [ -n "$(window_named "$1")" ]; }
shown_no_more() { [ -z "$(window_named "$1")" ]; }
hex() { printf '0x%x' "$1"; }
active_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
# Frame position of a window as the window manager reports it.
position() { xdotool getwindowgeometry "$1" | sed -n 's/ *Position: \([0-9]*,[0-9]*\).*/\1/p'; }
is_at() { [ "$(position "$1")" = "$2" ]; }
# Stacking order, bottom to top, as hexadecimal ids.
stacking() { xprop -root _NET_CLIENT_LIST_STACKING | sed -n '/#/{s/.*# //; s/,//g; p}'; }
above() {  # above A B: A is stacked above B
  local order a b w i=0 ia=-1 ib=-1
  a=$(hex "$1"); b=$(hex "$2")
  for w in $(stacking); do
    [ "$((w))" = "$((a))" ] && ia=$i
    [ "$((w))" = "$((b))" ] && ib=$i
    i=$((i + 1))
  done
  [ "$ia" -gt "$ib" ] && [ "$ib" -ge 0 ]
}
title_of() { xdotool getwindowname "$1"; }
is_hidden() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN; }
is_shown() { ! is_hidden "$1"; }
# Left, top, right and bottom edge of a window's contents on the screen.
edges() {
  xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
    /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, x + w - 1, y + h - 1}'
}
root=$(xwininfo -root 2>/dev/null | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')
# The sizes of the icon a window hands the window manager, and those the
# build draws (SPIRELO_ICON_SIZES in drawings/CMakeLists.txt).
icon_sizes() {
  xprop -len 1000000 -id "$1" _NET_WM_ICON | sed -n 's/.*Icon (\([0-9]*\) x [0-9]*).*/\1/p' | xargs
}
drawn_sizes=$(sed -n 's/^SPIRELO_ICON_SIZES:INTERNAL=//p' "$build/CMakeCache.txt" | tr ';' ' ')
check_icon() {
  local sizes
  sizes=$(icon_sizes "$1")
  [ -n "$drawn_sizes" ] && [ "$sizes" = "$drawn_sizes" ] && pass "$2 carries the icon at $sizes" \
    || fail "$2 carries the icon at '$sizes', not at every drawn size '$drawn_sizes'"
}

# Opens a secondary window from the Tools menu: Alt alone enters the menu bar,
# T opens Tools and the entry's letter picks it.
# xdotool complains while it waits and no window is active, as after a close.
open_tool() {
  xdotool windowactivate --sync "$main" 2>/dev/null
  xdotool key alt
  xdotool key t
  xdotool key "$1"
}

if ! wait_until wm_running; then echo "wm-test.sh: openbox did not start" >&2; exit 1; fi
"$build/app/spirelo" &
app_pid=$!
wait_until has_window_named '^Spirelo$' || { echo "wm-test.sh: no main window" >&2; exit 1; }
main=$(window_named '^Spirelo$')
xdotool windowactivate --sync "$main"
check_icon "$main" "the main window"

declare -A tools=([t]='^\[ソレノイド\] 逆算ツール$' [u]='^\[正方形断面コイル\] 逆算ツール$' [r]='^LC共振回路$' [w]='^巻線設計$')
declare -A ids
for letter in t u r w; do
  name=${tools[$letter]}
  open_tool "$letter"
  if ! wait_until has_window_named "$name"; then fail "menu entry $letter shows no window $name"; continue; fi
  id=$(window_named "$name")
  ids[$letter]=$id
  title=$(title_of "$id")
  [[ $title =~ $name ]] && pass "caption $title" || fail "caption '$title' is not $name"
  # Transient for the root window: for the program's whole window group.
  wait_until eval '[ "$(xprop -id "$id" WM_TRANSIENT_FOR | sed -n "s/.*window id # //p")" = "$root" ]' \
    && pass "$title is transient for the program's window group" \
    || fail "$title is transient for '$(xprop -id "$id" WM_TRANSIENT_FOR)', not the root window $root"
  # The first time beside the main window, which stands at the left of the
  # screen: to its right, nothing of it covered.
  read -r _ _ main_right _ < <(edges "$main")
  read -r left _ _ _ < <(edges "$id")
  [ "$left" -gt "$main_right" ] && pass "$title opens beside the main window" \
    || fail "$title opens at x=$left over the main window (right edge $main_right)"
  xprop -id "$id" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR \
    && pass "$title has no task-bar entry" || fail "$title has a task-bar entry"
  check_icon "$id" "$title"
done
xprop -id "$main" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR \
  && fail "the main window has no task-bar entry" || pass "the main window has a task-bar entry"

# A click into the main window leaves the secondary windows above it.
lc=${ids[r]}
xdotool mousemove --window "$main" 200 40 click 1
wait_until active_is "$main" || true
wait_until above "$lc" "$main" && pass "the LC window stays above the main window" \
  || fail "the main window rose above the LC window"

# A moved window that is closed and opened again comes back where it was left.
xdotool windowmove --sync "$lc" 700 500 || true
wait_until is_at "$lc" 700,500 || true
left=$(position "$lc")
xdotool windowactivate --sync "$lc"
xdotool key alt+F4
wait_until shown_no_more '^LC共振回路$' || fail "Alt+F4 does not close the LC window"
open_tool r
if wait_until has_window_named '^LC共振回路$'; then
  lc=$(window_named '^LC共振回路$')
  wait_until is_at "$lc" "$left" && pass "the LC window reopens at $left" \
    || fail "the LC window left at $left reopens at $(position "$lc")"
else
  fail "the LC window does not reopen"
fi

# Minimising a secondary window hides it alone; its menu entry brings it back
# where it was, still without a task-bar entry and above the main window.
ids[r]=$lc
for letter in t u r w; do
  id=${ids[$letter]}
  title=$(title_of "$id")
  left=$(position "$id")
  xdotool windowminimize "$id"
  if ! wait_until is_hidden "$id"; then fail "$title cannot be minimised"; continue; fi
  sleep 0.3
  is_shown "$main" && pass "minimising $title leaves the main window shown" \
    || fail "minimising $title minimises the main window"
  open_tool "$letter"
  if ! wait_until is_shown "$id"; then
    fail "the Tools menu entry does not bring the minimised $title back"
    continue
  fi
  pass "the Tools menu entry brings the minimised $title back"
  wait_until is_at "$id" "$left" && pass "the restored $title is where it was" \
    || fail "$title minimised at $left comes back at $(position "$id")"
  xprop -id "$id" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR \
    && pass "the restored $title has no task-bar entry" || fail "the restored $title has a task-bar entry"
  xdotool mousemove --window "$main" 200 40 click 1
  wait_until above "$id" "$main" && pass "the restored $title stays above the main window" \
    || fail "the main window rose above the restored $title"
done

# A message box over a tool window: a click into the main window neither raises
# the main window above the box nor takes the keyboard from it. An empty
# inductance field on the LC window's first tab gives the conversion report.
xdotool windowactivate --sync "$lc"
xdotool key alt+i ctrl+a BackSpace alt+c
boxes() { windows_named '^Spirelo$' | grep -vx "$main" | head -n1; }
box_shown() { [ -n "$(boxes)" ]; }
box_gone() { [ -z "$(boxes)" ]; }
if wait_until box_shown; then
  box=$(boxes)
  xdotool mousemove --window "$main" 200 40 click 1
  sleep 0.3
  for w in "$main" "${ids[t]}" "${ids[u]}" "$lc" "${ids[w]}"; do
    above "$box" "$w" || fail "the message box is below window $(hex "$w")"
  done
  pass "the message box stays above every window after a click into the main window"
  # Minimising the box minimises the program; its task-bar entry (the main
  # window's activation) brings the box back on top of every window.
  # Openbox often ignores an iconify request for the box after the click into
  # the main window (the box's state stays Normal; several in a row have been
  # seen), and acts on a later one; the request is sent again, a second apart,
  # until the window manager acts on one, twenty times at most.
  for _ in $(seq 20); do
    xdotool windowminimize "$box"
    for _ in $(seq 20); do is_hidden "$main" && break; sleep 0.05; done
    is_hidden "$main" && break
  done
  if is_hidden "$main"; then
    pass "minimising the message box minimises the program"
    xdotool windowactivate "$main" 2>/dev/null || true
    if wait_until is_shown "$box"; then
      sleep 0.3
      on_top=1
      for w in "$main" "${ids[t]}" "${ids[u]}" "$lc" "${ids[w]}"; do
        above "$box" "$w" || { on_top=0; fail "the restored message box is below window $(hex "$w")"; }
      done
      [ "$on_top" = 1 ] && pass "the restored message box stands above every window"
    else
      fail "restoring the program does not bring the message box back"
    fi
  else
    fail "minimising the message box leaves the main window shown"
  fi
  xdotool key Return
  wait_until box_gone \
    && pass "the message box answers Return after the click" \
    || fail "the message box ignores Return after a click into the main window"
else
  fail "the LC window's empty field gives no message box"
fi

# A message box from the main window opens above the secondary windows, which
# openbox keeps above the main window, and over the main window, which it
# comes from: with each secondary window open alone, and with all of them open
# and each in turn the highest. An empty diameter field on the main window's
# first tab gives the conversion report.
# Edges of a window's frame: its contents and the window manager's decoration.
frame_edges() {
  local l t r b el er et eb
  read -r l t r b < <(edges "$1")
  read -r el er et eb < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.* = //; s/,//gp')
  echo $((l - ${el:-0})) $((t - ${et:-0})) $((r + ${er:-0})) $((b + ${eb:-0}))
}
reaches_over() {  # reaches_over A B: A's frame and B's contents overlap
  local al at ar ab bl bt br bb
  read -r al at ar ab < <(frame_edges "$1")
  read -r bl bt br bb < <(edges "$2")
  [ "$al" -le "$br" ] && [ "$bl" -le "$ar" ] && [ "$at" -le "$bb" ] && [ "$bt" -le "$ab" ]
}
box_from_main_over() {  # box_from_main_over WHAT WINDOW...: the box stands above each window
  local what=$1 box w x y l t r b on_top=1
  shift
  xdotool windowactivate --sync "$main" 2>/dev/null
  xdotool key alt+d ctrl+a BackSpace alt+c
  if ! wait_until box_shown; then
    fail "the main window's empty field gives no message box ($what)"
    return
  fi
  box=$(boxes)
  sleep 0.3
  for w in "$main" "$@"; do
    if ! above "$box" "$w"; then
      on_top=0
      fail "a message box from the main window opens below $(title_of "$w") ($what)"
    fi
    ! above "$box" "$w" && reaches_over "$w" "$box" \
      && fail "$(title_of "$w") covers the message box from the main window ($what)"
  done
  [ "$on_top" = 1 ] && pass "a message box from the main window opens above every window ($what)"
  read -r l t r b < <(edges "$box")
  x=$(((l + r) / 2)) y=$(((t + b) / 2))
  read -r l t r b < <(edges "$main")
  [ "$x" -ge "$l" ] && [ "$x" -le "$r" ] && [ "$y" -ge "$t" ] && [ "$y" -le "$b" ] \
    && pass "the message box stands over the main window ($what)" \
    || fail "the message box from the main window stands at $x,$y, off the main window ($what)"
  xdotool key Return
  if ! wait_until box_gone; then
    fail "the message box from the main window ignores Return ($what)"
    xdotool windowactivate --sync "$box" key Return 2>/dev/null || true
    wait_until box_gone || true
  fi
}
is_closed() { ! managed | grep -qx "$(($1))"; }
close_window() {
  local title
  title=$(title_of "$1")
  xdotool windowactivate --sync "$1" 2>/dev/null
  xdotool key alt+F4
  wait_until is_closed "$1" || fail "Alt+F4 does not close $title"
}
for letter in t u r w; do close_window "${ids[$letter]}"; done
for letter in t u r w; do
  name=${tools[$letter]}
  open_tool "$letter"
  if ! wait_until has_window_named "$name"; then fail "the Tools menu does not reopen $name"; continue; fi
  ids[$letter]=$(window_named "$name")
  box_from_main_over "$(title_of "${ids[$letter]}") open alone" "${ids[$letter]}"
  close_window "${ids[$letter]}"
done
for letter in t u r w; do
  open_tool "$letter"
  wait_until has_window_named "${tools[$letter]}" || fail "the Tools menu does not reopen ${tools[$letter]}"
  ids[$letter]=$(window_named "${tools[$letter]}")
done
for letter in t u r w; do
  xdotool windowactivate --sync "${ids[$letter]}" 2>/dev/null
  box_from_main_over "every window open, $(title_of "${ids[$letter]}") the highest" \
    "${ids[t]}" "${ids[u]}" "${ids[r]}" "${ids[w]}"
done

# Closing the main window ends the program although the others are open.
xdotool windowactivate --sync "$main"
xdotool key alt+f
sleep 0.2
xdotool key x
wait_until app_ended && pass "the program ends with its main window" \
  || fail "the program outlives its main window"
app_pid=

if [ "$failures" -gt 0 ]; then
  echo "wm-test.sh: $failures check(s) failed" >&2
  exit 1
fi
echo "wm-test.sh: every check passed"
