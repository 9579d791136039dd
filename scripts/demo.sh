#!/usr/bin/env bash
# The main job: builds the toolkit and the demo program in release mode, draws
# every demo scene into gallery/ and, on a desktop, opens the demo window.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DQUORL_BUILD_TESTS=OFF >/dev/null
cmake --build build-release -j"$(nproc)"

demo=./build-release/demo/quorl-demo
"$demo" --all gallery
echo "Open $(pwd)/gallery/index.html in a web browser to see every scene."

# The window is built with the GTK shell; it needs a display.
if [ -n "${DISPLAY:-}" ] && [ -d build-release/demo/shell ]; then
  echo "Opening the demo window; close it to finish."
  "$demo"
fi
