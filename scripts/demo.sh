#!/usr/bin/env bash
# The main job: builds everything in release mode and draws the example picture.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DQUORL_BUILD_TESTS=OFF >/dev/null
cmake --build build-release -j"$(nproc)"
mkdir -p gallery
./build-release/examples/layout_png gallery/layout.png
