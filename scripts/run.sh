#!/usr/bin/env bash
# Builds the optimised program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DXVK_SANITIZE=OFF -DXVK_TESTS=OFF -DXVK_BENCH=OFF
cmake --build "$build" -j "$(nproc)"
exec "$build/xvk" "$@"
