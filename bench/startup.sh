#!/usr/bin/env bash
# Start-up of Spirelo against two minimal Qt Widgets programs
# (bench/MinimalWindow.cpp), all from the same build, in one run: a bare
# window, and the same window with one Japanese label in the program's window
# font (what any text costs: the fonts). Measured are the time from exec to
# the first paint of the main window, the processor time the process has used
# by then (all its threads, the dynamic loader's work included) and the peak
# resident set at that moment. The programs are started in turn, ROUNDS times each, on one Xvfb
# display without a window manager; the medians and their ratios against
# both yardsticks are printed.
#   bash bench/startup.sh [ROUNDS] [PROGRAM...]
# ROUNDS defaults to 31; further programs (another build of spirelo, for
# example an earlier commit's) are timed in the same rounds. A program is
# given as one word, followed by its arguments if any.
# SPIRELO_BUILD_DIR chooses the build directory (build/).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${SPIRELO_BUILD_DIR:-build}
rounds=${1:-31}
shift || true

if [ "${SPIRELO_STARTUP_ON_DISPLAY:-}" != 1 ]; then
  cmake -S . -B "$build" -G Ninja >/dev/null
  cmake --build "$build" --target spirelo spirelo_minimal_window >/dev/null
  export SPIRELO_STARTUP_ON_DISPLAY=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$rounds" "$@"
fi

# The program's own language, as a user with no language set sees it.
export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES
minimal=$build/bench/spirelo_minimal_window
label="$minimal --label"
programs=("$minimal" "$label" "$build/app/spirelo" "$@")

# One start: prints "<microseconds from exec to first paint> <peak RSS in KiB>
# <microseconds of processor time>".
first_paint() {
  local start report command
  read -ra command <<<"$1"
  start=${EPOCHREALTIME/./}
  report=$(SPIRELO_EXIT_AFTER_FIRST_PAINT=1 "${command[@]}" 2>&1 >/dev/null | grep '^first-paint ')
  # A build from before the processor time was reported gives none.
  [[ $report =~ realtime-us=([0-9]+)\ vmhwm-kib=([0-9]+)(\ cpu-us=([0-9]+))? ]] || {
    echo "startup.sh: $1 reported no first paint" >&2
    exit 1
  }
  echo "$((BASH_REMATCH[1] - start)) ${BASH_REMATCH[2]} ${BASH_REMATCH[4]:--}"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

declare -A times rss cpu
# One start of each before timing: the first start reads the libraries from disk.
for program in "${programs[@]}"; do first_paint "$program" >/dev/null; done
for ((round = 0; round < rounds; ++round)); do
  for program in "${programs[@]}"; do
    read -r time peak processor < <(first_paint "$program")
    times[$program]+="$time "
    rss[$program]+="$peak "
    cpu[$program]+="$processor "
  done
done

median_of() { tr ' ' '\n' <<<"$1" | grep . | median; }
bare_time=$(median_of "${times[$minimal]}")
bare_rss=$(median_of "${rss[$minimal]}")
label_time=$(median_of "${times[$label]}")
label_rss=$(median_of "${rss[$label]}")
bare_cpu=$(median_of "${cpu[$minimal]}")
label_cpu=$(median_of "${cpu[$label]}")
printf '%d rounds, exec to first paint, processor time and peak RSS at first paint\n' "$rounds"
printf '(medians), each as a ratio against the bare window and against the one-label window\n'
printf '%-45s %9s %6s %6s   %9s %6s %6s   %9s %6s %6s\n' program time bare label CPU bare label \
  RSS bare label
for program in "${programs[@]}"; do
  time=$(median_of "${times[$program]}")
  processor=$(median_of "${cpu[$program]}")
  peak=$(median_of "${rss[$program]}")
  awk -v p="$program" -v t="$time" -v c="$processor" -v r="$peak" -v bt="$bare_time" \
    -v bc="$bare_cpu" -v br="$bare_rss" -v lt="$label_time" -v lc="$label_cpu" -v lr="$label_rss" '
    BEGIN {
      printf "%-45s %6.1f ms %5.2fx %5.2fx   ", p, t / 1000, t / bt, t / lt
      if (c == "" || c == "-") printf "%9s %6s %6s   ", "-", "-", "-"
      else printf "%6.1f ms %5.2fx %5.2fx   ", c / 1000, c / bc, c / lc
      printf "%5.1f MiB %5.2fx %5.2fx\n", r / 1024, r / br, r / lr }'
done
