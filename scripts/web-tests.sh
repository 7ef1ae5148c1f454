#!/usr/bin/env bash
# The browser build's tests, on an existing native build (build/) and browser
# build (build-web/, from scripts/web.sh --build):
#  1. the whole walkthrough played by the WebAssembly program under node ends in
#     the same dump and the same save folder, byte for byte, as the native one;
#  2. headless Chromium plays the start of the walkthrough on the page, served
#     from 127.0.0.1, driven by a headless script (?script=), and every canvas
#     kept by the script's shot lines equals the native headless shot of that
#     turn, pixel for pixel, once in each look (classic and shaped);
#  3. the start page's rules and messages, and save files brought in, kept in
#     the browser across a reload, played from and downloaded; its look switch,
#     on by default, and a new game drawn in the look it says;
#  4. the walkthrough played on the page to its first SFlag, the save kept in
#     IndexedDB, the page loaded anew and the game resumed from the start page:
#     the browser's save and the resumed canvas are the native ones;
#  5. the sound: the music held until the first key press, then playing, and
#     the beep;
#  6. the saves when things go wrong: broken save files brought in refused with
#     the game's own message and the browser's save kept byte for byte, storage
#     that cannot be read or written said on the page, and "Download save"
#     before any save, after which (and after a click on the picture) the
#     keyboard still walks the player.
# With --figures it then measures the page in real time (web/probe.mjs): the
# first frame, the frames a second and the CPU share of all Chromium's processes.
# Usage: scripts/web-tests.sh [--figures] [native build folder] [browser build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
figures=false
if [ "${1:-}" = --figures ]; then
  figures=true
  shift
fi
native=$(realpath "${1:-build}")
web=$(realpath "${2:-build-web}")

fail() {
  echo "web-tests: FAILED: $*" >&2
  exit 1
}

for f in "$native/tolvarin" "$native/data" "$web/node/tolvarin-node.js" "$web/index.html" \
  "$web/page.js" "$web/script_hooks.js" "$web/tolvarin.js" "$web/tolvarin.wasm" "$web/tolvarin.data"; do
  [ -e "$f" ] || fail "$f is missing (build with cmake into $native and with scripts/web.sh --build)"
done
for tool in node chromium python3; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/web.sh installs it)"
done

work=$(mktemp -d)
pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  # TOLVARIN_WEB_TESTS_KEEP=1 keeps the shots, canvases and logs to look at.
  if [ -n "${TOLVARIN_WEB_TESTS_KEEP:-}" ]; then
    echo "web-tests: kept $work"
    return 0
  fi
  # Chromium's helper processes outlive its main one for a moment and may still
  # write to its profile: the folder goes once they are done.
  for _ in $(seq 50); do
    rm -rf "$work" 2>/dev/null && return 0
    sleep 0.1
  done
  echo "web-tests: could not remove $work" >&2
}
trap cleanup EXIT

seconds_since() {
  python3 -c "import sys, time; print(f'{time.time() - float(sys.argv[1]):.1f}')" "$1"
}
now() { python3 -c 'import time; print(time.time())'; }

# 1. The walkthrough, natively and under node.
walk=(--headless --seed 1 --save-name '*walk' --data "$native/data" --script "$root/tests/walkthrough/win.txt")
start=$(now)
"$native/tolvarin" "${walk[@]}" --dump "$work/native.json" --save-dir "$work/native-saves" ||
  fail "the native walkthrough stopped with status $?"
native_s=$(seconds_since "$start")
start=$(now)
node "$web/node/tolvarin-node.js" "${walk[@]}" --dump "$work/node.json" --save-dir "$work/node-saves" \
  >"$work/node.log" 2>&1 || {
  cut -c1-300 "$work/node.log" | tail -5 >&2
  fail "the walkthrough under node stopped with status $?"
}
node_s=$(seconds_since "$start")
cmp -s "$work/native.json" "$work/node.json" ||
  fail "the walkthrough's dump under node differs from the native one: diff $work/native.json $work/node.json" \
    "$(diff "$work/native.json" "$work/node.json" | head -20)"
