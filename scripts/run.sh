#!/usr/bin/env bash
# Installs what is needed, builds Spirelo and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --target spirelo
exec ./build/app/spirelo "$@"
