#!/usr/bin/env bash
# Times `quindral-cli check --recursive` on the collection of convert_timing.sh
# against `convert --recursive` of the same collection (the goal: at most half
# its time), and measures the peak memory of checking one large state file
# (the goal: under 32 MB).
#   bench/check_timing.sh [COPIES=20] [STATE_FILE_MEGABYTES=1024]
# convert checks its own result (the original and the converted files), so its
# time holds two checks of its own. The checks timed here read the files as they
# are before a conversion, as a user's first `check` does; the large file is
# checked again once converted. The count of findings is printed beside each
# figure: a file where every state has a finding measures the list of findings
# as well as the reading.
set -euo pipefail
cd "$(dirname "$0")/.."
copies=${1:-20}
big=${2:-1024}

source bench/timing_common.sh
make_collection "$copies"

echo "quindral-cli convert --recursive:"
convert=$(best_of_three "$cli" convert --recursive --force)
echo "quindral-cli check --recursive:"
check=$(best_of_three "$cli" check --recursive)
# Counted in Portuguese, the source language, whatever the machine's.
findings=$(LC_ALL=C "$cli" check --recursive "$work/source" | grep -c ': \(erro\|aviso\): ' || true)
awk -v k="$check" -v c="$convert" -v n="$findings" \
  'BEGIN{printf "best: convert %.3fs, check %.3fs (%d findings), ratio check/convert = %.2f (goal: at most 0.50)\n", c, k, n, k/c}'

rm -rf "$work/source" "$work/run"
"$bin/bench/generate_character" "$work/big" "$big" checkable-state >/dev/null
# The summary line of the check, the last it prints, gives the counts.
check_big() {
  local measured summary
  measured=$("$bin/bench/run_measured" "$cli" check "$work/big" 2>&1 >"$work/big-summary" | tail -n 1 || true)
  summary=$(tail -n 1 "$work/big-summary")
  echo "one ${big} MB state file, $1: $(peak_of "$measured") KB peak resident memory (goal: under 32768)," \
       "$(seconds_of "$measured")s; ${summary#"$work/big: "}"
}
check_big "as generated"
"$cli" convert --quiet "$work/big" || true
check_big "converted"
