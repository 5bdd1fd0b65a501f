#!/usr/bin/env bash
# Installs what the tests need (scripts/setup.sh test) and runs every test,
# quickest answer first: the sources' style (clang-format), the regular build
# and its test suite (build/), then
# the tests built with AddressSanitizer and UndefinedBehaviorSanitizer
# (build-asan/), then a fuzzing run of the text conversions and of the design
# file reader from the committed seeds with a fixed random seed and a fixed
# number of inputs (build-fuzz/).
# The first failing stage ends the run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh test

echo "== 0/3 the sources in the repository's clang-format style"
if [ -d .git ]; then
  mapfile -t sources < <(git ls-files '*.cpp' '*.h')
else
  mapfile -t sources < <(find app bench cli coil core drawings forms fuzz math sheet tests tools translations ui \
    -name '*.cpp' -o -name '*.h')
fi
clang-format --dry-run -Werror "${sources[@]}"

echo "== 1/3 regular build and test suite"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DSPIRELO_BUILD_TESTS=ON -DSPIRELO_BUILD_BENCHMARKS=ON >/dev/null
cmake --build build
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j"$(nproc)"

echo "== 2/3 sanitizer build of the tests"
bash scripts/sanitize.sh

echo "== 3/3 fuzzing the text conversions and the design files"
bash scripts/fuzz.sh
echo "== every test passed"
