#!/usr/bin/env bash
# Builds everything and runs every benchmark listed in bin/benchmarks.txt through Wine under
# a private Xvfb display with one wineserver, each on one processor with the server (so that
# a figure measures the work, not processors waking to pass it on), then prints one table of
# their figures: median, fastest, and the floor and ratio where a benchmark measures a floor
# beside its figure.
# Non-zero when a benchmark fails or prints no figure.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/.." && pwd)"
export ZV_BUILD="${ZV_BUILD:-$root/build}"
"$here/build.sh"
. "$here/wine-env.sh"
. "$here/headless.sh"
zv_start_headless
zv_start_wineserver

bin="$ZV_BUILD/bin"
list="$bin/benchmarks.txt"
[ -s "$list" ] || { echo "no benchmark list at $list" >&2; exit 1; }
lines="$(mktemp)"
trap 'rm -f "$lines"; zv_stop_headless' EXIT
status=0
while read -r benchmark; do
  [ -n "$benchmark" ] || continue
  output="$(cd "$bin" && "$here/one_processor.sh" wine "./$benchmark" 2>&1)" || { echo "$benchmark failed:" >&2; echo "$output" >&2; status=1; }
  figures="$(printf '%s\n' "$output" | tr -d '\r' | grep '^bench: ' || true)"
  if [ -z "$figures" ]; then
    echo "$benchmark printed no figure" >&2
    status=1
  fi
  printf '%s\n' "$figures" >>"$lines"
done <"$list"

# bench: <figure>: median <m> ms, fastest <f> ms[, floor <m2> ms, ratio <r>]
awk '
  /^bench: / {
    text = substr($0, 8)
    at = index(text, ": median ")
    figure[++count] = substr(text, 1, at - 1)
    if (length(figure[count]) > width) width = length(figure[count])
    n = split(substr(text, at + 2), part, /[ ,]+/)
    median[count] = fastest[count] = floor[count] = ratio[count] = "-"
    for (i = 1; i < n; i++) {
      if (part[i] == "median") median[count] = part[i + 1]
      if (part[i] == "fastest") fastest[count] = part[i + 1]
      if (part[i] == "floor") floor[count] = part[i + 1]
      if (part[i] == "ratio") ratio[count] = part[i + 1]
    }
  }
  END {
    row = "%-" width "s  %10s  %10s  %10s  %6s\n"
    printf row, "figure", "median ms", "fastest ms", "floor ms", "ratio"
    for (i = 1; i <= count; i++) printf row, figure[i], median[i], fastest[i], floor[i], ratio[i]
  }
' "$lines"
exit $status
