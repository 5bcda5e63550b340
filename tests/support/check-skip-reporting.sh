#!/usr/bin/env bash
# Checks that a skipped test is seen: tests/run-test.sh turns a skip into CTest's "Skipped", and
# into a failure where every test must run; a failure stays a failure. Then the same through CTest
# itself, with the properties the tests are registered with.
# Usage: check-skip-reporting.sh RUN_TEST SKIP_FIXTURE CTEST
set -uo pipefail
run_test=$1
fixture=$2
ctest=$3
failures=0

# Each case: the skips-fail setting, the fixture's functions to run, and the status expected
# ("fail" is any status but 0 and 77).
check() {
    local skips_fail=$1 functions=$2 expected=$3 status
    # shellcheck disable=SC2086 # the functions are separate arguments
    MYACHEBOY_SKIPS_FAIL=$skips_fail "$run_test" "$fixture" $functions >/dev/null 2>&1
    status=$?
    if [ "$expected" = fail ]; then
        [ "$status" -ne 0 ] && [ "$status" -ne 77 ] && return
    elif [ "$status" -eq "$expected" ]; then
        return
    fi
    echo "FAIL: skips fail=$skips_fail, functions '$functions': status $status, expected $expected"
    failures=$((failures + 1))
}

check 0 "passes" 0
check 0 "passes skips" 77
check 0 "skips fails" fail
check 0 "fails" fail
check 1 "passes" 0
check 1 "passes skips" fail
check 1 "skips fails" fail

# Through CTest: a skipping test is "Skipped", and the run is red where skips fail.
project=$(mktemp -d)
trap 'rm -rf "$project"' EXIT
cat >"$project/CTestTestfile.cmake" <<CMAKE
add_test(skipping "$run_test" "$fixture" passes skips)
set_tests_properties(skipping PROPERTIES SKIP_RETURN_CODE 77)
CMAKE
if ! output=$(cd "$project" && MYACHEBOY_SKIPS_FAIL=0 "$ctest" 2>&1) || ! grep -q 'Skipped' <<<"$output"; then
    echo "FAIL: CTest did not show the skipping test as skipped:"
    echo "$output"
    failures=$((failures + 1))
fi
if output=$(cd "$project" && MYACHEBOY_SKIPS_FAIL=1 "$ctest" 2>&1); then
    echo "FAIL: CTest passed a run with a skip where skips fail:"
    echo "$output"
    failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] && echo "every skip was seen"
exit $((failures > 0))
