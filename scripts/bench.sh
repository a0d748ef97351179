#!/usr/bin/env bash
# Runs every Google Benchmark program of a build (anything under <build>/bench
# that links the benchmark library) and prints the median of ten runs of each
# benchmark. Usage: scripts/bench.sh <build directory>
set -euo pipefail
build_dir=${1:?usage: scripts/bench.sh <build directory>}

programs=()
while IFS= read -r program; do
  if readelf -d "$program" 2>/dev/null | grep -q 'NEEDED.*libbenchmark'; then
    programs+=("$program")
  fi
done < <(find "$build_dir/bench" -path '*/CMakeFiles' -prune -o -type f -perm -u+x -print 2>/dev/null | sort)

if [ ${#programs[@]} -eq 0 ]; then
  echo "No benchmark programs under $build_dir/bench; configure with -DDRUBIN_BENCHMARKS=ON first." >&2
  exit 1
fi

for program in "${programs[@]}"; do
  echo "== ${program#"$build_dir"/bench/}"
  "$program" --benchmark_repetitions=10 --benchmark_report_aggregates_only=true \
    --benchmark_color=false 2>/dev/null | grep -E '^Benchmark|_median'
done
