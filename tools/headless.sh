# Sourced by the tools: a private Xvfb display and one persistent wineserver for this run,
# both stopped when the calling script exits. Expects ZV_BUILD and the Wine environment.
zv_start_headless() {
  local fdfile
  fdfile="$(mktemp)"
  # -displayfd picks a free display number and writes it once the server is ready.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fdfile" >/dev/null 2>&1 &
  ZV_XVFB_PID=$!
  for _ in $(seq 1 100); do
    [ -s "$fdfile" ] && break
    sleep 0.1
  done
  [ -s "$fdfile" ] || { echo "Xvfb did not start" >&2; return 1; }
  export DISPLAY=":$(head -n1 "$fdfile")"
  rm -f "$fdfile"
  # While Xlib has no resources at all it reads its resource files again at every look-up,
  # and the cursor library looks one up for every pixmap Wine makes: a file of one entry is
  # read once.
  printf '! Resources of the private display\nzvarray.privateDisplay: true\n' >"$ZV_BUILD/xresources"
  export XENVIRONMENT="$ZV_BUILD/xresources"
  trap zv_stop_headless EXIT
}
zv_start_wineserver() {
  wineserver -p
  # The first process in a prefix starts Wine's services; do it once, before any timing.
  wine cmd /c exit >/dev/null 2>&1 || true
}
zv_stop_headless() {
  wineserver -k >/dev/null 2>&1 || true
  [ -n "${ZV_XVFB_PID:-}" ] && kill "$ZV_XVFB_PID" >/dev/null 2>&1 || true
}
