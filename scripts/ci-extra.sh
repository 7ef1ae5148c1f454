#!/usr/bin/env bash
# The CI steps beyond the README's test command, run after scripts/test.sh (which
# leaves the Release build in build/): the fuzzers, the whole test suite under
# AddressSanitizer and UndefinedBehaviorSanitizer, a short soak, the determinism
# of the walkthrough across builds, an installed tree with its AppStream metadata,
# desktop entry and manual page, the Debian package, the shipped maps through
# the real Tiled, and the browser build with its tests in node and Chromium.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
step() { printf '\n=== %s (%d s so far)\n' "$1" "$SECONDS"; }
# Installs those of the named Debian packages that are missing.
need_packages() {
  local missing=() p sudo=""
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}

# --- Tools: clang and its fuzzer and sanitizer runtimes.
need_packages clang-14 libclang-rt-14-dev

# --- Fuzzing: each target for 60 s, all four at once.
step "fuzz build (clang, libFuzzer)"
CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Release -DTOLVARIN_FUZZ=ON \
  -DTOLVARIN_TESTS=OFF -DTOLVARIN_BENCHMARKS=OFF >/dev/null
cmake --build build-fuzz -j"$jobs" --target map_loader_fuzz save_loader_fuzz script_fuzz bitmap_fuzz >/dev/null

step "fuzzing, 60 s per target"
fuzz_seconds=${TOLVARIN_FUZZ_SECONDS:-60}
# Large allocations get their shadow cleared in place rather than mapped anew:
# the map loader's many page faults otherwise halve its speed.
export ASAN_OPTIONS=clear_shadow_mmap_threshold=1073741824
declare -A corpus=([map_loader]="fuzz/corpus/map data" [save_loader]="fuzz/corpus/save" [script]="fuzz/corpus/script"
  [bitmap]="fuzz/corpus/bitmap")
declare -A dict=([map_loader]=tolvarin [save_loader]=tolvarin [script]=script [bitmap]=bitmap)
# Two cores are enough: the map loader, the slowest, runs at full priority.
declare -A niceness=([map_loader]=0 [save_loader]=19 [script]=19 [bitmap]=19)
declare -A min_rate=([map_loader]=1000 [save_loader]=1000 [script]=1000 [bitmap]=1000)
pids=()
for t in map_loader save_loader script bitmap; do
  mkdir -p "$work/$t" "$work/$t-artifacts"
  # shellcheck disable=SC2086
  nice -n "${niceness[$t]}" build-fuzz/fuzz/${t}_fuzz -max_total_time="$fuzz_seconds" -timeout=10 \
    -rss_limit_mb=2048 -dict="fuzz/${dict[$t]}.dict" -artifact_prefix="$work/$t-artifacts/" -print_final_stats=1 \
    "$work/$t" ${corpus[$t]} >"$work/$t.log" 2>&1 &
  pids+=($!)
done
fuzz_failed=0
i=0
for t in map_loader save_loader script bitmap; do
  status=0
  wait "${pids[$i]}" || status=$?
  i=$((i + 1))
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$t.log")
  secs=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$work/$t.log")
  rate=$((${runs:-0} / ${secs:-1}))
  printf 'fuzz %-12s %9s runs in %3s s: %6d runs/s, exit %d\n' "$t" "${runs:-?}" "${secs:-?}" "$rate" "$status"
  if [ "$status" -ne 0 ] || [ -n "$(ls -A "$work/$t-artifacts")" ]; then
    echo "fuzz $t found a crash, hang or leak:" >&2
    tail -40 "$work/$t.log" >&2
    fuzz_failed=1
  elif [ "$rate" -lt "${min_rate[$t]}" ]; then
    echo "fuzz $t ran fewer than ${min_rate[$t]} runs per second" >&2
    fuzz_failed=1
  fi
done
unset ASAN_OPTIONS
[ "$fuzz_failed" -eq 0 ]

# --- The whole test suite under the sanitizers, with the Release build's data.
step "sanitizer build (g++, -fsanitize=address,undefined)"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE=-O1 -DTOLVARIN_SANITIZE=ON \
  -DTOLVARIN_BENCHMARKS=OFF -DTOLVARIN_WERROR=ON >/dev/null
cmake --build build-asan -j"$jobs" --target tolvarin_tests tolvarin_front_tests tolvarin_gtk_tests tolvarin-soak map_loader_replay save_loader_replay \
  script_replay bitmap_replay >/dev/null
