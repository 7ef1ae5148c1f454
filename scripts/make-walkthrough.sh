#!/usr/bin/env bash
# Plays the walkthrough's route (the area parts in journey order) with the route
# tool and writes the headless script tests/walkthrough/win.txt.
# Needs a build (default build/; another with BUILD=dir).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD:-build}
route=$(mktemp)
script=$(mktemp)
trap 'rm -f "$route" "$script"' EXIT
cat tests/walkthrough/route/area*.txt > "$route"
"$build/tools/route/tolvarin-route" --data "$build/data" --seed 1 --save-name "*walk" "$route" -o "$script"
{
  echo "# Made by tolvarin-route from tests/walkthrough/route/area*.txt (scripts/make-walkthrough.sh)."
  echo "# Replay: tolvarin --headless --seed 1 --save-name '*walk' --script tests/walkthrough/win.txt"
  grep -v '^#' "$script"
} > tests/walkthrough/win.txt
