#!/usr/bin/env bash
# Runs one Qt Test program for CTest. Qt Test counts a QSKIP as a pass; here a run that skipped
# anything and failed nothing ends with 77, which CTest shows as "Skipped" (SKIP_RETURN_CODE). With
# MYACHEBOY_SKIPS_FAIL=1 (the test command sets it: it installs everything the tests need) a skip
# is a failure instead. A failure or a crash stays what it was.
set -uo pipefail

output=$(mktemp)
trap 'rm -f "$output"' EXIT
"$@" 2>&1 | tee "$output"
status=${PIPESTATUS[0]}
if [ "$status" -gt 128 ]; then
    trap - EXIT
    rm -f "$output"
    kill -s $((status - 128)) $$
fi
[ "$status" -ne 0 ] && exit "$status"

if grep -Eq '^Totals: .*, [1-9][0-9]* skipped,' "$output"; then
    if [ "${MYACHEBOY_SKIPS_FAIL:-0}" = 1 ]; then
        echo "run-test.sh: a test was skipped, but this run installs everything the tests need" >&2
        exit 1
    fi
    exit 77
fi
exit 0
