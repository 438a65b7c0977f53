#!/usr/bin/env bash
# Builds everything and starts zvcad.exe with the module. On a display it opens the demo
# drawing for a person to use; headless it drives a session under Xvfb through real input
# (the Array dialog on both pages, a preview taken back and one kept, the drawing saved)
# and prints the pictures and the drawing it wrote to build/out.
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
rm -f "$out"/*.png "$out"/*.dxf "$out/zvcad.log"
wine "$ZV_BUILD/bin/zvcad_tour.exe" --app "$app" --drawing "$root/examples/demo.dxf" --out "$out"
echo "log: $out/zvcad.log"
