#!/usr/bin/env bash
# Installs what is missing, builds the game with its tests, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh test
# The benchmarks are no tests: CI builds them after the tests have run.
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMYACHEBOY_BENCH=OFF >/dev/null
cmake --build build-test
# Everything the tests need is installed above: a test that skips fails the run. The tests without
# a display of their own run two at a time; the end-to-end ones, each with its X server or
# compositor and a person's key presses, one after another.
export MYACHEBOY_SKIPS_FAIL=1
status=0
ctest --test-dir build-test --output-on-failure --label-exclude e2e --parallel 2 || status=1
ctest --test-dir build-test --output-on-failure --label-regex e2e || status=1
exit $status
