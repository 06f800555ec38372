#!/usr/bin/env bash
# Builds the benchmarks optimised and runs them.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

build=build/bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DXVK_SANITIZE=OFF -DXVK_TESTS=OFF -DXVK_BENCH=ON
cmake --build "$build" -j "$(nproc)"
for b in "$build"/bench/*; do
  [ -x "$b" ] && [ -f "$b" ] && QT_QPA_PLATFORM=offscreen "$b" "$@"
done
