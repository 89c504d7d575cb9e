#!/usr/bin/env bash
# Times `quindral-cli convert --recursive` on a collection of characters
# against the copy floor (one process writing the same bytes into Backup and
# over each file, flushing nothing), times one character, and measures the
# peak memory of converting one large state file.
#   bench/convert_timing.sh [COPIES=20] [STATE_FILE_MEGABYTES=1024]
# The collection is the corpus in ../shared/corpus copied COPIES times (500
# characters for the 25 of the corpus), or generated characters where it is absent.
# QUINDRAL_OLD_CLI=PATH also times another build of quindral-cli, for a comparison.
set -euo pipefail
cd "$(dirname "$0")/.."
copies=${1:-20}
big=${2:-1024}

cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUINDRAL_GUI=OFF -DQUINDRAL_TESTS=OFF \
  -DQUINDRAL_BENCH=ON >/dev/null
cmake --build build-bench >/dev/null
bin=build-bench
cli=$bin/src/cli/quindral-cli
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/source"
if [ -d ../shared/corpus ]; then
  for copy in $(seq 1 "$copies"); do
    mkdir "$work/source/$copy"
    for character in ../shared/corpus/*/; do cp -r "$character" "$work/source/$copy/"; done
  done
else
  for copy in $(seq 1 "$copies"); do "$bin/bench/generate_character" "$work/source/$copy" 10 >/dev/null; done
fi
chmod -R u+w "$work/source"
echo "Collection: $(find "$work/source" -name '*.def' -printf '%h\n' | sort -u | wc -l) characters," \
     "$(du -sm "$work/source" | cut -f1) MB"

seconds_of() { sed -n 's/.*seconds=\([0-9.]*\).*/\1/p' <<<"$1"; }
peak_of() { sed -n 's/.*peak_rss_kb=\([0-9]*\).*/\1/p' <<<"$1"; }
# The best of three rounds of a command run on a fresh copy of the collection.
best_of_three() {
  local best=""
  for round in 1 2 3; do
    rm -rf "$work/run"
    cp -r "$work/source" "$work/run"
    sync
    local measured
    measured=$("$bin/bench/run_measured" "$@" "$work/run" 2>&1 >/dev/null | tail -n 1)
    echo "  round $round: $(seconds_of "$measured")s, $(peak_of "$measured") KB peak resident memory" >&2
    local s
    s=$(seconds_of "$measured")
    if [ -z "$best" ] || awk "BEGIN{exit !($s < $best)}"; then best=$s; fi
  done
  echo "$best"
}

echo "copy floor:"
floor=$(best_of_three "$bin/bench/copy_floor")
echo "quindral-cli convert --recursive:"
convert=$(best_of_three "$cli" convert --recursive --force)
awk -v c="$convert" -v f="$floor" 'BEGIN{printf "best: floor %.3fs, convert %.3fs, ratio convert/floor = %.2f\n", f, c, c/f}'
if [ -n "${QUINDRAL_OLD_CLI:-}" ]; then
  echo "the other build, convert --recursive:"
  old=$(best_of_three "$QUINDRAL_OLD_CLI" convert --recursive --force)
  echo "best: ${old}s"
fi

# One character, the largest of the collection's first copy, converted ten times.
one=$(du -s "$work/source/1"/*/ | sort -n | tail -n 1 | cut -f2)
time_one() {
  local total=0
  for round in $(seq 1 10); do
    rm -rf "$work/one"
    cp -r "$one" "$work/one"
    local measured
    measured=$("$bin/bench/run_measured" "$1" convert --force "$work/one" 2>&1 >/dev/null | tail -n 1)
    total=$(awk -v t="$total" -v s="$(seconds_of "$measured")" 'BEGIN{print t + s}')
  done
  awk -v t="$total" 'BEGIN{printf "%.1f ms", 100 * t}'
}
echo "one character ($(basename "$one"), $(du -sm "$one" | cut -f1) MB): $(time_one "$cli") a run, mean of 10"
[ -n "${QUINDRAL_OLD_CLI:-}" ] && echo "  the other build: $(time_one "$QUINDRAL_OLD_CLI") a run"

rm -rf "$work/source" "$work/run" "$work/one"
"$bin/bench/generate_character" "$work/big" "$big" state-only >/dev/null
peak=$("$bin/bench/run_measured" "$cli" convert "$work/big" 2>&1 >/dev/null | tail -n 1)
echo "one ${big} MB state file: $(peak_of "$peak") KB peak resident memory, $(seconds_of "$peak")s"
