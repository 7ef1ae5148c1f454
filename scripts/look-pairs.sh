#!/usr/bin/env bash
# Makes the look pairs: one screen of each area, drawn in the classic and in the
# shaped look, as docs/screenshots/areas/NN-AREA-classic.png and -shaped.png.
# The screens are those the walkthrough (tests/walkthrough/win.txt) shows at the
# turns below; each run plays it headless, once per look, and checks that the
# player stands in the area named at every shot, so a remade walkthrough that
# moves the route says which turn to choose anew.
#   scripts/look-pairs.sh                 every pair, into docs/screenshots/areas/
#   scripts/look-pairs.sh lake=80100 ...  only these, at these turns (to try screens)
# BUILD=dir picks another build (default build/), OUT=dir another folder.
# Needs python3 and ImageMagick's convert, installed here when missing (not by
# scripts/install-deps.sh: only this script needs it).
set -euo pipefail
cd "$(dirname "$0")/.."
export LC_ALL=C
build=${BUILD:-build}
out=${OUT:-docs/screenshots/areas}

# name, first and last map of the area, the turn of the shot.
areas=(
  "01-plains 0 1 2100"
  "02-jusk 2 9 29400"
  "03-grier 10 17 34500"
  "04-mines 18 21 54900"
  "05-noja 22 31 60300"
  "06-lake 32 39 94200"
  "07-swamp 40 48 101400"
  "08-peaks 49 63 129000"
  "09-grassland 64 70 147600"
  "10-town 71 76 159000"
  "11-farms 77 82 177900"
  "12-towers 83 94 193500"
  "13-cavern 95 102 201900"
  "14-shrine 103 104 225300"
)

if [ $# -gt 0 ]; then
  # name=turn: the row whose name ends in name, at that turn.
  chosen=()
  for arg in "$@"; do
    want=${arg%%=*} turn=${arg#*=}
    [[ "$turn" =~ ^[1-9][0-9]*$ ]] || { echo "look-pairs: $arg: give name=turn, e.g. lake=94200" >&2; exit 2; }
    found=""
    for row in "${areas[@]}"; do
      read -r name first last _ <<<"$row"
      if [[ "$name" == *-"$want" ]]; then found="$name $first $last $turn"; fi
    done
    [ -n "$found" ] || { echo "look-pairs: no area named $want" >&2; exit 2; }
    chosen+=("$found")
  done
  areas=("${chosen[@]}")
fi

[ -x "$build/tolvarin" ] || { echo "look-pairs: no game in $build (build it first)" >&2; exit 1; }
if ! command -v convert >/dev/null; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends imagemagick
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
last_turn=0
{
  for row in "${areas[@]}"; do
    read -r name _ _ turn <<<"$row"
    echo "$turn shot $work/$name.bmp"
    echo "$turn dump $work/$name.json"
    if ((turn > last_turn)); then last_turn=$turn; fi
  done
  grep -v '^#' tests/walkthrough/win.txt | awk -v last="$last_turn" '$1 <= last'
} | sort -n -s -k1,1 >"$work/script.txt"

# The two looks play at once: the walkthrough takes about a minute with shots.
pids=()
for look in classic shaped; do
  mkdir -p "$work/$look" "$work/saves-$look"
  sed "s| shot $work/| shot $work/$look/|; s| dump $work/| dump $work/$look/|" "$work/script.txt" >"$work/$look.txt"
  "$build/tolvarin" --headless --seed 1 --save-name '*walk' --data "$build/data" \
    --save-dir "$work/saves-$look" --look "$look" --script "$work/$look.txt" &
  pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid"; done

mkdir -p "$out"
for look in classic shaped; do
  for row in "${areas[@]}"; do
    read -r name first last turn <<<"$row"
    map=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["CurMap"])' "$work/$look/$name.json")
    if ((map < first || map > last)); then
      echo "look-pairs: at turn $turn the player is on map $map, outside ${name#*-} ($first to $last)" >&2
      exit 1
    fi
    # At most 256 colours, not dithered: a shaped frame holds a few more (shades
    # of the edge pictures), which would double the file for no visible change.
    convert "$work/$look/$name.bmp" +dither -colors 256 -strip "PNG8:$out/$name-$look.png"
    echo "look-pairs: $out/$name-$look.png (turn $turn, map $map)"
  done
done
