#!/usr/bin/env bash
# Plays the walkthrough's route (the area parts in journey order) with the route
# tool and writes the headless scripts:
#   tests/walkthrough/win.txt     a new game with nothing, to the end of the credits;
#   tests/walkthrough/resume.txt  the same game resumed from the save file written at
#                                 the sixth SFlag, to the end of the credits.
# Needs a build (default build/; another with BUILD=dir).
set -euo pipefail
cd "$(dirname "$0")/.."
export LC_ALL=C
build=${BUILD:-build}
route_tool=("$build/tools/route/tolvarin-route" --data "$build/data" --seed 1)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
parts=(tests/walkthrough/route/area*.txt)
before=() after=()
for p in "${parts[@]}"; do
  if [[ "$p" < tests/walkthrough/route/areaD6.txt ]]; then before+=("$p"); else after+=("$p"); fi
done

cat "${parts[@]}" > "$work/route.txt"
"${route_tool[@]}" --save-name "*walk" "$work/route.txt" -o "$work/win.txt"
{
  echo "# Made by tolvarin-route from tests/walkthrough/route/area*.txt (scripts/make-walkthrough.sh)."
  echo "# Replay: tolvarin --headless --seed 1 --save-name '*walk' --script tests/walkthrough/win.txt"
  grep -v '^#' "$work/win.txt"
} > tests/walkthrough/win.txt

# The turn at which the sixth SFlag has been picked up and saved.
cat "${before[@]}" > "$work/first.txt"
sixth=$("${route_tool[@]}" --save-name "*walk" "$work/first.txt" -o "$work/first-script.txt" |
  sed -n 's/.*: \([0-9]*\) turns;.*/\1/p')
mkdir -p "$work/saves"
"$build/tolvarin" --headless --seed 1 --save-name "*walk" --data "$build/data" --save-dir "$work/saves" \
  --script tests/walkthrough/win.txt --turns "$sixth"
cat "${after[@]}" > "$work/rest.txt"
"${route_tool[@]}" --save-name walk --save-dir "$work/saves" "$work/rest.txt" -o "$work/resume.txt"
{
  echo "# Made by tolvarin-route from tests/walkthrough/route/areaD6.txt and the parts after it."
  echo "# Resumes the save file that win.txt writes by turn $sixth (its sixth SFlag)."
  echo "# Replay: tolvarin --headless --seed 1 --save-name walk --script tests/walkthrough/resume.txt"
  grep -v '^#' "$work/resume.txt"
} > tests/walkthrough/resume.txt
