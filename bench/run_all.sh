#!/bin/sh
# Every benchmark in one run (make bench), from a Release build in $1:
#   the Google benchmarks of bench/ (the engine per workload on one thread and
#   on 1, 2, 4, 8 and all worker threads; the list's sorts, merges, exports and
#   checks), medians of REPETITIONS runs;
#   the engine and the window per workload (wide, wide2 = wide with steps of
#   0.025, huge, fine = huge with steps of 0.01, full = a full list of 50
#   million rows) on each of THREADS (0: the machine's), each in PROCESSES new
#   processes of ROUNDS runs: "fresh" is the median of the processes' first
#   runs, "warm" the median of the runs after them; with the window, a
#   header's click sorting by D and "Jen vyhovující" switched on after every
#   search, for each list size;
#   the first touch of each list's rows' memory on the machine's threads, new
#   to the process ("fresh") and kept from it ("warm"): what a new process's
#   first search must pay beyond the later ones.
# The machine's load is printed before and after: figures from a loaded
# machine are not comparable with a quiet one's.
set -eu
BUILD=${1:-build-release}
REPETITIONS=${REPETITIONS:-3}
PROCESSES=${PROCESSES:-3}
ROUNDS=${ROUNDS:-3}
WORKLOADS=${WORKLOADS:-"wide wide2 huge fine full"}
THREADS=${THREADS:-"1 0"}
WINDOW_THREADS=${WINDOW_THREADS:-0}
BENCH_FILTER=${BENCH_FILTER:-.}

figures=$(mktemp)
trap 'rm -f "$figures"' EXIT

echo "load before: $(uptime)"
echo
"$BUILD/bench/planetovka_bench" --benchmark_filter="$BENCH_FILTER" --benchmark_repetitions="$REPETITIONS" \
    --benchmark_report_aggregates_only=true --benchmark_out_format=console 2>&1 |
    grep -v -E '_(mean|stddev|cv) ' || true
echo

run() {  # what threads workload
    for _ in $(seq "$PROCESSES"); do
        if [ "$2" = 0 ]; then
            env -u PLANETOVKA_THREADS "$BUILD/bench/window/designer_pump_bench" fresh "$1" "$3" "$ROUNDS"
        else
            PLANETOVKA_THREADS=$2 "$BUILD/bench/window/designer_pump_bench" fresh "$1" "$3" "$ROUNDS"
        fi 2>/dev/null | sed -n "s/^figure /$2 /p" >>"$figures"
    done
}
# The first touch of a list's memory: as many rows as the engine listed, on
# the machine's threads, in new processes too.
first_touch() {  # workload
    rows=$(awk -v w="$1" '$2 == w && $3 == "engine" { print $6; exit }' "$figures")
    [ -n "$rows" ] || return 0
    for _ in $(seq "$PROCESSES"); do
        env -u PLANETOVKA_THREADS "$BUILD/bench/window/designer_pump_bench" touch "$1" "$rows" "$ROUNDS" 2>/dev/null |
            sed -n "s/^figure /0 /p" >>"$figures"
    done
}
for workload in $WORKLOADS; do
    for threads in $THREADS; do run engine "$threads" "$workload"; done
    for threads in $WINDOW_THREADS; do run window "$threads" "$workload"; done
    first_touch "$workload"
done

# Lines "threads workload measure run ms rows": the medians by threads,
# workload and measure, of the first runs and of the later ones.
echo "median ms over $PROCESSES new processes of $ROUNDS runs (threads 0: the machine's)"
printf '%-8s %-6s %-8s %12s %12s %10s\n' threads list measure fresh warm rows
sort -k1,1n -k2,2 -k3,3 -k5,5n "$figures" | awk '
function median(a, n) { return n == 0 ? "-" : n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2 }
function flush() {
    if (key != "") printf "%-8s %-6s %-8s %12s %12s %10s\n", t, w, m, median(fresh, nf), median(warm, nw), rows
    delete fresh; delete warm; nf = nw = 0
}
{
    k = $1 " " $2 " " $3
    if (k != key) { flush(); key = k; t = $1; w = $2; m = $3 }
    if ($4 == 1) fresh[++nf] = $5; else warm[++nw] = $5
    rows = $6
}
END { flush() }' | awk 'BEGIN { split("wide wide2 huge fine full", o); for (i in o) rank[o[i]] = i }
{ print rank[$2] " " $0 }' | sort -k2,2n -k1,1n -s | cut -d' ' -f2-
echo
echo "load after: $(uptime)"
