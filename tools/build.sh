#!/usr/bin/env bash
# Installs what is missing, configures and builds everything into ZV_BUILD (default build/).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/.." && pwd)"
export ZV_BUILD="${ZV_BUILD:-$root/build}"
"$here/bootstrap.sh"
if [ ! -f "$ZV_BUILD/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$ZV_BUILD" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" >/dev/null
fi
cmake --build "$ZV_BUILD" -j"${ZV_JOBS:-$(nproc)}" -- --no-print-directory -s
