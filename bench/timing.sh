# Timing helpers of the comparison scripts in bench/ (sourced, not run).
#
# best_time OUTPUT COMMAND...: runs the command $runs times (its output file removed before each
# run) and prints the shortest wall-clock time in seconds; stops the script when a run leaves no
# output. ratio A B: A / B with two decimals.

now() { date +%s.%N; }

best_time() {
    local out="$1" best="" start end t
    shift
    for ((r = 0; r < ${runs:-1}; ++r)); do
        rm -f "$out"
        sync  # neither program pays for the other's pending writes
        start=$(now)
        "$@" >/dev/null 2>&1
        end=$(now)
        t=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }')
        if [[ -z "$best" ]] || awk -v t="$t" -v b="$best" 'BEGIN { exit !(t < b) }'; then best="$t"; fi
        [[ -s "$out" ]] || { echo "no output from: $*" >&2; exit 1; }
    done
    echo "$best"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# wall_ms COMMAND...: the wall-clock time of one run in ms, output discarded.
wall_ms() {
    local t0 t1
    t0=$(now)
    "$@" >/dev/null 2>&1
    t1=$(now)
    awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.1f", (b - a) * 1000 }'
}

# peer_version LABEL COMMAND...: prints "peer: LABEL, " and the first line of the command's output
# that holds a version number (the command is the peer's version or help query).
peer_version() {
    local label="$1" line
    shift
    line=$("$@" 2>&1 | grep -m1 -E '[0-9]+\.[0-9]+' || true)
    echo "peer: $label, ${line:-version unknown}"
}
