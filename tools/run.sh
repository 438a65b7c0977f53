#!/usr/bin/env bash
# Builds everything and starts zvcad.exe with the module. On a display it opens the demo
# drawing for a person to use; headless it runs the demo script under Xvfb and writes a
# screenshot to build/out/zvcad.png and the command-line log to build/out/zvcad.log.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/.." && pwd)"
export ZV_BUILD="${ZV_BUILD:-$root/build}"
"$here/build.sh"
. "$here/wine-env.sh"
app="$ZV_BUILD/bin/zvcad.exe"
out="$ZV_BUILD/out"
mkdir -p "$out"
if [ -n "${DISPLAY:-}" ] && [ -z "${ZV_HEADLESS:-}" ]; then
  exec wine "$app" "$root/examples/demo.dxf" --log "$out/zvcad.log"
fi
. "$here/headless.sh"
zv_start_headless
zv_start_wineserver
wine "$app" "$root/examples/demo.dxf" --script "$root/examples/demo.scr" \
  --screenshot "$out/zvcad.png" --log "$out/zvcad.log" --exit
echo "screenshot: $out/zvcad.png"
echo "log: $out/zvcad.log"
