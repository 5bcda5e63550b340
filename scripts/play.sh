#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh build
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DMYACHEBOY_TESTS=OFF -DMYACHEBOY_BENCH=OFF >/dev/null
cmake --build build --target myacheboy
exec build/app/myacheboy
