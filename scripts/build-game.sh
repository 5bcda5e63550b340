#!/usr/bin/env bash
# Installs what is missing and builds the game alone, optimised, in build/: what the play command
# starts and what the install rules and the Debian package take.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh build
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DMYACHEBOY_TESTS=OFF -DMYACHEBOY_BENCH=OFF >/dev/null
cmake --build build --target myacheboy