diff -r "$work/native-saves" "$work/node-saves" >&2 || fail "the save folder under node differs from the native one"
[ -n "$(ls "$work/native-saves")" ] || fail "the walkthrough saved nothing"
echo "web-tests: the walkthrough under node: the same dump and saves ($(ls "$work/native-saves" | tr '\n' ' ')); native ${native_s} s, node ${node_s} s"

# 2. The page, driven by the start of the walkthrough: the player walks the
# first screen, with the view following, and crosses to the next at turn 3842.
page=$work/page
mkdir -p "$page"
shot_turns=(1 300 1000 3841 3842 3850)
{
  # The recording's header starts the page's game and the native one alike.
  printf '# tolvarin recording\n# seed 1\n# save-name\n'
  {
    grep -v '^#' tests/walkthrough/win.txt | awk -v last="${shot_turns[-1]}" '$1 <= last'
    for t in "${shot_turns[@]}"; do printf '%d shot t%04d.bmp\n' "$t" "$t"; done
  } | sort -n -s -k1,1
} >"$page/walk.txt"
# The same frames in either look: the native shots of each (--look), and the
# page's canvases played with ?look= the same.
looks=(classic shaped)
for look in "${looks[@]}"; do
  mkdir -p "$page/native-$look"
  (cd "$page/native-$look" && "$native/tolvarin" --headless --look "$look" --data "$native/data" \
    --script "$page/walk.txt") || fail "the native run of the page's script ($look) stopped with status $?"
done
# Else the shaped half would show nothing the classic half does not.
looks_differ=0
for t in "${shot_turns[@]}"; do
  name=$(printf 't%04d.bmp' "$t")
  cmp -s "$page/native-classic/$name" "$page/native-shaped/$name" || looks_differ=$((looks_differ + 1))
done
[ "$looks_differ" -gt 0 ] || fail "the native shots are the same in both looks: the shaped look draws nothing there"
for f in index.html page.js script_hooks.js tolvarin.js tolvarin.wasm tolvarin.data; do ln -s "$web/$f" "$page/$f"; done

