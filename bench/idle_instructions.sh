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

# Xvfb writes its display number once it accepts clients.
mkfifo "$work/ready"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/ready" >/dev/null 2>&1 &
xvfb=$!
read -r number <"$work/ready"
export DISPLAY=":$number"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

# Prints instructions, ticks (calls of QTimer::timerEvent) and instructions per tick from a dump.
summarise() {
    awk -v name="$1" '
        /^c?fn=\([0-9]+\) QTimer::timerEvent\(/ { match($0, /\([0-9]+\)/); id = substr($0, RSTART, RLENGTH) }
        /^cfn=/ { callee = $0; sub(/^cfn=/, "", callee); sub(/ .*/, "", callee); wanted = id != "" && callee == id }
        /^calls=/ && wanted { split($0, field, /[= ]/); ticks += field[2]; wanted = 0 }
        /^totals:/ { total = $2 }
        END { printf "%-10s %12.0f instructions %6d ticks %8.0f per tick\n", name, total, ticks, ticks ? total / ticks : 0 }
    ' "$2"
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
    for _ in $(seq 50); do
        grep -q '^totals:' "$work/$name.1" 2>/dev/null && break
        sleep 0.2
    done
    kill "$probe"
    wait "$probe" 2>/dev/null || true
    probe=
    summarise "$name" "$work/$name.1"
}

echo "callgrind, ${seconds} s idle from ${settle} s after launch, Xvfb $DISPLAY 1280x1024x24"
measure game "$probes/bench_game_probe"
measure bare+tick "$probes/bench_bare_window" --tick-ms 20
