#!/usr/bin/env bash
# Plays the walkthrough's route (the area parts in journey order) with the route
# tool and writes the headless script tests/walkthrough/win.txt. Needs a build in build/.
set -euo pipefail
cd "$(dirname "$0")/.."
route=$(mktemp)
trap 'rm -f "$route"' EXIT
cat tests/walkthrough/route/area*.txt > "$route"
build/tools/route/tolvarin-route --data build/data --seed 1 --save-name "*walk" "$route" \
  -o tests/walkthrough/win.txt
