#!/usr/bin/env bash
# Builds the two Debian packages of Spirelo (spirelo, the desktop program, and
# spirelo-calc, the command line), checks them with lintian, installs the
# command line alone and sees it calculate, installs the desktop program,
# checks the installed files, starts the installed program on a virtual display
# and sees its main window, then removes both packages again. It refuses to run
# when either package is already installed: the removal at the end must never
# take away one the user put there. Needs root or sudo.
#
#   bash scripts/package-test.sh [BUILD_DIRECTORY]     (default: build-package)
set -euo pipefail
cd "$(dirname "$0")/.."

# The window check, run by the script itself under xvfb-run (see below):
# exactly one visible top-level window of the program, a normal window titled
# Spirelo. A start-up error is a dialog box (caption Spirelo too), alone or
# beside the main window.
if [ "${1:-}" = "--window-check" ]; then
  program=$(realpath "$2")
  (cd / && exec "$program") &
  pid=$!
  trap 'kill "$pid" 2>/dev/null || true' EXIT
  windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null || true; }
  for _ in $(seq 300); do
    kill -0 "$pid" 2>/dev/null || { echo "$program ended before it showed a window"; exit 1; }
    [ -n "$(windows)" ] && break
    sleep 0.1
  done
  # A box raised by a later start-up step comes in this time, while the program
  # keeps running.
  sleep 2
  kill -0 "$pid" 2>/dev/null || { echo "$program ended after it showed a window"; exit 1; }
  mapfile -t shown < <(windows)
  for window in "${shown[@]}"; do
    echo "window $window: \"$(xdotool getwindowname "$window")\"" \
      "$(xprop -id "$window" -notype _NET_WM_WINDOW_TYPE | sed 's/.*= //')"
  done
  [ ${#shown[@]} -eq 1 ] || { echo "expected the main window alone, found ${#shown[@]} windows"; exit 1; }
  [ "$(xdotool getwindowname "${shown[0]}")" = Spirelo ] || { echo "the window is not titled Spirelo"; exit 1; }
  # The first type is the one meant; a dialog names NORMAL after DIALOG as a fallback.
  type=$(xprop -id "${shown[0]}" -notype _NET_WM_WINDOW_TYPE | sed 's/.*= //; s/,.*//')
  [ "$type" = _NET_WM_WINDOW_TYPE_NORMAL ] ||
    { echo "the window is a $type, not the main window (a message box?)"; exit 1; }
  exit 0
fi

build_dir=${1:-build-package}
bash scripts/setup.sh package

packages=(spirelo spirelo-calc)
for name in "${packages[@]}"; do
  state=$(dpkg-query -W -f='${Status} ${Version}' "$name" 2>/dev/null || true)
  if [ -n "$state" ] && [[ $state != "unknown ok not-installed"* ]] &&
     [[ $state != "deinstall ok config-files"* ]]; then
    echo "package-test.sh: a $name package is already on this machine ($state)." >&2
    echo "This test installs and then removes its own packages, so it leaves yours alone:" >&2
    echo "remove it first (apt-get purge $name) or run the test on another machine." >&2
    exit 1
  fi
done
# shellcheck source=lib/apt.sh
source scripts/lib/apt.sh
choose_apt package-test.sh || exit 1

# Built as Debian builds its packages: hardened (stack protector, fortified
# C library calls, read-only relocations bound at start).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  -DCMAKE_MODULE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" \
  -DSPIRELO_BUILD_TESTS=OFF -DSPIRELO_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build_dir" -j2
rm -f "$build_dir"/spirelo_*.deb "$build_dir"/spirelo-calc_*.deb
(cd "$build_dir" && cpack -G DEB)
desktop_package=$(realpath "$build_dir"/spirelo_*.deb)
calc_package=$(realpath "$build_dir"/spirelo-calc_*.deb)
for package in "$desktop_package" "$calc_package"; do
  echo "== package: $package"
  dpkg-deb --info "$package"
  dpkg-deb --contents "$package"
done

echo "== lintian"
lintian --fail-on error,warning --display-info "$desktop_package" "$calc_package"

# From here on the packages are ours, and a failed check must not leave them behind.
remove_packages() {
  "${apt[@]}" purge -y -q "${packages[@]}" >/dev/null
}
trap remove_packages EXIT

# The command line alone: no Qt, no font, no display.
"${apt[@]}" install -y -q --no-install-recommends "$calc_package"
depends=$(dpkg-query -W -f='${Depends}' spirelo-calc)
echo "== spirelo-calc depends: $depends"
grep -q libstdc++6 <<<"$depends" || { echo "spirelo-calc: missing dependency libstdc++6"; exit 1; }
if grep -q -E 'qt|fonts-' <<<"$depends"; then
  echo "spirelo-calc depends on Qt or a font"
  exit 1
fi
calculated=$(cd / && env -u DISPLAY -u WAYLAND_DISPLAY /usr/bin/spirelo-calc solenoid \
  --diameter 20 --length 20 --turns 10)
[ "$calculated" = 1.35889175900372 ] || { echo "spirelo-calc printed '$calculated'"; exit 1; }
echo "== /usr/bin/spirelo-calc calculated without a display"
# The translations are built into the program: nothing else is installed for them.
reported=$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=en_US.UTF-8 /usr/bin/spirelo-calc solenoid \
  --diameter x --length 20 --turns 10 2>&1 || true)
[[ $reported == *"An input field holds something other than a valid number"* ]] ||
  { echo "spirelo-calc under LANG=en_US.UTF-8 reported '$reported'"; exit 1; }
echo "== /usr/bin/spirelo-calc reported in English under LANG=en_US.UTF-8"

"${apt[@]}" install -y -q --no-install-recommends "$desktop_package"
depends=$(dpkg-query -W -f='${Depends}' spirelo)
recommends=$(dpkg-query -W -f='${Recommends}' spirelo)
echo "== spirelo depends: $depends; recommends: $recommends"
# Qt Charts and Qt SVG for the plots' module and Qt Print Support for the
# sheet's printer, which dpkg-shlibdeps finds in them.
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libqt6charts6 libqt6svg6 libqt6printsupport6 libc6 libstdc++6 fonts-noto-cjk; do
  grep -q "$needed" <<<"$depends" || { echo "missing dependency: $needed"; exit 1; }
done
grep -q spirelo-calc <<<"$recommends" || { echo "spirelo does not recommend spirelo-calc"; exit 1; }

files=(
  /usr/bin/spirelo
  /usr/bin/spirelo-calc
  "/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/spirelo/spirelo_charts.so"
  "/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/spirelo/spirelo_print.so"
  /usr/share/man/man1/spirelo.1.gz
  /usr/share/man/man1/spirelo-calc.1.gz
  /usr/share/applications/spirelo.desktop
  /usr/share/metainfo/spirelo.metainfo.xml
  /usr/share/mime/packages/spirelo.xml
  /usr/share/doc/spirelo/copyright
  /usr/share/doc/spirelo/changelog.Debian.gz
  /usr/share/doc/spirelo-calc/copyright
  /usr/share/doc/spirelo-calc/changelog.Debian.gz
)
# The icon sizes as drawings/CMakeLists.txt lists them (SPIRELO_ICON_SIZES).
icon_sizes=$(sed -n 's/^SPIRELO_ICON_SIZES:INTERNAL=//p' "$build_dir/CMakeCache.txt" | tr ';' ' ')
[ -n "$icon_sizes" ] || { echo "no icon sizes in $build_dir/CMakeCache.txt"; exit 1; }
for size in $icon_sizes; do
  files+=("/usr/share/icons/hicolor/${size}x${size}/apps/spirelo.png")
done
for f in "${files[@]}"; do
  [ -s "$f" ] || { echo "not installed: $f"; exit 1; }
done
for program in /usr/bin/spirelo /usr/bin/spirelo-calc; do
  [ -x "$program" ] || { echo "not executable: $program"; exit 1; }
done
echo "== installed: ${#files[@]} files"

desktop-file-validate /usr/share/applications/spirelo.desktop
appstreamcli validate --no-net /usr/share/metainfo/spirelo.metainfo.xml
# shared-mime-info's trigger has taken the design files' type in.
grep -q '^[0-9]*:application/x-spirelo-coil:\*\.spirelo-coil$' /usr/share/mime/globs2 ||
  { echo "the MIME database does not know *.spirelo-coil"; exit 1; }
for page in spirelo spirelo-calc; do
  man --warnings -l "/usr/share/man/man1/$page.1.gz" >/dev/null
done

echo "== starting /usr/bin/spirelo on a virtual display"
env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY xvfb-run -a -s "-screen 0 1280x1024x24" \
  bash "$0" --window-check /usr/bin/spirelo
echo "== /usr/bin/spirelo showed its main window and no other"

trap - EXIT
remove_packages
for program in /usr/bin/spirelo /usr/bin/spirelo-calc; do
  [ ! -e "$program" ] || { echo "removal left $program behind"; exit 1; }
done
echo "== packages built, checked, installed, started and removed"
