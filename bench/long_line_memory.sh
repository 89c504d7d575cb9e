#!/usr/bin/env bash
# The peak memory and time of `quindral-cli convert` and of its preview on a
# character whose one file is a single long line: none is a character's, and
# each is refused after at most 16 MB of it is read, whatever its size.
#   bench/long_line_memory.sh [LINE_MEGABYTES=500] [SPARSE_GIGABYTES=2]
# The sparse file is all NUL bytes the disk does not hold.
set -euo pipefail
cd "$(dirname "$0")/.."
line=${1:-500}
sparse=${2:-2}

cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUINDRAL_GUI=OFF -DQUINDRAL_TESTS=OFF \
  -DQUINDRAL_BENCH=ON >/dev/null
cmake --build build-bench -j5 >/dev/null
bin=build-bench
cli=$bin/src/cli/quindral-cli
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/line" "$work/sparse"
printf '[Info]\r\nname = "Long"\r\n' >"$work/line/long.def"
head -c "${line}M" /dev/zero | tr '\0' 'x' >"$work/line/long.cns"
printf '[Info]\r\nname = "Sparse"\r\n' >"$work/sparse/sparse.def"
truncate -s "${sparse}G" "$work/sparse/sparse.cns"

measure() {
  local what=$1
  shift
  "$bin/bench/run_measured" "$@" >/dev/null 2>"$work/stderr" || true
  local measured
  measured=$(tail -n 1 "$work/stderr")
  echo "$what: $(sed -n 's/.*peak_rss_kb=\([0-9]*\).*/\1/p' <<<"$measured") KB peak resident memory," \
       "$(sed -n 's/.*seconds=\([0-9.]*\).*/\1/p' <<<"$measured")s"
  echo "  $(head -n 1 "$work/stderr")"
}
measure "convert, one ${line} MB line" "$cli" convert "$work/line"
measure "preview, one ${line} MB line" "$cli" convert --dry-run "$work/line"
measure "convert, ${sparse} GB of NUL bytes" "$cli" convert "$work/sparse"
[ ! -e "$work/line/Backup" ] && [ ! -e "$work/sparse/Backup" ] && echo "nothing was written: no Backup folder"
