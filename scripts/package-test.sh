#!/usr/bin/env bash
# Builds the Debian package of Spirelo, installs it on this machine, checks
# that everything landed and that the installed program starts, then removes
# the package again. Needs root (or sudo) for the installation.
#
#   bash scripts/package-test.sh [BUILD_DIRECTORY]     (default: build-package)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

build_dir=${1:-build-package}
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive

cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DSPIRELO_BUILD_TESTS=OFF -DSPIRELO_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build_dir" -j2
rm -f "$build_dir"/spirelo_*.deb
(cd "$build_dir" && cpack -G DEB)
package=$(ls "$build_dir"/spirelo_*.deb)
echo "== package: $package"
dpkg-deb --info "$package"

# A failed check must not leave the package behind on the machine.
remove_package() {
  "${sudo_cmd[@]}" apt-get purge -y -q spirelo >/dev/null
}
trap remove_package EXIT
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "$(realpath "$package")"

depends=$(dpkg-query -W -f='${Depends}' spirelo)
echo "== depends: $depends"
for needed in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6 fonts-noto-cjk; do
  grep -q "$needed" <<<"$depends" || { echo "missing dependency: $needed"; exit 1; }
done

files=(
  /usr/bin/spirelo
  /usr/share/applications/spirelo.desktop
  /usr/share/metainfo/spirelo.metainfo.xml
  /usr/share/doc/spirelo/copyright
)
for size in 16 22 24 32 48 64 128 256; do
  files+=("/usr/share/icons/hicolor/${size}x${size}/apps/spirelo.png")
done
for f in "${files[@]}"; do
  [ -s "$f" ] || { echo "not installed: $f"; exit 1; }
done
[ -x /usr/bin/spirelo ] || { echo "not executable: /usr/bin/spirelo"; exit 1; }
echo "== installed: ${#files[@]} files"

desktop-file-validate /usr/share/applications/spirelo.desktop
appstreamcli validate --no-net /usr/share/metainfo/spirelo.metainfo.xml

# Still running after three seconds (timeout's 124) means it came up and waits for the user.
set +e
(cd / && QT_QPA_PLATFORM=offscreen timeout 3 /usr/bin/spirelo)
status=$?
set -e
if [ "$status" -ne 124 ]; then
  echo "the installed program did not keep running (exit status $status)"
  exit 1
fi
echo "== /usr/bin/spirelo started and kept running"

trap - EXIT
remove_package
[ ! -e /usr/bin/spirelo ] || { echo "removal left /usr/bin/spirelo behind"; exit 1; }
echo "== package built, installed, started and removed"
