#!/usr/bin/env bash
# Builds the fuzz targets with clang in their own build folder and runs each for SECONDS (default 60).
# A finding stops its target and leaves the input in the build folder's findings/; the script runs
# the other targets and ends with 1 if any target found something.
#   ORDER_FUZZ_BUILD    the build folder (default: build-fuzz in the repository)
#   ORDER_FUZZ_TARGETS  the targets to run, e.g. "wildcardmask numbertext" (default: all)
set -euo pipefail

seconds="${1:-60}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ORDER_FUZZ_BUILD:-$root/build-fuzz}"

# The order files target writes files at every run: in memory it runs several times as often.
if [[ -d /dev/shm && -w /dev/shm ]]; then
    export TMPDIR=/dev/shm
fi

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DORDER_BUILD_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target order_fuzz_targets

if [[ -z "${ORDER_FUZZ_TARGETS:-}" ]]; then
    ORDER_FUZZ_TARGETS=""
    for program in "$build"/fuzz/fuzz_*; do
        if [[ -f "$program" && -x "$program" ]]; then
            ORDER_FUZZ_TARGETS+=" ${program##*/fuzz_}"
        fi
    done
fi
failed=()
for target in $ORDER_FUZZ_TARGETS; do
    corpus="$build/corpus/$target"
    findings="$build/findings/$target"
    mkdir -p "$corpus" "$findings"
    dictionary=()
    [[ -f "$root/fuzz/$target.dict" ]] && dictionary=(-dict="$root/fuzz/$target.dict")
    echo "== $target: $seconds s"
    if ! "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
        -artifact_prefix="$findings/" "${dictionary[@]}" "$corpus" 2>"$build/fuzz_$target.log"; then
        failed+=("$target")
        tail -n 40 "$build/fuzz_$target.log"
    fi
    grep -E '^(#[0-9]+ +DONE|Done [0-9]+ runs)' "$build/fuzz_$target.log" | tail -n 1 || true
done

if ((${#failed[@]})); then
    echo "Findings in: ${failed[*]} (inputs under $build/findings/)"
    exit 1
fi
echo "No findings."
