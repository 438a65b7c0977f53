#!/usr/bin/env bash
# Builds the distance and angle text readers natively with clang, libFuzzer and the
# address and undefined-behaviour sanitizers, then runs each target for a bounded time
# (ZV_FUZZ_SECONDS, default 5) on a corpus that starts from the seeds in tests/fuzz/seeds.
# Non-zero when a target does not build, crashes or breaks a property.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/.." && pwd)"
ZV_BUILD="${ZV_BUILD:-$root/build}"
out="$ZV_BUILD/native-fuzz"
seconds="${ZV_FUZZ_SECONDS:-5}"
mkdir -p "$out"

# The portable unit-text sources; the exported wrappers need Windows and the drawing.
sources=()
for source in "$root"/platform/db/units/*.cpp; do
  [ "$(basename "$source")" = units_exports.cpp ] || sources+=("$source")
done

status=0
for target in distance_text angle_text; do
  binary="$out/${target}_fuzz"
  clang++ -std=c++20 -g -O1 -Wall -Wextra \
    -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
    -I"$root/platform/db/units" -I"$root/tests/platform/db/units" \
    "$root/tests/fuzz/${target}_fuzz.cpp" "${sources[@]}" -o "$binary"

  corpus="$out/corpus/$target"
  mkdir -p "$corpus"
  seed=0
  while IFS= read -r line || [ -n "$line" ]; do
    printf '%s' "$line" > "$corpus/seed-$seed"
    seed=$((seed + 1))
  done < "$root/tests/fuzz/seeds/${target%_text}.txt"

  log="$out/$target.log"
  if "$binary" -max_total_time="$seconds" -artifact_prefix="$out/$target-" "$corpus" >"$log" 2>&1; then
    echo "fuzz: $target ran ${seconds}s without a fault ($(grep -c . < <(ls "$corpus")) inputs)"
  else
    echo "fuzz: $target FAILED; see $log and the crash input in $out" >&2
    tail -30 "$log" >&2
    status=1
  fi
done
exit $status
