#!/usr/bin/env bash
# Every map is made by the area script beside it: runs each script of
# tools/world/maps/ on a copy of the tree and fails when the maps it writes differ
# from the shipped ones (a map edited by hand would be lost on the next run).
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tools/world"
cp -r data "$work/data"
cp -r tools/world/maps "$work/tools/world/maps"
scripts=$(grep -l "__main__" "$work"/tools/world/maps/*.py)
# The scripts write only their own area's maps, so they can run side by side.
if ! printf '%s\n' $scripts | xargs -P "$(nproc)" -I{} sh -c 'python3 "{}" >"{}.log" 2>&1 || { echo "map script failed: $(basename "{}")"; cat "{}.log"; exit 1; }'; then
  exit 1
fi
if ! diff -rq data "$work/data" >"$work/diff.txt"; then
  echo "These maps differ from what their area scripts make of them:"
  sed -e "s|^Files \([^ ]*\) and .*|  \1|" -e "s|$work/|made: |g" "$work/diff.txt"
  exit 1
fi
echo "map scripts: all $(printf '%s\n' $scripts | wc -l) area scripts make the shipped maps"
