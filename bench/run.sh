#!/usr/bin/env bash
# Builds the benchmarks (Release, their own build folder), runs them, and times grep over the same
# 100 000-line price list for scale. Ends with the figures, one per line: medians in milliseconds, and
# ratios that show how the basket's cost grows with its rows (8 000 rows against 2 000: about 4 when the
# cost grows with the rows, 16 when it grows with their square).
#   ORDER_BENCH_BUILD        the build folder (default: build-bench in the repository)
#   ORDER_BENCH_JSON         where the catalogue benchmark's JSON goes (default: bench_catalogue.json in the
#                            build folder)
#   ORDER_BENCH_BASKET_JSON  the same for the basket benchmark (default: bench_basket.json there)
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ORDER_BENCH_BUILD:-$root/build-bench}"
json="${ORDER_BENCH_JSON:-$build/bench_catalogue.json}"
basket_json="${ORDER_BENCH_BASKET_JSON:-$build/bench_basket.json}"
# The query the benchmark searches for, and its literal part, which grep looks for.
query_literal="фильтр"
grep_runs=15

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORDER_BUILD_BENCH=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target bench_catalogue bench_basket

# The generated lists stay in the work folder, so grep reads the very bytes the benchmark read.
"$build/bench/bench_catalogue" --price_dir="$work" \
    --benchmark_out="$json" --benchmark_out_format=json
price_100k="$work/pricenew-100000.txt"

# The basket's window on the offscreen platform, comparing names as the supplier's customers' systems do.
QT_QPA_PLATFORM=offscreen LC_ALL=ru_RU.UTF-8 "$build/bench/bench_basket" \
    --benchmark_out="$basket_json" --benchmark_out_format=json

# The file is in Windows-1251: grep gets the literal in those bytes, and the C locale so that it compares
# bytes (-i then folds only Latin letters).
printf '%s' "$query_literal" | iconv -f UTF-8 -t CP1251 >"$work/literal"

python3 - "$json" "$price_100k" "$work/literal" "$grep_runs" "$basket_json" <<'PY'
import json
import os
import statistics
import subprocess
import sys
import time

json_path, price_path, literal_path, runs = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
basket_path = sys.argv[5]

medians = {}
for entry in json.load(open(json_path))["benchmarks"]:
    if entry.get("aggregate_name") != "median":
        continue
    assert entry["time_unit"] == "ms", entry["time_unit"]
    step, lines = entry["run_name"].split("/")[:2]  # e.g. "search", "lines:100000"
    medians[(step, int(lines.split(":")[1]))] = entry["real_time"]

literal = open(literal_path, "rb").read()
environment = dict(os.environ, LC_ALL="C")


def time_grep(pattern):
    command = [b"grep", b"-ci", b"-e", pattern, price_path.encode()]
    subprocess.run(command, env=environment, capture_output=True)  # warm-up
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        result = subprocess.run(command, env=environment, capture_output=True)
        times.append((time.perf_counter() - start) * 1000)
    return statistics.median(times), result.stdout.decode().strip()


grep_ms, grep_count = time_grep(literal)
# For comparison only: the letters in either case, as the search matches them. In CP1251 the letters А to я
# are 0xC0 to 0xFF, a capital and its small letter 0x20 apart.
either_case = b"".join(bytes([0x5B, c & 0xDF, c | 0x20, 0x5D]) if c >= 0xC0 else bytes([c]) for c in literal)
either_ms, either_count = time_grep(either_case)
print(f"grep -ci for the literal in CP1251: {grep_count} lines; with Cyrillic case folded by hand: "
      f"{either_count} lines in {either_ms:.1f} ms (medians of {runs})")

search_100k = medians[("search", 100000)]
print(f"load_100k_ms {medians[('load', 100000)]:.1f}")
print(f"search_100k_ms {search_100k:.1f}")
print(f"grep_100k_ms {grep_ms:.1f}")
print(f"search_vs_grep_100k {search_100k / grep_ms:.2f}")
print(f"load_1m_ms {medians[('load', 1000000)]:.1f}")
print(f"search_1m_ms {medians[('search', 1000000)]:.1f}")
print(f"reprice_100k_x100_ms {medians[('reprice', 100000)]:.1f}")

# The basket: (step, rows, in name order) -> median, from run names such as "reopen/rows:2000/name_order:1/...".
basket = {}
for entry in json.load(open(basket_path))["benchmarks"]:
    if entry.get("aggregate_name") != "median":
        continue
    assert entry["time_unit"] == "ms", entry["time_unit"]
    step, *arguments = entry["run_name"].split("/")
    values = dict(argument.split(":") for argument in arguments if ":" in argument)
    basket[(step, int(values["rows"]), values["name_order"] == "1")] = entry["real_time"]

for step in ("reopen", "reprice"):
    for named, label in ((True, step), (False, f"{step}_unsorted")):
        for rows in (2000, 8000, 10000):
            print(f"{label}_{rows}_ms {basket[(step, rows, named)]:.1f}")
        print(f"{label}_8000_vs_2000 {basket[(step, 8000, named)] / basket[(step, 2000, named)]:.2f}")
    print(f"{step}_10000_vs_unsorted {basket[(step, 10000, True)] / basket[(step, 10000, False)]:.2f}")
PY
