#!/usr/bin/env bash
# Builds the libFuzzer target of the text <-> number conversions (clang, with
# AddressSanitizer and UndefinedBehaviorSanitizer) and runs it for a bounded
# time. Usage: scripts/fuzz.sh [seconds, default 45]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
seconds="${1:-45}"
out=build-fuzz
mkdir -p "$out/corpus"

sources=(fuzz/TextConversionFuzz.cpp core/TextConversion.cpp core/TextConversion.h
  core/FloatingPoint.cpp core/FloatingPoint.h core/Exceptions.h)
stale=0
for source in "${sources[@]}"; do
  [ "$source" -nt "$out/text_conversion_fuzz" ] && stale=1
done
[ -x "$out/text_conversion_fuzz" ] || stale=1
[ "$stale" -eq 0 ] || clang++ -std=c++20 -O1 -g -ffp-contract=off -Wall -Wextra -Wpedantic \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -Icore fuzz/TextConversionFuzz.cpp core/TextConversion.cpp core/FloatingPoint.cpp \
  -o "$out/text_conversion_fuzz"

# A few seeds: byte 0 picks the conversion (0 real, 1 whole number, 2 extended
# bits, 3 double bits) and the separator; the rest is the text or the value.
seed() { printf "$2" > "$out/corpus/seed-$1"; }
seed real-plain '\x00 -12.5e+3 '
seed real-comma '\x04-1,5E-7'
seed real-huge '\x001e4933'
seed whole-decimal '\x01 -2147483648'
seed whole-hex '\x01-$7fffffff'
seed whole-0x '\x01+0XfF'
seed extended '\x02\x00\x00\x00\x00\x00\x00\x00\x80\xff\x3f'
seed double '\x03\x55\x55\x55\x55\x55\x55\xe5\x3f'

"$out/text_conversion_fuzz" -max_total_time="$seconds" -max_len=256 -timeout=10 \
  -dict=fuzz/TextConversion.dict -artifact_prefix="$out/" -print_final_stats=1 "$out/corpus"
