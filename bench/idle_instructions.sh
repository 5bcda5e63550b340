#!/usr/bin/env bash
# Instructions the game and a bare window with an empty 20 ms timer execute per timer tick while
# idle, counted by callgrind: a figure that other work on the machine does not disturb.
# Usage: bench/idle_instructions.sh <directory with bench_game_probe and bench_bare_window> [seconds]
set -euo pipefail

probes=${1:?usage: $0 <directory with the probes> [seconds]}
seconds=${2:-10}
settle=25 # start-up under callgrind takes a good many seconds
work=$(mktemp -d)
xvfb=
probe=
trap 'kill $probe $xvfb 2>/dev/null; rm -rf "$work"' EXIT
source "$(dirname "$0")/callgrind_common.sh"

start_xvfb "$work" 1280x1024x24

# Prints instructions, ticks (calls of QTimer::timerEvent) and instructions per tick from a dump.
summarise() {
    local total ticks
    total=$(total_of "$2")
    ticks=$(calls_of 'QTimer::timerEvent(' "$2")
    awk -v name="$1" -v total="$total" -v ticks="$ticks" 'BEGIN {
        printf "%-10s %12.0f instructions %6d ticks %8.0f per tick\n", name, total, ticks, ticks ? total / ticks : 0
    }'
}

# measure <name> <program> [arguments...]: counts only the idle span after start-up.
measure() {
    local name=$1
    shift
    valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$work/$name" "$@" \
        >/dev/null 2>"$work/$name.log" &
    probe=$!
    sleep "$settle"
    callgrind_control -i on "$probe" >/dev/null 2>&1
    sleep "$seconds"
    callgrind_control -d "$probe" >/dev/null 2>&1
    wait_for_dump "$work/$name.1" || true
    kill "$probe"
    wait "$probe" 2>/dev/null || true
    probe=
    summarise "$name" "$work/$name.1"
}

echo "callgrind, ${seconds} s idle from ${settle} s after launch, Xvfb $DISPLAY 1280x1024x24"
measure game "$probes/bench_game_probe"
measure bare+tick "$probes/bench_bare_window" --tick-ms 20
