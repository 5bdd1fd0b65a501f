# Shared by the scripts that drive Spirelo on a virtual display: starts openbox,
# stops it and the program (whose pid the caller keeps in app_pid) on exit, and
# polls instead of sleeping a fixed time, since the program and the window
# manager answer asynchronously.

# A locale every Debian machine has, whatever locales were generated; with no
# other language asked for, the program shows its own, Japanese (a script that
# wants another passes --lang).
export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES
# The winding window keeps its last inputs in the program's settings file: the
# program runs here with a configuration folder of its own, so that every run
# starts as on a fresh machine and the user's settings are left alone.
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME
openbox >/dev/null 2>&1 &
openbox_pid=$!
app_pid=
stop_desktop() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
  kill "$openbox_pid" 2>/dev/null || true
  rm -rf "$XDG_CONFIG_HOME"
}
trap stop_desktop EXIT

# Runs the command until it succeeds, for ten seconds at most.
wait_until() {
  for _ in $(seq 200); do
    if "$@"; then return 0; fi
    sleep 0.05
  done
  return 1
}
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
app_ended() {
  local state
  state=$(ps -o stat= -p "$app_pid" 2>/dev/null || true)
  [ -z "$state" ] || [[ $state == Z* ]]
}
