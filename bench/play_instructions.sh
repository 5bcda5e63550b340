#!/usr/bin/env bash
# Instructions the game, its yardstick and the X server execute while two hard computer players
# play, at the start size and filling a 2560x1440 screen, all counted by callgrind over the same
# span: figures that other work on the machine does not disturb. The ball's timers are held at
# 10 ms, so every program ticks at the same rates. With a second directory, the game built there
# (an earlier version) is counted too.
# Usage: bench/play_instructions.sh <directory with bench_play_probe> [<earlier one>] [seconds]
set -euo pipefail

probes=${1:?usage: $0 <directory with bench_play_probe> [<earlier one>] [seconds]}
before=${2:-}
seconds=${3:-10}
settle=5 # after the play started
geometry=2560x1440x24
work=$(mktemp -d)
xvfb=
probe=
trap 'kill $probe $xvfb 2>/dev/null; rm -rf "$work"' EXIT
source "$(dirname "$0")/callgrind_common.sh"

# The server counts only while asked to, one dump per program measured.
start_xvfb "$work" "$geometry" valgrind --tool=callgrind --instr-atstart=no \
    --callgrind-out-file="$work/xvfb"
dumps=0

# measure <name> <probe directory> <mode> <size>: counts the program and the server over the same
# span of play.
measure() {
    local name=$1 directory=$2 mode=$3 size=$4
    local out="$work/$name-$size"
    valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$out" \
        "$directory/bench_play_probe" "$mode" "$size" computers >"$out.out" 2>"$out.log" &
    probe=$!
    # A program under callgrind takes a good many seconds to start.
    wait_for_line '^ready ' "$out.out" 300
    sleep "$settle"
    callgrind_control -i on "$probe" >/dev/null 2>&1
    callgrind_control -i on "$xvfb" >/dev/null 2>&1
    sleep "$seconds"
    callgrind_control -d "$probe" >/dev/null 2>&1
    callgrind_control -d "$xvfb" >/dev/null 2>&1
    callgrind_control -i off "$xvfb" >/dev/null 2>&1
    dumps=$((dumps + 1))
    wait_for_dump "$out.1"
    wait_for_dump "$work/xvfb.$dumps"
    kill "$probe"
    wait "$probe" 2>/dev/null || true
    probe=

    local program paints server
    program=$(total_of "$out.1")
    paints=$(calls_of 'QWidgetRepaintManager::paintAndFlush(' "$out.1")
    server=$(total_of "$work/xvfb.$dumps")
    awk -v name="$name" -v size="$size" -v program="$program" -v paints="$paints" \
        -v server="$server" -v seconds="$seconds" 'BEGIN {
        printf "%-10s %-10s %12.0f %12.0f %8d %12.0f %12.0f\n", name, size, program / seconds,
            server / seconds, paints, paints ? program / paints : 0, (program + server) / seconds
    }'
}

echo "callgrind, ${seconds} s of play from ${settle} s after it started, Xvfb $DISPLAY $geometry"
echo "(also under callgrind); two hard computer players, T2 and T3 held at 10 ms"
printf "%-10s %-10s %12s %12s %8s %12s %12s\n" program size "instr/s" "Xvfb instr/s" flushes \
    "per flush" "both/s"
for size in start maximised; do
    measure game "$probes" play "$size"
    measure yardstick "$probes" yardstick "$size"
    [ -z "$before" ] || measure before "$before" play "$size"
done
