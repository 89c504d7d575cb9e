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

source bench/timing_common.sh
make_collection "$copies"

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
    measured=$(measure "$1" convert --force "$work/one")
    total=$(awk -v t="$total" -v s="$(seconds_of "$measured")" 'BEGIN{print t + s}')
  done
  awk -v t="$total" 'BEGIN{printf "%.1f ms", 100 * t}'
}
echo "one character ($(basename "$one"), $(du -sm "$one" | cut -f1) MB): $(time_one "$cli") a run, mean of 10"
[ -n "${QUINDRAL_OLD_CLI:-}" ] && echo "  the other build: $(time_one "$QUINDRAL_OLD_CLI") a run"

rm -rf "$work/source" "$work/run" "$work/one"
"$bin/bench/generate_character" "$work/big" "$big" state-only >/dev/null
peak=$(measure "$cli" convert "$work/big")
echo "one ${big} MB state file: $(peak_of "$peak") KB peak resident memory, $(seconds_of "$peak")s"
