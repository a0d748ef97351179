#!/usr/bin/env bash
# drubin-convert on long lists, measured as whole processes:
#  - 1,000,000 lengths, to-scale from feet to HO in feet and inches (target: under 1 s);
#  - the same 100,000 lengths through drubin-convert and through GNU units -t
#    (to inches), side by side (target: at least 10 times faster than units);
#  - peak resident memory for 1,000 and for 10,000,000 lines (target: at most
#    2 MiB more for the long list).
# Times are the best of three runs. Usage: bench/cli/cli_bench.sh <build directory>
set -euo pipefail
build_dir=${1:?usage: bench/cli/cli_bench.sh <build directory>}
program=$build_dir/cli/drubin-convert
root=$(cd "$(dirname "$0")/../.." && pwd)

"$root/scripts/setup.sh" bench >/dev/null
[ -x "$program" ] || { echo "No $program; build the project first." >&2; exit 1; }
# Elapsed times include any wait for a processor that other work holds.
echo "drubin-convert list benchmark; load average $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Lengths in feet with two decimals, from half a foot up: the same list every
# run, and none too short to show at 1:87.1.
lengths() {
  awk -v n="$1" 'BEGIN { srand(42); for (i = 0; i < n; i++) printf "%.2f\n", 0.5 + rand() * 500 }'
}

convert=("$program" to-scale --unit ft --scale HO --as ft-in)

# Runs "$@" three times with $input as standard input; prints the best elapsed
# seconds and the CPU seconds (user + system) of that run.
best_of_three() {
  local best="" run
  for run in 1 2 3; do
    /usr/bin/time -f '%e %U %S' -o "$work/time" "$@" <"$input" >/dev/null
    read -r elapsed user system <"$work/time"
    if [ -z "$best" ] || awk -v a="$elapsed" -v b="${best%% *}" 'BEGIN { exit !(a < b) }'; then
      best="$elapsed $(awk -v u="$user" -v s="$system" 'BEGIN { printf "%.2f", u + s }')"
    fi
  done
  echo "$best"
}

verdict() { awk -v ok="$1" 'BEGIN { print (ok ? "met" : "NOT MET") }'; }

lengths 1000000 >"$work/1m.txt"
input=$work/1m.txt
read -r elapsed cpu < <(best_of_three "${convert[@]}" -)
echo "1,000,000 lengths, to-scale ft -> HO ft-in: ${elapsed} s elapsed, ${cpu} s CPU" \
  "(target under 1 s: $(verdict "$(awk -v e="$elapsed" 'BEGIN { print e < 1 }')"))"

lengths 100000 >"$work/100k.txt"
awk '{ print $1 " ft"; print "in" }' "$work/100k.txt" >"$work/100k.units"
input=$work/100k.txt
read -r ours ours_cpu < <(best_of_three "${convert[@]}" -)
input=$work/100k.units
read -r theirs theirs_cpu < <(best_of_three units -t)
ratio=$(awk -v a="$theirs" -v b="$ours" 'BEGIN { printf "%.0f", (b > 0 ? a / b : 0) }')
echo "100,000 lengths: drubin-convert ${ours} s (${ours_cpu} s CPU)," \
  "units -t ${theirs} s (${theirs_cpu} s CPU): ${ratio} times faster" \
  "(target 10 times: $(verdict "$((ratio >= 10))"))"

peak_kib() {
  lengths "$1" | /usr/bin/time -f '%M' -o "$work/memory" "${convert[@]}" - >/dev/null
  cat "$work/memory"
}
short=$(peak_kib 1000)
long=$(peak_kib 10000000)
echo "Peak resident memory: ${short} KiB for 1,000 lines, ${long} KiB for 10,000,000 lines" \
  "(target at most 2048 KiB more: $(verdict "$((long - short <= 2048))"))"
