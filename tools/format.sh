#!/usr/bin/env bash
# Formats the tracked C++ sources with the tree's .clang-format; with --check, formats nothing
# and lists the files that differ from it (non-zero when there are any).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
command -v clang-format >/dev/null || { echo "format.sh: clang-format is not installed" >&2; exit 1; }
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--check" ]; then
  status=0
  for file in "${files[@]}"; do
    clang-format "$file" | cmp -s - "$file" || { echo "$file"; status=1; }
  done
  exit $status
fi
clang-format -i "${files[@]}"
