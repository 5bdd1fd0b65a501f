#!/usr/bin/env bash
# Installs from Debian 12's packages what one use of Spirelo needs, and no more:
#   bash scripts/setup.sh run        build and start the program
#   bash scripts/setup.sh test       the above, and build and run every test
#   bash scripts/setup.sh package    the above run profile, and build, check and try the package
# Several profiles may be named; none names all three. Only missing packages are
# installed, and nothing is printed when none is missing, so scripts may call it freely.
set -euo pipefail

usage="usage: bash scripts/setup.sh [run] [test] [package]"
[ $# -gt 0 ] || set -- run test package
wanted=" run "
for profile in "$@"; do
  case $profile in
    run | test | package) [[ $wanted == *" $profile "* ]] || wanted+="$profile " ;;
    *) echo "$usage" >&2; exit 2 ;;
  esac
done

# Profile | why | packages. The test and package profiles build the program too,
# so the run profile always comes with them.
groups=(
  "run|C++ compiler and build tools|build-essential cmake ninja-build pkg-config"
  "run|Qt 6 Widgets, with the GL, Vulkan and xkbcommon headers its CMake package looks for, and the XCB headers for the window-manager hints|qt6-base-dev qt6-base-dev-tools libgl-dev libvulkan-dev libxkbcommon-dev libxcb1-dev"
  "run|Qt Charts and Qt SVG for the winding window's plots (Qt Charts' CMake package wants Qt OpenGL's)|qt6-charts-dev qt6-svg-dev libqt6opengl6-dev"
  "run|Boost headers, used by the numerical code|libboost-dev"
  "run|CLI11, with which spirelo-calc reads its command line|libcli11-dev"
  "run|a font with Japanese characters for the window texts|fonts-noto-cjk"
  "test|GoogleTest, GoogleMock and Google Benchmark|libgtest-dev libgmock-dev libbenchmark-dev"
  "test|clang-format, with which the test command checks the sources' style|clang-format"
  "test|clang and its sanitizer and fuzzer run-time, for the sanitizer build and fuzzing|clang libclang-rt-14-dev"
  "test|Qt's lupdate, with which a test checks that every text has its translation|qt6-l10n-tools"
  "test|localedef, with which the decimal-separator tests build their locales|locales"
  "test|mpmath, with which the scripts in tools/ recompute the tests' exact values|python3-mpmath"
  "test|a virtual display, a window manager and X tools, for the screenshot and window-manager scripts|xvfb xauth openbox x11-utils xdotool imagemagick"
  "package|dpkg-dev for the package's library dependencies, lintian, AppStream and desktop-entry checkers, the MIME database|dpkg-dev lintian appstream desktop-file-utils shared-mime-info"
  "package|a virtual display and X tools, to see the installed program's window|xvfb xauth x11-utils xdotool"
)

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

missing=()
report=()
for group in "${groups[@]}"; do
  IFS='|' read -r profile why names <<<"$group"
  [[ $wanted == *" $profile "* ]] || continue
  absent=()
  for name in $names; do
    installed "$name" || [[ " ${missing[*]} " == *" $name "* ]] || absent+=("$name")
  done
  [ ${#absent[@]} -gt 0 ] || continue
  missing+=("${absent[@]}")
  report+=("  ${absent[*]}  -- $why")
done
[ ${#missing[@]} -gt 0 ] || exit 0

profiles=$(xargs <<<"$wanted")
echo "Spirelo set-up (${profiles// /, }): installing from Debian:"
printf '%s\n' "${report[@]}"

if ! command -v apt-get >/dev/null; then
  echo "scripts/setup.sh: apt-get not found; these scripts expect Debian 12. Install the packages above by hand." >&2
  exit 1
fi
# shellcheck source=lib/apt.sh
source "$(dirname "$0")/lib/apt.sh"
if ! choose_apt scripts/setup.sh; then
  echo "As root, run: apt-get install --no-install-recommends ${missing[*]}" >&2
  exit 1
fi
"${apt[@]}" update -q
"${apt[@]}" install -y -q --no-install-recommends "${missing[@]}"