step "test suite under the sanitizers"
start=$SECONDS
# The route tool replaying the whole walkthrough to compare scripts is a check of
# the committed file, not of memory safety; the Release run makes it, and under the
# sanitizers it alone would take minutes. The walkthrough itself still runs here.
# The same holds for the music's levels and loops, rendered through FluidSynth
# and Vorbis again and again: a check of the rendered pieces, each minutes of CPU
# under the sanitizers; the mixer's own tests still run here.
(cd build-asan && ctest --output-on-failure -j"$jobs" \
  -E 'Walkthrough.IsWhatTheRouteToolMakesOfTheRoute|ShippedPieceTest|PieceLevelTest|WebMusic|ShippedMusic[.]')
echo "sanitizer test suite: $((SECONDS - start)) s"

# --- Soak: ten seeds of random play, invariants checked after every turn; from a
# new game, then from the walkthrough's first arrival on each map it reaches (every
# area), where a new game's play never gets to. About 45 s on two cores.
step "soak, 10 seeds x 20000 turns, under the sanitizers"
build-asan/tests/soak/tolvarin-soak --data build/data --seed 1 --seeds 10 --turns 20000 \
  --script-out "$work/soak-failure.txt"
step "soak from the walkthrough's starts, 10 seeds x 10000 turns each, under the sanitizers"
build-asan/tests/soak/tolvarin-soak --data build/data --seed 1 --seeds 10 --turns 10000 \
  --walkthrough tests/walkthrough/win.txt --script-out "$work/soak-walk-failure.txt"

# --- Determinism: the walkthrough ends in the same state in every build.
step "determinism of the walkthrough (Release, Debug, sanitizers)"
walkthrough=tests/walkthrough/win.txt
if [ ! -f "$walkthrough" ]; then
  echo "skipped: $walkthrough does not exist yet (scripts/make-walkthrough.sh makes it)"
else
  cmake -S . -B build-debug -DCMAKE_BUILD_TYPE=Debug -DTOLVARIN_TESTS=OFF -DTOLVARIN_BENCHMARKS=OFF >/dev/null
  cmake --build build-debug -j"$jobs" --target tolvarin >/dev/null
  for b in build build-debug build-asan; do
    mkdir -p "$work/det-$b"
    "$b/tolvarin" --headless --seed 1 --save-name '*walk' --data build/data --save-dir "$work/det-$b" \
      --script "$walkthrough" --dump "$work/det-$b/end.json"
  done
  for b in build-debug build-asan; do
    if ! cmp -s "$work/det-build/end.json" "$work/det-$b/end.json" || ! diff -r -q "$work/det-build" "$work/det-$b"; then
      echo "the walkthrough ends differently in $b than in the Release build" >&2
      diff <(tr ',' '\n' <"$work/det-build/end.json") <(tr ',' '\n' <"$work/det-$b/end.json") | head -20 >&2
      exit 1
    fi
  done
  echo "the walkthrough's final state and save are identical in all three builds"
fi

# --- Installed tree: the game finds its data beside games/ and saves in the XDG folder.
step "install"
prefix="$work/prefix"
app_id=io.github.tolvarin.Tolvarin
cmake --install build --prefix "$prefix" >/dev/null
for f in games/tolvarin share/applications/$app_id.desktop share/icons/hicolor/64x64/apps/tolvarin.png \
  share/games/tolvarin/tileset.bmp share/games/tolvarin/fanfare.mid share/man/man6/tolvarin.6.gz \
  share/metainfo/$app_id.metainfo.xml; do
  [ -f "$prefix/$f" ] || { echo "not installed: $f" >&2; exit 1; }
done
[ "$(ls "$prefix"/share/games/tolvarin/*.tvm | wc -l)" -eq "$(ls build/data/*.tvm | wc -l)" ]
grep -q '^Exec=tolvarin$' "$prefix/share/applications/$app_id.desktop"
mkdir -p "$work/xdg" "$work/home"
# A save on map 9: more lines than any world has Marks (the rest become items).
{
  for _ in $(seq 600); do printf '/\r\n'; done
  printf '0000100\r\n0000000\r\n62\r\n11\r\n009\r\n'
} >"$work/installed.tvs"
mkdir -p "$work/xdg/tolvarin" && cp "$work/installed.tvs" "$work/xdg/tolvarin/installed.tvs"
(cd / && HOME="$work/home" XDG_DATA_HOME="$work/xdg" "$prefix/games/tolvarin" --headless --turns 3 \
  --save installed --dump "$work/installed.json")
