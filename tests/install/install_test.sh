#!/usr/bin/env bash
# Installs the toolkit into a scratch prefix, then builds a program against it
# twice, through the CMake package and through pkg-config, and runs both.
set -euo pipefail
build_dir=$1
source_dir=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build_dir" --prefix "$work/prefix" >/dev/null

cmake -S "$source_dir/consumer" -B "$work/cmake-build" -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build "$work/cmake-build" >/dev/null
"$work/cmake-build/consumer" "$work/cmake.png"

export PKG_CONFIG_PATH="$work/prefix/lib/pkgconfig:$work/prefix/lib/x86_64-linux-gnu/pkgconfig"
# shellcheck disable=SC2046
g++ -std=c++20 "$source_dir/consumer/main.cpp" -o "$work/pkg-consumer" $(pkg-config --cflags --libs --static quorl)
"$work/pkg-consumer" "$work/pkg.png"
cmp "$work/cmake.png" "$work/pkg.png"
echo "1 passed, 0 failed"
