#!/bin/sh
# Mounts and removes the small disk of the full-disk test: a 64 KiB tmpfs that a saved
# drawing does not fit on. Where it cannot be mounted (no root, no tmpfs) it says why; the
# test then finds an ordinary disk there and is reported as skipped.
set -u
action="$1"
folder="$2"
case "$action" in
  mount)
    # One run killed before its cleanup leaves its disk mounted, and full.
    umount "$folder" 2>/dev/null
    mkdir -p "$folder"
    if ! reason="$(mount -t tmpfs -o size=64k,mode=0777 zvfulldisk "$folder" 2>&1)"; then
      echo "full_disk.sh: no small disk at $folder, the full-disk test is skipped: $reason"
    fi
    ;;
  unmount)
    umount "$folder" 2>/dev/null
    rmdir "$folder" 2>/dev/null
    ;;
  *)
    echo "usage: full_disk.sh mount|unmount FOLDER" >&2
    exit 2
    ;;
esac
exit 0
