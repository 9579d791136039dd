#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the demo need.
# Runs as root (or through sudo when it is there); does nothing when all are present.
set -euo pipefail

packages=(cmake g++ make pkg-config ccache libcairo2-dev libgtk-3-dev fonts-liberation2 fonts-dejavu-core
          libpng-dev libgtest-dev libbenchmark-dev xvfb xauth xdotool imagemagick poppler-utils ghostscript)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -ne 0 ] && as_root=(sudo)
"${as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq "${missing[@]}"
