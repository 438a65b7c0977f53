#!/usr/bin/env bash
# Builds the distance and angle text readers and the DXF reader natively with clang,
# libFuzzer and the address and undefined-behaviour sanitizers, then runs each target for
# a bounded time (ZV_FUZZ_SECONDS, default 5) on a corpus that starts from its seeds in
# tests/fuzz/seeds. Non-zero when a target does not build, crashes or breaks a property.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/.." && pwd)"
ZV_BUILD="${ZV_BUILD:-$root/build}"
out="$ZV_BUILD/native-fuzz"
seconds="${ZV_FUZZ_SECONDS:-5}"
mkdir -p "$out"

# The portable unit-text sources; the exported wrappers need Windows and the drawing.
unit_sources=()
for source in "$root"/platform/db/units/*.cpp; do
  [ "$(basename "$source")" = units_exports.cpp ] || unit_sources+=("$source")
done
# The drawing database with its DXF text; files are Windows calls, which the target does
# not need, and win32_text_calls_native.cpp stands in for the system's text calls.
drawing_sources=()
for source in "$root"/platform/db/drawing/*.cpp; do
  case "$(basename "$source")" in
    dxf_file.cpp | dxf_io.cpp) ;;
    *) drawing_sources+=("$source") ;;
  esac
done

# build TARGET SOURCES...: the target's binary from tests/fuzz/TARGET_fuzz.cpp.
build() {
  local target="$1"
  shift
  clang++ -std=c++20 -g -O1 -Wall -Wextra \
    -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
    -I"$root/host" -I"$root/platform/db/include" -I"$root/platform/db/drawing" \
    -I"$root/platform/db/units" -I"$root/tests/platform/db/units" \
    "$root/tests/fuzz/${target}_fuzz.cpp" "$@" -o "$out/${target}_fuzz"
}

# Each line of a seed file is one seed of a text target.
seed_lines() {
  local corpus="$1" seed=0 line
  while IFS= read -r line || [ -n "$line" ]; do
    printf '%s' "$line" > "$corpus/seed-$seed"
    seed=$((seed + 1))
  done < "$2"
}

# Each file is one seed of the DXF target: the seed folder's and the sample drawing.
seed_files() {
  cp "$root"/tests/fuzz/seeds/dxf/* "$root/examples/demo.dxf" "$1/"
}

status=0
# run TARGET SEEDING SEEDS [OPTIONS...]: seeds the target's corpus, then fuzzes it with
# libFuzzer's options.
run() {
  local target="$1" corpus="$out/corpus/$1" log="$out/$1.log"
  mkdir -p "$corpus"
  "$2" "$corpus" "$3"
  shift 3
  if "$out/${target}_fuzz" -max_total_time="$seconds" -artifact_prefix="$out/$target-" "$@" "$corpus" >"$log" 2>&1; then
    echo "fuzz: $target ran ${seconds}s without a fault ($(grep -c . < <(ls "$corpus")) inputs)"
  else
    echo "fuzz: $target FAILED; see $log and the crash input in $out" >&2
    tail -30 "$log" >&2
    status=1
  fi
}

for target in distance_text angle_text; do
  build "$target" "${unit_sources[@]}"
  run "$target" seed_lines "$root/tests/fuzz/seeds/${target%_text}.txt"
done
build dxf_reader "${drawing_sources[@]}"
run dxf_reader seed_files "" -dict="$root/tests/fuzz/dxf.dict"
exit $status
