#!/usr/bin/env bash
# Runs every benchmark program of a build and prints the median of ten runs of
# each benchmark. Usage: scripts/bench.sh <build directory>
set -euo pipefail
build_dir=${1:?usage: scripts/bench.sh <build directory>}

found=0
for program in "$build_dir"/bench/*; do
  [ -f "$program" ] && [ -x "$program" ] || continue
  found=1
  echo "== $(basename "$program")"
  "$program" --benchmark_repetitions=10 --benchmark_report_aggregates_only=true \
    --benchmark_color=false 2>/dev/null | grep -E '^(Benchmark|-+$)|_median'
done

if [ "$found" -eq 0 ]; then
  echo "No benchmark programs in $build_dir/bench; configure with -DDRUBIN_BENCHMARKS=ON first." >&2
  exit 1
fi
