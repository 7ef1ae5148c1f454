#!/usr/bin/env bash
# The rules, the headless platform, the media code and the tools link no SDL and
# no GTK: only the game and the fronts' tests may. Fails naming each program and
# what it links that it should not. Usage: scripts/check-links.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
status=0
for program in tools/world_check/tolvarin-check-world tools/route/tolvarin-route tests/tolvarin_tests; do
  path="$build/$program"
  if [ ! -x "$path" ]; then
    echo "check-links: $path was not built" >&2
    status=1
    continue
  fi
  found=$(ldd "$path" | grep -Eo 'lib(SDL2|gtk-|gdk-)[^ ]*' | sort -u | tr '\n' ' ' || true)
  if [ -n "$found" ]; then
    echo "check-links: $program links $found(only the game and the fronts may)" >&2
    status=1
  fi
done
exit "$status"
