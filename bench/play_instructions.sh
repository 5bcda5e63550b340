#!/usr/bin/env bash
# Instructions the game and the X server execute while two computer players play, at the start
# size and filling a 2560x1440 screen, both counted by callgrind: how painting grows with the
# window, by figures that other work on the machine does not disturb. The ball's timers are held
# at 10 ms ("fastest"), so both sizes tick at the same rates.
# Usage: bench/play_instructions.sh <directory with bench_play_probe> [seconds]
set -euo pipefail

probes=${1:?usage: $0 <directory with bench_play_probe> [seconds]}
seconds=${2:-10}
settle=5 # after the game has started
geometry=2560x1440x24
work=$(mktemp -d)
xvfb=
probe=
trap 'kill $probe $xvfb 2>/dev/null; rm -rf "$work"' EXIT
source "$(dirname "$0")/callgrind_common.sh"

# The server counts only while asked to, one dump per window size.
start_xvfb "$work" "$geometry" valgrind --tool=callgrind --instr-atstart=no \
    --callgrind-out-file="$work/xvfb"
dumps=0

# measure <size>: counts the game and the server over the same span of play.
measure() {
    local size=$1
    valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$work/$size" \
        "$probes/bench_play_probe" play "$size" fastest >"$work/$size.out" 2>"$work/$size.log" &
    probe=$!
    # The game under callgrind takes a good many seconds to start.
    wait_for_line '^ready ' "$work/$size.out" 120
    sleep "$settle"
    callgrind_control -i on "$probe" >/dev/null 2>&1
    callgrind_control -i on "$xvfb" >/dev/null 2>&1
    sleep "$seconds"
    callgrind_control -d "$probe" >/dev/null 2>&1
    callgrind_control -d "$xvfb" >/dev/null 2>&1
    callgrind_control -i off "$xvfb" >/dev/null 2>&1
    dumps=$((dumps + 1))
    wait_for_dump "$work/$size.1"
    wait_for_dump "$work/xvfb.$dumps"
    kill "$probe"
    wait "$probe" 2>/dev/null || true
    probe=

    local game frames paints keymaps server
    game=$(total_of "$work/$size.1")
    frames=$(calls_of 'TForm1::T4Timer(' "$work/$size.1")
    paints=$(calls_of 'PlayField::paintEvent(' "$work/$size.1")
    keymaps=$(calls_of 'X11KeymapSource::readKeyStates(' "$work/$size.1")
    server=$(total_of "$work/xvfb.$dumps")
    awk -v size="$size" -v game="$game" -v frames="$frames" -v paints="$paints" \
        -v keymaps="$keymaps" -v server="$server" 'BEGIN {
        printf "%-10s %12.0f %7d %7d %7d %10.0f %12.0f %10.0f %10.0f\n", size, game, frames, paints,
            keymaps, frames ? game / frames : 0, server, frames ? server / frames : 0,
            frames ? (game + server) / frames : 0
    }'
    sed -n 's/^ready /  /p' "$work/$size.out"
}

echo "callgrind, ${seconds} s of play from ${settle} s after the game started, Xvfb $DISPLAY $geometry"
echo "(also under callgrind); both paddles hard computer players, T2 and T3 held at 10 ms"
printf "%-10s %12s %7s %7s %7s %10s %12s %10s %10s\n" size "game instr" frames paints keymaps \
    "per frame" "Xvfb instr" "per frame" "both/frame"
measure start
measure maximised
