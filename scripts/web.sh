#!/usr/bin/env bash
# Builds the game for a web browser and serves it on 127.0.0.1.
# Everything comes from Debian: emscripten, and the sources of SDL2, SDL2_mixer,
# freetype and SDL2_ttf, built once with emscripten into a cache outside the
# clone (emscripten's own ports download their sources and fail offline).
# Usage: scripts/web.sh [--build | --deps] [--port N]
#   --build  stop after building into build-web/
#   --deps   stop after building the libraries into the cache
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

stop_after=serve
port=8619
while [ $# -gt 0 ]; do
  case $1 in
    --build) stop_after=build ;;
    --deps) stop_after=deps ;;
    --port) port=$2; shift ;;
    *) echo "web.sh: unknown argument $1" >&2; exit 2 ;;
  esac
  shift
done

# Debian's emscripten finds its node modules only through NODE_PATH.
export NODE_PATH=/usr/share/nodejs
jobs=$(nproc)
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi

install_packages() {
  local packages=(emscripten nodejs chromium dpkg-dev cmake make python3)
  local missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}

# apt-get source needs deb-src entries; Debian's images ship only deb ones.
ensure_source_entries() {
  if grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    return
  fi
  $sudo tee /etc/apt/sources.list.d/tolvarin-web-src.sources >/dev/null <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  $sudo apt-get update
}

# The newest version of a source package that apt knows.
source_version() {
  apt-cache showsrc "$1" | sed -n 's/^Version: //p' | sort -V | tail -1
}

emscripten_version=$( (emcc --version 2>/dev/null || true) | sed -n '1s/.* \([0-9][0-9.]*\) .*/\1/p')
cache=${TOLVARIN_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tolvarin-web}

# Fetches and builds one source package into $cache/<name>-<version>/prefix,
# unless a finished build of that version is there. Its log stays beside it.
build_library() {
  local name=$1 version=$2
  shift 2
  local dir=$cache/emscripten-$emscripten_version/$name-$version
  if [ -f "$dir/done" ]; then
    echo "web.sh: $name $version is in the cache"
    return
  fi
  rm -rf "$dir"
  mkdir -p "$dir/download"
  local log=$dir/build.log
  echo "web.sh: building $name $version (log: $log)"
  local start=$SECONDS
  {
    (cd "$dir/download" && apt-get source --download-only "$name=$version")
    dpkg-source -x "$dir"/download/*.dsc "$dir/src"
    emcmake cmake -S "$dir/src" -B "$dir/build" -DCMAKE_BUILD_TYPE=Release \
      -DCMAKE_INSTALL_PREFIX="$dir/prefix" -DBUILD_SHARED_LIBS=OFF \
      -DCMAKE_PREFIX_PATH="$prefixes" -DCMAKE_FIND_ROOT_PATH="$prefixes" "$@"
    cmake --build "$dir/build" -j"$jobs"
    cmake --install "$dir/build"
  } >"$log" 2>&1 || {
    echo "web.sh: building $name failed; the end of $log:" >&2
    tail -30 "$log" >&2
    return 1
  }
  echo "$((SECONDS - start))" >"$dir/seconds"
  touch "$dir/done"
  echo "web.sh: built $name in $((SECONDS - start)) s"
}

prefix_of() {
  echo "$cache/emscripten-$emscripten_version/$1-$(source_version "$1")/prefix"
}

build_libraries() {
  local sdl freetype mixer ttf
  sdl=$(source_version libsdl2)
  freetype=$(source_version freetype)
  mixer=$(source_version libsdl2-mixer)
  ttf=$(source_version libsdl2-ttf)
  prefixes=""
  # SDL2 and freetype need nothing of each other: build them side by side.
  build_library libsdl2 "$sdl" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF &
  local sdl_job=$!
  build_library freetype "$freetype" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON &
  local freetype_job=$!
  local status=0
  wait "$sdl_job" || status=1
  wait "$freetype_job" || status=1
  [ $status -eq 0 ] || return 1
  prefixes="$(prefix_of libsdl2);$(prefix_of freetype)"
  # The mixer with its own OGG decoder only: no FluidSynth, no other codecs.
  build_library libsdl2-mixer "$mixer" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF \
    -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_WAVPACK=OFF &
  local mixer_job=$!
  build_library libsdl2-ttf "$ttf" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF \
    -DSDL2TTF_HARFBUZZ=OFF &
  local ttf_job=$!
  wait "$mixer_job" || status=1
  wait "$ttf_job" || status=1
  return $status
}

install_packages
ensure_source_entries
emscripten_version=$(emcc --version | sed -n '1s/.* \([0-9][0-9.]*\) .*/\1/p')
build_libraries
[ "$stop_after" = deps ] && exit 0

# The data as the desktop game has it (maps, pictures, sounds), made by the
# native tools in a build of their own, and the music rendered to Ogg Vorbis
# (the page has no synthesiser) into build-web/host/web-music.
# TOLVARIN_WEB_HOST_BUILD names a native build to make them in instead (CI's
# Release build, which has them already).
host=${TOLVARIN_WEB_HOST_BUILD:-build-web/host}
host=$(realpath -m "$host")
build_data() {
  scripts/install-deps.sh
  [ -f "$host/CMakeCache.txt" ] ||
    cmake -S . -B "$host" -DCMAKE_BUILD_TYPE=Release -DTOLVARIN_TESTS=OFF -DTOLVARIN_BENCHMARKS=OFF >/dev/null
  cmake --build "$host" -j"$jobs" --target tolvarin_maps tolvarin_pictures tolvarin_audio_files \
    tolvarin_starter_world tolvarin_web_music_files
}

build_game() {
  local prefixes_list
  prefixes_list="$(prefix_of libsdl2);$(prefix_of freetype);$(prefix_of libsdl2-mixer);$(prefix_of libsdl2-ttf)"
  emcmake cmake -S . -B build-web/wasm -DCMAKE_BUILD_TYPE=Release -DTOLVARIN_HARDENING=OFF \
    -DCMAKE_PREFIX_PATH="$prefixes_list" -DCMAKE_FIND_ROOT_PATH="$prefixes_list" \
    -DTOLVARIN_WEB_DATA_DIR="$host/data" -DTOLVARIN_WEB_MUSIC_DIR="$host/web-music" >/dev/null
  cmake --build build-web/wasm -j"$jobs" --target tolvarin_web tolvarin_node
  local f
  for f in index.html page.js script_hooks.js tolvarin.js tolvarin.wasm tolvarin.data; do
    cp build-web/wasm/$f build-web/$f
  done
  # The headless program for node (scripts/web-tests.sh): not part of the page.
  mkdir -p build-web/node
  cp build-web/wasm/node/tolvarin-node.js build-web/wasm/node/tolvarin-node.wasm build-web/node/
  echo "web.sh: the page is in build-web/ ($(du -ch build-web/tolvarin.* build-web/index.html build-web/page.js build-web/script_hooks.js | tail -1 | cut -f1) in all)"
}

start=$SECONDS
build_data
build_game
echo "web.sh: data and game built in $((SECONDS - start)) s"
[ "$stop_after" = build ] && exit 0

echo "web.sh: serving the game at http://127.0.0.1:$port/ (Ctrl+C stops)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory build-web
