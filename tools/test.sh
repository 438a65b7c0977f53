#!/usr/bin/env bash
# Builds everything and runs every test: the Windows tests through Wine under a private
# Xvfb display (tests send real input, so never the user's display) with one wineserver
# for the whole run, then the native fuzz runs. Prints ctest's summary; non-zero on failure.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/.." && pwd)"
export ZV_BUILD="${ZV_BUILD:-$root/build}"
"$here/build.sh"
. "$here/wine-env.sh"
. "$here/headless.sh"
zv_start_headless
zv_start_wineserver
status=0
if ! ctest --test-dir "$ZV_BUILD" --output-on-failure -j"${ZV_JOBS:-$(nproc)}" "$@"; then
  # What failed is run once more, and named either way: a test executable that passes only
  # on its second run is a flake to find, shown here so that it is not forgotten.
  failed="$(sed -n 's/^[0-9]*:\(.*\)$/\1/p' "$ZV_BUILD/Testing/Temporary/LastTestsFailed.log" | tr '\n' ' ')"
  echo "test.sh: failed on the first run: ${failed}- running them once more"
  if ctest --test-dir "$ZV_BUILD" --output-on-failure --rerun-failed; then
    echo "test.sh: passed only on a second run, a flake to find: ${failed}"
  else
    status=1
  fi
fi
"$here/fuzz.sh" || status=$?
exit $status
