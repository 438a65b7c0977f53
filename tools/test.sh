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
# A test executable that fails is run once more before it counts as failed: under Xvfb
# without a window manager Wine now and then loses a burst of synthetic keys (about one
# run in ten of the class-library dialog tests). A real fault fails both runs.
ctest --test-dir "$ZV_BUILD" --output-on-failure -j"${ZV_JOBS:-$(nproc)}" --repeat until-pass:2 "$@" || status=$?
if [ -x "$here/fuzz.sh" ]; then
  "$here/fuzz.sh" || status=$?
fi
exit $status
