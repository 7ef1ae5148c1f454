#!/usr/bin/env bash
# Sets everything up, builds with warnings as errors and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/check-format.sh
scripts/check-layers.sh
# Every file's copyright and licence is recorded (.reuse/dep5, LICENSES/).
reuse lint
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DTOLVARIN_WERROR=ON
cmake --build build -j"$(nproc)"
scripts/check-links.sh build
(cd build && ctest --output-on-failure -j"$(nproc)")
# Every shipped map keeps the rules of the world, the density and filler rules
# included. The density report is kept in build/world-density.txt.
strict=0-104
if ! build/tools/world_check/tolvarin-check-world build/data --strict "$strict" >build/world-density.txt; then
  grep -v '^density:' build/world-density.txt
  exit 1
fi
scripts/check-map-scripts.sh
