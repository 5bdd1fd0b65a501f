#!/usr/bin/env bash
# Installs what building and running need (scripts/setup.sh run), builds the
# program alone, without its tests and benchmarks, and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh run
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DSPIRELO_BUILD_TESTS=OFF -DSPIRELO_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build --target spirelo
exec ./build/app/spirelo "$@"
