#!/usr/bin/env bash
# Whole-process cost of the converter beside a minimal Qt Widgets program
# (one window, seven tab pages, a File menu), both run on a private Xvfb and
# ended the same way, by File > Exit with the mouse. Per program, the median
# of several runs: time until the first window is on screen, CPU time (user +
# system), peak memory, and the CPU share in the second after the first window
# shows (for the converter, while the splash waits).
#
# Usage: scripts/bench_process.sh [build dir (default build)] [runs (default 5)]
set -u
export LC_ALL=C

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-build}" && pwd)
runs=${2:-5}

source "$root/scripts/bench_common.sh"
[ -x /usr/bin/time ] || { echo "Needs GNU time (Debian package: time)." >&2; exit 1; }
prepare_programs || exit 1
start_session

ticks_per_second=$(getconf CLK_TCK)

# run_once <program> <main window title>: prints
#   first-window-ms cpu-seconds peak-kib idle-cpu-percent
# where the last is the CPU share in the first second after the first window
# shows: for the converter that second lies inside the splash's wait. GNU time
# gives the peak memory; the CPU time comes from the shell's account of its
# finished children (GNU time and the program), to the millisecond rather than
# the 10 ms clock ticks GNU time prints.
run_once() {
    local program=$1 title=$2 started pid first ticks_before ticks_after
    started=$(now_ms)
    (
        /usr/bin/time -f "%M" -o "$work/peak" "$program" >/dev/null 2>&1
        times >"$work/times"
    ) &
    measured_pid=$!
    child_started() {
        local timer
        timer=$(pgrep -P "$measured_pid") && pid=$(pgrep -P "$timer") && [ -n "$pid" ]
    }
    wait_until 10 child_started || { echo "did not start" >&2; return 1; }
    any_window() { [ -n "$(visible_windows "$pid")" ]; }
    wait_until 20 any_window || { echo "no window" >&2; return 1; }
    first=$(($(now_ms) - started))
    ticks_before=$(cpu_ticks "$pid")
    sleep 1
    ticks_after=$(cpu_ticks "$pid")
    main_window_up() { [ -n "$(visible_windows "$pid" "$title")" ]; }
    wait_until 20 main_window_up || { echo "no main window" >&2; return 1; }
    sleep 0.3
    exit_by_clicking_file_exit "$pid" "$(visible_windows "$pid" "$title")" ||
        { echo "no File menu" >&2; return 1; }
    wait "$measured_pid"
    measured_pid=""
    # The second line of `times`: the children's user and system time, as 0m0.123s.
    awk -v first="$first" -v ticks="$((ticks_after - ticks_before))" -v hz="$ticks_per_second" \
        -v peak="$(cat "$work/peak")" 'NR == 2 {
            split($1 " " $2, t, /[ ms]+/)
            printf "%d %.3f %d %.1f\n", first, 60 * (t[1] + t[3]) + t[2] + t[4], peak, 100 * ticks / hz
        }' "$work/times"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# measure <label> <program> <title>: runs it, prints the medians, keeps them in $work/<label>
measure() {
    local label=$1 program=$2 title=$3
    : >"$work/$label.runs"
    for _ in $(seq "$runs"); do
        run_once "$program" "$title" >>"$work/$label.runs" || exit 1
    done
    for column in 1 2 3 4; do
        awk -v c="$column" '{ print $c }' "$work/$label.runs" | median
    done | paste -sd' ' >"$work/$label"
    read -r first cpu peak wait_cpu <"$work/$label"
    printf "%-10s first window %5d ms   CPU %6.3f s   peak %7.1f MiB   CPU in the second after the first window %4.1f %%\n" \
        "$label" "$first" "$cpu" "$(echo "$peak" | awk '{ print $1 / 1024 }')" "$wait_cpu"
}

echo "Medians of $runs runs each, start to File > Exit, on Xvfb:"
measure minimal "$minimal" '^Minimal Tabs$'
measure converter "$converter" '^Drubin Converter$'

read -r _ minimal_cpu minimal_peak _ <"$work/minimal"
read -r _ converter_cpu converter_peak _ <"$work/converter"
awk -v mc="$minimal_cpu" -v cc="$converter_cpu" -v mp="$minimal_peak" -v cp="$converter_peak" 'BEGIN {
    printf "CPU time ratio converter / minimal: %.2f (target at most 1.3)\n", cc / mc
    printf "Peak memory over the minimal program: %+.1f MiB (target at most +8 MiB)\n", (cp - mp) / 1024
}'
