#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks for building and running ZvArray, then makes
# the private Wine prefix once. Quiet when everything is already there.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
ZV_BUILD="${ZV_BUILD:-$here/../build}"
mkdir -p "$ZV_BUILD"
ZV_BUILD="$(cd "$ZV_BUILD" && pwd)"

# package:probe pairs. A probe that starts with / is a file; any other probe is a command
# the scripts call, looked up with command -v, so a package that only ships the files
# (wine64 without wine's wine, wineserver and wineboot) still counts as missing.
packages=(
  cmake:cmake
  cmake:ctest
  make:make
  g++-mingw-w64-x86-64-posix:x86_64-w64-mingw32-g++-posix
  binutils-mingw-w64-x86-64:x86_64-w64-mingw32-windres
  wine64:/usr/lib/wine/wine64
  wine:wine
  wine:wineserver
  wine:wineboot
  fonts-wine:/usr/share/wine/fonts/tahoma.ttf
  xvfb:Xvfb
  xauth:xauth
  util-linux:taskset
  googletest:/usr/src/googletest/CMakeLists.txt
  python3:/usr/bin/python3
  python3-ezdxf:/usr/lib/python3/dist-packages/ezdxf/__init__.py
  clang:clang++
  libclang-rt-14-dev:/usr/lib/llvm-14/lib/clang/14.0.6/lib/linux/libclang_rt.fuzzer-x86_64.a
)
present() {
  case "$1" in
    /*) [ -e "$1" ] ;;
    *) command -v "$1" >/dev/null 2>&1 ;;
  esac
}
missing=()
for entry in "${packages[@]}"; do
  package="${entry%%:*}"
  present "${entry#*:}" || [[ " ${missing[*]} " == *" $package "* ]] || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "bootstrap: installing ${missing[*]}"
  log="$ZV_BUILD/bootstrap-apt.log"
  if ! { $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
         $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
    echo "bootstrap: apt-get failed; see $log" >&2
    tail -20 "$log" >&2
    exit 1
  fi
  still=()
  for entry in "${packages[@]}"; do
    present "${entry#*:}" || still+=("${entry#*:}")
  done
  if [ ${#still[@]} -gt 0 ]; then
    echo "bootstrap: still missing after the install: ${still[*]}" >&2
    exit 1
  fi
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
