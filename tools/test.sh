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
ctest --test-dir "$ZV_BUILD" --output-on-failure -j"${ZV_JOBS:-$(nproc)}" "$@" || status=$?
if [ -x "$here/fuzz.sh" ]; then
  "$here/fuzz.sh" || status=$?
fi
exit $status
