#!/usr/bin/env bash
# Installs what is missing, builds the game with its tests, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
# The benchmarks are no tests: CI builds them after the tests have run.
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMYACHEBOY_BENCH=OFF >/dev/null
cmake --build build-test
# Everything the tests need is installed above: a test that skips fails the run.
MYACHEBOY_SKIPS_FAIL=1 ctest --test-dir build-test --output-on-failure
