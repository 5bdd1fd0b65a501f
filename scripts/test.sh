#!/usr/bin/env bash
# Installs what is needed, builds Spirelo with its tests and benchmarks, and runs
# every test: the sanitizer build of the tests, a bounded fuzzing run of the text
# conversions, and last the regular test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build
bash scripts/sanitize.sh
bash scripts/fuzz.sh 45
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j2
