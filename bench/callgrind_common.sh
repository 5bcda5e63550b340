# Shared by the callgrind benchmarks (sourced): an Xvfb of their own, and figures read from
# callgrind's dumps.

# start_xvfb <work directory> <geometry> [command the server runs under...]
# Starts Xvfb, waits until it accepts clients and exports DISPLAY; its pid is left in $xvfb.
start_xvfb() {
    local work=$1 geometry=$2
    shift 2
    # Xvfb writes its display number once it accepts clients.
    mkfifo "$work/ready"
    "$@" Xvfb -displayfd 3 -screen 0 "$geometry" -nolisten tcp -noreset 3>"$work/ready" \
        >/dev/null 2>&1 &
    xvfb=$!
    local number
    read -r number <"$work/ready"
    export DISPLAY=":$number"
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
}

# wait_for_line <pattern> <file> <seconds>: waits until a line of the file matches.
wait_for_line() {
    for _ in $(seq $(($3 * 5))); do
        grep -q "$1" "$2" 2>/dev/null && return 0
        sleep 0.2
    done
    echo "nothing like \"$1\" in $2 after $3 s" >&2
    return 1
}

# wait_for_dump <dump>: callgrind writes a dump some time after it is asked to.
wait_for_dump() {
    wait_for_line '^totals:' "$1" 10
}

# total_of <dump>: all instructions counted.
total_of() {
    awk '/^totals:/ { print $2 }' "$1"
}

# calls_of <function name, or its start> <dump>: how often functions so named were called.
calls_of() {
    awk -v wanted="$1" '
        /^c?fn=\([0-9]+\)/ {
            match($0, /\([0-9]+\)/); id = substr($0, RSTART, RLENGTH)
            name = substr($0, RSTART + RLENGTH); sub(/^ /, "", name)
            if (name != "") names[id] = name
        }
        /^cfn=/ { match($0, /\([0-9]+\)/); counting = index(names[substr($0, RSTART, RLENGTH)], wanted) == 1 }
        /^calls=/ && counting { split($0, field, /[= ]/); calls += field[2]; counting = 0 }
        END { print calls + 0 }
    ' "$2"
}
