#!/usr/bin/env bash
# Builds the libFuzzer targets of the text <-> number conversions and of the
# winding design file's reader (clang, with AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs them.
#
#   bash scripts/fuzz.sh [RUNS]          RUNS inputs (default 200000; a tenth of them for
#                                        the design files, which are longer) from the
#                                        seeds in fuzz/corpus and fuzz/design-corpus with a
#                                        fixed random seed: the same commit always gives the
#                                        same verdict
#   bash scripts/fuzz.sh --explore SECONDS
#                                        a random search of the conversions for SECONDS;
#                                        what it finds stays in build-fuzz/explore, to be
#                                        copied into fuzz/corpus by hand when worth keeping
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh test
out=build-fuzz
mkdir -p "$out"

# The fuzzing build is a CMake build directory of its own, compiled by clang
# with libFuzzer's instrumentation and the sanitizers; Ninja rebuilds what changed.
instrumented="-O1 -g -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined"
cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS_RELEASE="$instrumented" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DSPIRELO_BUILD_TESTS=OFF -DSPIRELO_BUILD_BENCHMARKS=OFF -DSPIRELO_BUILD_FUZZERS=ON >/dev/null
cmake --build "$out" --target text_conversion_fuzz design_file_fuzz
fuzzer=$out/fuzz/text_conversion_fuzz

# The seeds: byte 0 picks the conversion (0 real, 1 whole number, 2 extended
# bits, 3 double bits) and the separator; the rest is the text or the value.
# libFuzzer adds what it finds to the first folder it is given, so it works on
# a copy and the committed seeds never change under a run.
options=(-max_len=256 -timeout=10 -dict=fuzz/TextConversion.dict -artifact_prefix="$out/"
  -print_final_stats=1)
if [ "${1:-}" = "--explore" ]; then
  mkdir -p "$out/explore"
  exec "$fuzzer" "${options[@]}" -max_total_time="${2:-300}" \
    "$out/explore" fuzz/corpus
fi
rm -rf "$out/corpus"
cp -r fuzz/corpus "$out/corpus"
# Addresses reach the compare tables libFuzzer draws mutations from, and it
# rereads its corpus on a timer: with fixed addresses and no rereading the run
# repeats exactly.
fixed=()
setarch "$(uname -m)" -R true 2>/dev/null && fixed=(setarch "$(uname -m)" -R)
"${fixed[@]}" "$fuzzer" "${options[@]}" -seed=1 -reload=0 \
  -runs="${1:-200000}" "$out/corpus"

# The design files: whole files as seeds, the format's names in the dictionary.
rm -rf "$out/design-corpus"
cp -r fuzz/design-corpus "$out/design-corpus"
"${fixed[@]}" "$out/fuzz/design_file_fuzz" -max_len=4096 -timeout=10 -dict=fuzz/DesignFile.dict \
  -artifact_prefix="$out/design-" -print_final_stats=1 -seed=1 -reload=0 \
  -runs="$(( ${1:-200000} / 10 ))" "$out/design-corpus"