# Resumed from the save in the XDG folder: the run is on the saved map, not map 0.
grep -Eq '"SaveName": *"installed"' "$work/installed.json"
saved_map=$(tail -1 "$work/installed.tvs" | tr -d '\r' | sed 's/^0*//')
grep -Eq "\"CurMap\": *${saved_map:-0}," "$work/installed.json"
[ -z "$(find "$prefix/share/games/tolvarin" -name '*.tvs')" ]
echo "installed: $prefix/games/tolvarin found its data and resumed the save in \$XDG_DATA_HOME/tolvarin"

# --- The Debian package: lintian clean, and the game runs from the unpacked tree.
step "Debian package"
# dpkg-shlibdeps (dpkg-dev) and file are what CPack finds the libraries with.
need_packages lintian dpkg-dev file
rm -f build/tolvarin_*.deb
cmake --build build --target package >/dev/null
deb=$(ls build/tolvarin_*.deb)
lintian --info --fail-on error,warning "$deb"
echo "lintian: no errors, no warnings in $deb"
root="$work/deb-root"
dpkg-deb -x "$deb" "$root"
for f in usr/games/tolvarin usr/share/doc/tolvarin/copyright usr/share/doc/tolvarin/changelog.Debian.gz \
  usr/share/man/man6/tolvarin.6.gz usr/share/metainfo/$app_id.metainfo.xml usr/share/games/tolvarin/tileset.bmp; do
  [ -f "$root/$f" ] || { echo "not in the package: $f" >&2; exit 1; }
done
mkdir -p "$work/deb-home"
# No --data: the game finds the package's data beside its own folder.
(cd / && HOME="$work/deb-home" XDG_DATA_HOME="$work/deb-xdg" "$root/usr/games/tolvarin" --headless --seed 1 \
  --turns 60 --save packaged --dump "$work/deb.json")
grep -Eq '"SaveName": *"packaged"' "$work/deb.json"
[ -f "$work/deb-xdg/tolvarin/packaged.tvs" ] && [ -z "$(find "$root/usr/share/games/tolvarin" -name '*.tvs')" ]
# The soundfont is only recommended: without one the window plays on, silently.
(cd / && HOME="$work/deb-home" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_SOUNDFONTS="$work/none.sf2" \
  "$root/usr/games/tolvarin" --windowed --no-save --turns 60)
# And it was the package's data: without it the game refuses to start.
mv "$root/usr/share/games/tolvarin" "$root/usr/share/games/away"
if (cd / && HOME="$work/deb-home" "$root/usr/games/tolvarin" --headless --turns 1 --no-save 2>/dev/null); then
  echo "the unpacked game started without its data folder" >&2
  exit 1
fi
echo "packaged: $root/usr/games/tolvarin found its data in usr/share/games/tolvarin and saved in \$XDG_DATA_HOME"

# --- What a software centre and man read: the AppStream metadata (with the desktop
# entry it launches, as installed), the desktop entry and the manual page.
step "AppStream, desktop entry, manual page"
need_packages appstream desktop-file-utils man-db
appstreamcli validate --no-net "packaging/$app_id.metainfo.xml"
appstreamcli validate-tree --no-net "$prefix"
desktop-file-validate "packaging/$app_id.desktop"
# groff's warnings (-ww) go to standard error; a clean page has none.
man_warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings=w -l packaging/tolvarin.6 2>&1 >/dev/null)
[ -z "$man_warnings" ] || { echo "$man_warnings" >&2; exit 1; }
lexgrog packaging/tolvarin.6

# --- Tiled: every shipped map through the real Tiled's export and back, drawn by it.
step "maps through Tiled (tiled --export-map, tmxrasterizer, offscreen)"
need_packages tiled
PYTHONDONTWRITEBYTECODE=1 python3 tests/tiled/through_real_tiled.py data build/data/tileset.bmp

# --- The browser build (emscripten; the libraries from the cache outside the clone,
# built on the first run) and its tests: the walkthrough under node, the page in
# headless Chromium against the native shots, the start page and the saves.
step "browser build"
# The data and the music from the Release build above.
TOLVARIN_WEB_HOST_BUILD=build scripts/web.sh --build
step "browser tests"
scripts/web-tests.sh

step "done"
