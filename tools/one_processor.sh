#!/usr/bin/env bash
# Runs a command on one processor together with the wineserver of this Wine prefix, then gives
# the server back the processors it had. For what runs alone (a serial test, a benchmark): a
# Wine program waits on the server for nearly every call, and a round trip between two
# processors that sleep in between costs several times the call itself on this kind of machine.
# Usage: one_processor.sh COMMAND [ARGUMENTS...]; the command's exit status is returned.
set -uo pipefail

# The wineserver whose environment names this prefix; none when the prefix is the default.
prefix_server() {
  [ -n "${WINEPREFIX:-}" ] || return 0
  local process name
  for process in /proc/[0-9]*; do
    name="$(cat "$process/comm" 2>/dev/null)" || continue
    [ "$name" = wineserver ] || [ "$name" = wineserver64 ] || continue
    if tr '\0' '\n' <"$process/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX"; then
      echo "${process#/proc/}"
      return 0
    fi
  done
}

allowed="$(taskset -pc $$)"
allowed="${allowed##*: }"
processor="${allowed%%[-,]*}"
server="$(prefix_server)"
if [ -n "$server" ]; then
  saved="$(taskset -pc "$server")"
  saved="${saved##*: }"
  restore() { taskset -apc "$saved" "$server" >/dev/null 2>&1 || true; }
  trap restore EXIT
  taskset -apc "$processor" "$server" >/dev/null || echo "one_processor.sh: the wineserver stays on its processors" >&2
fi
taskset -c "$processor" "$@"
