#!/usr/bin/env bash
# Runs every fuzz target of a libFuzzer build for the given seconds, one after
# the other. Each starts from its committed seeds (fuzz/corpus/<name>/, only
# read) and from what earlier runs found (<build>/fuzz-corpus/<name>/, where
# new inputs go). An input that breaks a target is saved in
# <build>/fuzz-findings/<name>/; once fixed it belongs in
# fuzz/regressions/<name>/, which CTest replays.
# Usage: run_fuzzers.sh <build folder> <seconds per target>
set -euo pipefail

build=$1
seconds=$2
source_dir=$(cd "$(dirname "$0")" && pwd)

shopt -s nullglob
fuzzers=("$build"/fuzz/*_fuzzer)
if [ ${#fuzzers[@]} -eq 0 ]; then
    echo "fuzz: no fuzz targets in $build/fuzz" >&2
    exit 1
fi

failed=()
for fuzzer in "${fuzzers[@]}"; do
    name=$(basename "$fuzzer" _fuzzer)
    corpus="$build/fuzz-corpus/$name"
    findings="$build/fuzz-findings/$name"
    mkdir -p "$corpus" "$findings"
    echo "fuzz: $name for ${seconds} s"
    if ! "$fuzzer" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$findings/" "$corpus" "$source_dir/corpus/$name"; then
        failed+=("$name")
    fi
done

if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzz: broken: ${failed[*]}; the inputs are in $build/fuzz-findings/" >&2
    exit 1
fi
echo "fuzz: every target ran ${seconds} s without a finding"