python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$page" >"$work/http.log" 2>&1 &
pids+=($!)
chromium_pid_at=${#pids[@]}
chromium --headless --no-sandbox --disable-gpu --window-size=640,480 --user-data-dir="$work/chromium" \
  --remote-debugging-port=0 --remote-debugging-address=127.0.0.1 about:blank >"$work/chromium.log" 2>&1 &
pids+=($!)
http_port="" devtools_port=""
for _ in $(seq 300); do
  [ -z "$http_port" ] && http_port=$(sed -n 's/^Serving HTTP on .* port \([0-9]*\).*/\1/p' "$work/http.log")
  [ -z "$devtools_port" ] && [ -f "$work/chromium/DevToolsActivePort" ] &&
    devtools_port=$(head -1 "$work/chromium/DevToolsActivePort")
  [ -n "$http_port" ] && [ -n "$devtools_port" ] && break
  sleep 0.1
done
[ -n "$http_port" ] || fail "the web server did not start: $(cat "$work/http.log")"
[ -n "$devtools_port" ] || fail "headless Chromium did not start: $(tail -5 "$work/chromium.log")"

for look in "${looks[@]}"; do
  start=$(now)
  node --experimental-websocket web/drive_script.mjs "$devtools_port" \
    "http://127.0.0.1:$http_port/?script=walk.txt&look=$look" "$page/kept-$look" >"$work/drive-$look.log" 2>&1 || {
    cat "$work/drive-$look.log" >&2
    fail "the page did not play its script to the end without errors ($look)"
  }
  page_s=$(seconds_since "$start")
  for t in "${shot_turns[@]}"; do
    name=$(printf 't%04d.bmp' "$t")
    [ -f "$page/kept-$look/$name.rgba" ] || fail "the page kept no canvas at turn $t ($look)"
    result=$(web/compare_shot.py "$page/kept-$look/$name.rgba" "$page/native-$look/$name") ||
      fail "the page's canvas at turn $t is not the native shot ($look): $result"
  done
  echo "web-tests: the page's canvases at turns ${shot_turns[*]} equal the native shots in the $look look ($looks_differ of ${#shot_turns[@]} differ between the looks); the page played ${shot_turns[-1]} turns in ${page_s} s"
done

# 3. The start page's rules and messages, and save files brought in, kept across
# a reload, played from and downloaded (the walkthrough's own save from step 1).
# A new game started there draws the look of the page's switch: its frame K is
# the native shot of that look after K turns (the start stands still without keys).
mkdir -p "$work/start-page" "$work/look-shots"
new_game_frame=120
printf '%d shot %s\n' "$new_game_frame" "$work/look-shots/shot.bmp" >"$work/look-shots/script.txt"
for look in "${looks[@]}"; do
  "$native/tolvarin" --headless --look "$look" --data "$native/data" --no-save --no-music --seed 3 \
    --turns "$new_game_frame" --script "$work/look-shots/script.txt" >/dev/null ||
    fail "the native new game ($look) stopped with status $?"
  mv "$work/look-shots/shot.bmp" "$work/look-shots/$look.bmp"
done
cmp -s "$work/look-shots/classic.bmp" "$work/look-shots/shaped.bmp" &&
  fail "a new game's first screen is the same in both looks: the look switch could not be seen"
node --experimental-websocket web/start_page_test.mjs "$devtools_port" \
  "http://127.0.0.1:$http_port/?seed=3&shot=$new_game_frame" "$work/native-saves/walk.tvs" "$work/start-page" \
  "$work/look-shots" >"$work/start-page.log" 2>&1 || {
  cat "$work/start-page.log" >&2
  fail "the start page test failed"
}
echo "web-tests: the start page and its saves: $(grep -c '^ok' "$work/start-page.log") checks passed"

# 4. The walkthrough to its first SFlag on the page, saved there by the game;
# then the page anew, the save chosen on the start page and the game resumed.
flag_turns=8450
{
  printf '# tolvarin recording\n# seed 1\n# save-name *flag\n'
  grep -v '^#' tests/walkthrough/win.txt | awk -v last="$flag_turns" '$1 <= last'
  # The script's end is the run's end, some turns after the SFlag.
  printf '%d shot end.bmp\n' "$flag_turns"
} >"$page/flag.txt"
mkdir -p "$work/flag-native" "$work/flag-resume" "$work/flag-page"
# From its own folder: the script's last shot is written where the run stands.
(cd "$work/flag-native" && "$native/tolvarin" --headless --data "$native/data" --script "$page/flag.txt" \
  --save-dir "$work/flag-native" >/dev/null) || fail "the native run to the first SFlag stopped with status $?"
[ -f "$work/flag-native/flag.tvs" ] || fail "the walkthrough's first $flag_turns turns took no SFlag"
cp "$work/flag-native/flag.tvs" "$work/flag-resume/"
resume_frame=60
printf '%d shot resumed.bmp\n' "$resume_frame" >"$work/resume.txt"
# The page resumes it from its start page, shaped by default.
(cd "$work/flag-page" && "$native/tolvarin" --headless --look shaped --data "$native/data" --seed 1 --save-name flag \
  --save-dir "$work/flag-resume" --script "$work/resume.txt") ||
  fail "the native game resumed from the SFlag stopped with status $?"
node --experimental-websocket web/saved_flag_test.mjs "$devtools_port" "http://127.0.0.1:$http_port/" flag.txt \
  flag 1 "$resume_frame" "$work/flag-native/flag.tvs" "$work/flag-page" >"$work/flag.log" 2>&1 || {
  cat "$work/flag.log" >&2
  fail "the game saved at an SFlag in the page did not come back after a reload"
}
result=$(web/compare_shot.py "$work/flag-page/resumed.rgba" "$work/flag-page/resumed.bmp") ||
  fail "the game resumed in the page is not the native game resumed from the same save: $result"
echo "web-tests: saved at the first SFlag in the page, kept across a reload, resumed as natively"

# 5. Sound: a new game's music, held until the first key press as the browser
# wants, then flowing out of SDL's audio; the beep on top.
node --experimental-websocket web/audio_probe.mjs "$devtools_port" "http://127.0.0.1:$http_port/" \
  >"$work/audio.json" 2>"$work/audio.log" || {
  cat "$work/audio.log" >&2
  fail "the sound probe stopped"
}
python3 - "$work/audio.json" <<'CHECK' || fail "the page's sound is not as it should be: $(cat "$work/audio.json")"
import json, sys
probe = json.load(open(sys.argv[1]))
after, beep = probe["afterKey"], probe["duringBeep"]
assert after["playing"] & 1, "no music after the key press"
assert after["context"] == "running" and after["buffers"] > 0, "the audio context does not run"
assert after["rmsDb"] is not None and after["rmsDb"] > -60, "the music is silent"
assert beep["playing"] & 16, "the beep does not play"
CHECK
echo "web-tests: the music plays after the first key press ($(python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))["afterKey"]["rmsDb"])' "$work/audio.json") dBFS), and the beep"

# 6. The saves when things go wrong. Broken copies of a good save, each with the
# native game's own message for it: the page must say the same of its file.
faults=$work/save-faults
mkdir -p "$faults/cases"
cp "$work/native-saves/walk.tvs" "$faults/keep.tvs"
cp "$work/flag-native/flag.tvs" "$faults/other.tvs"
python3 - "$faults" "$native/tolvarin" "$native/data" <<'CASES' || fail "the broken saves could not be made"
import os, subprocess, sys
root, game, data = sys.argv[1:]
lines = open(os.path.join(root, "keep.tvs"), "rb").read().split(b"\r\n")[:-1]
def changed(at, text):
    copy = list(lines)
    copy[at] = text
    return b"".join(line + b"\r\n" for line in copy)
cases = {
    "short": b"not a save\r\n",
    "map-out-of-range": changed(-1, b"999"),
    "column-out-of-range": changed(-3, b"-1"),
}
for name, text in cases.items():
    folder = os.path.join(root, "cases", name)
    os.makedirs(folder)
    file = os.path.join(folder, "keep.tvs")
    open(file, "wb").write(text)
    run = subprocess.run([game, "--headless", "--data", data, "--no-music", "--save-name", "keep",
                          "--save-dir", folder, "--turns", "1"], capture_output=True, text=True)
    said = run.stderr.strip().splitlines()[-1] if run.stderr.strip() else ""
    prefix = "tolvarin: " + file
    assert run.returncode != 0 and said.startswith(prefix), f"{name}: the native game said {said!r} ({run.returncode})"
    open(os.path.join(folder, "expected"), "w").write("keep.tvs" + said[len(prefix):] + "\n")
CASES
node --experimental-websocket web/save_faults_test.mjs "$devtools_port" "http://127.0.0.1:$http_port/?seed=3" \
  "$faults" >"$work/save-faults.log" 2>&1 || {
  cat "$work/save-faults.log" >&2
  fail "the saves' faults test failed"
}
echo "web-tests: the saves when things go wrong: $(grep -c '^ok' "$work/save-faults.log") checks passed"
echo "web-tests: passed"

if $figures; then
  # A new game from the keyboard, as a player starts it.
  node --experimental-websocket web/probe.mjs "$devtools_port" "http://127.0.0.1:$http_port/" "$work/probe-" \
    "${pids[$chromium_pid_at]}"
fi
