#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks for building and running ZvArray, then makes
# the private Wine prefix once. Quiet when everything is already there.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
ZV_BUILD="${ZV_BUILD:-$here/../build}"
mkdir -p "$ZV_BUILD"
ZV_BUILD="$(cd "$ZV_BUILD" && pwd)"

# package:probe pairs; a package is installed when its probe file is missing.
packages=(
  cmake:/usr/bin/cmake
  make:/usr/bin/make
  g++-mingw-w64-x86-64-posix:/usr/bin/x86_64-w64-mingw32-g++-posix
  binutils-mingw-w64-x86-64:/usr/bin/x86_64-w64-mingw32-windres
  wine64:/usr/lib/wine/wine64
  fonts-wine:/usr/share/wine/fonts/tahoma.ttf
  xvfb:/usr/bin/Xvfb
  xauth:/usr/bin/xauth
  googletest:/usr/src/googletest/CMakeLists.txt
  python3-ezdxf:/usr/lib/python3/dist-packages/ezdxf/__init__.py
  clang:/usr/bin/clang
  libclang-rt-14-dev:/usr/lib/llvm-14/lib/clang/14.0.6/lib/linux/libclang_rt.fuzzer-x86_64.a
)
missing=()
for entry in "${packages[@]}"; do
  [ -e "${entry#*:}" ] || missing+=("${entry%%:*}")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "bootstrap: installing ${missing[*]}"
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq >/dev/null
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# shellcheck source=wine-env.sh
. "$here/wine-env.sh"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "bootstrap: creating the Wine prefix $WINEPREFIX"
  DISPLAY= wineboot -i >/dev/null 2>&1 || true
  wineserver -w
  [ -f "$WINEPREFIX/system.reg" ] || { echo "bootstrap: wineboot made no prefix" >&2; exit 1; }
fi
# Without a window manager under Xvfb, Wine waits about 2 s for one whenever a managed
# window closes; unmanaged windows close at once.
if ! grep -q '"Managed"="N"' "$WINEPREFIX/user.reg" 2>/dev/null; then
  DISPLAY= wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
  wineserver -w
  grep -q '"Managed"="N"' "$WINEPREFIX/user.reg" || { echo "bootstrap: Wine setting not written" >&2; exit 1; }
fi
