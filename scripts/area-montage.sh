#!/usr/bin/env bash
# Pictures of an area's maps as the player sees them, for judging their shape:
#   scripts/area-montage.sh FIRST LAST OUT_DIR [shaped|classic] [--screens]
# writes OUT_DIR/montage.png (every map of FIRST..LAST at a quarter size, labelled),
# OUT_DIR/map-N.png (each whole map at full size) and, with --screens,
# OUT_DIR/screens/map-N-COL-ROW.png (its nine 640 x 480 screens, block column and row
# from the top left). Needs a build (default build/; another with BUILD=dir) and
# ImageMagick (installed when missing).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 3 ]; then
  echo "usage: scripts/area-montage.sh FIRST LAST OUT_DIR [shaped|classic] [--screens]" >&2
  exit 2
fi
first=$1 last=$2 out=$3
look=shaped screens=false
for arg in "${@:4}"; do
  case $arg in
    shaped | classic) look=$arg ;;
    --screens) screens=true ;;
    *) echo "area-montage: unknown option $arg" >&2 && exit 2 ;;
  esac
done
build=${BUILD:-build}
if ! command -v montage >/dev/null; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends imagemagick >/dev/null
fi
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tiles=()
for ((m = first; m <= last; m++)); do
  "$build/tools/map_picture/tolvarin-map-picture" --data "$build/data" --look "$look" "$m" "$work/$m.bmp"
  convert "$work/$m.bmp" "$out/map-$m.png"
  tiles+=(-label "map $m" "$work/$m.bmp")
  if $screens; then
    mkdir -p "$out/screens"
    for row in 0 1 2; do
      for col in 0 1 2; do
        convert "$work/$m.bmp" -crop "640x480+$((col * 640))+$((row * 480))" +repage \
          "$out/screens/map-$m-$col-$row.png"
      done
    done
  fi
done
montage "${tiles[@]}" -geometry 480x360+4+4 -tile 4x -background '#202020' -fill white -pointsize 18 \
  "$out/montage.png"
echo "area-montage: maps $first-$last in $out"
