#!/usr/bin/env bash
# Times `quindral-cli convert` on a generated large character against the
# copy-only floor (each file copied into Backup, then written out again
# unchanged through a temporary file), and measures the peak memory of
# converting one large state file.
#   bench/convert_timing.sh [MEGABYTES=400] [STATE_FILE_MEGABYTES=1024]
set -euo pipefail
cd "$(dirname "$0")/.."
size=${1:-400}
big=${2:-1024}

cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUINDRAL_GUI=OFF -DQUINDRAL_TESTS=OFF >/dev/null
cmake --build build-bench >/dev/null
bin=build-bench
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$bin/bench/generate_character" "$work/source" "$size"
echo "Generated character: $(du -sm "$work/source" | cut -f1) MB in $(ls "$work/source" | wc -l) files"

copy_floor() {
  local folder=$1
  mkdir -p "$folder/Backup"
  for file in "$folder"/*; do
    [ -f "$file" ] || continue
    cp "$file" "$folder/Backup/"
    cat "$file" >"$file.tmp"
    mv "$file.tmp" "$file"
  done
}

seconds_of() { sed -n 's/.*seconds=\([0-9.]*\).*/\1/p' <<<"$1"; }
peak_of() { sed -n 's/.*peak_rss_kb=\([0-9]*\).*/\1/p' <<<"$1"; }

best_floor=""
best_convert=""
for round in 1 2 3; do
  rm -rf "$work/floor" "$work/convert"
  cp -r "$work/source" "$work/floor"
  cp -r "$work/source" "$work/convert"
  sync
  floor=$(export -f copy_floor; "$bin/bench/run_measured" bash -c "copy_floor '$work/floor'" 2>&1 >/dev/null)
  convert=$("$bin/bench/run_measured" "$bin/src/cli/quindral-cli" convert "$work/convert" 2>&1 >/dev/null)
  f=$(seconds_of "$floor")
  c=$(seconds_of "$convert")
  echo "round $round: copy-only floor ${f}s, quindral-cli convert ${c}s ($(peak_of "$convert") KB peak resident memory)"
  if [ -z "$best_floor" ] || awk "BEGIN{exit !($f < $best_floor)}"; then best_floor=$f; fi
  if [ -z "$best_convert" ] || awk "BEGIN{exit !($c < $best_convert)}"; then best_convert=$c; fi
done
awk -v c="$best_convert" -v f="$best_floor" -v s="$size" \
  'BEGIN{printf "best: floor %.3fs, convert %.3fs (%.0f MB/s), ratio convert/floor = %.2f\n", f, c, s/c, c/f}'

rm -rf "$work/floor" "$work/convert" "$work/source"
"$bin/bench/generate_character" "$work/big" "$big" state-only
peak=$("$bin/bench/run_measured" "$bin/src/cli/quindral-cli" convert "$work/big" 2>&1 >/dev/null)
echo "one ${big} MB state file: $(peak_of "$peak") KB peak resident memory, $(seconds_of "$peak")s"
