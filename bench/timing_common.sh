# What the timing scripts share, sourced by them from the project's root: the
# Release build in build-bench, a work folder removed at the end, the
# collection, and the best of three timed rounds.
#   bin, cli: the build and its quindral-cli; work: the work folder.

cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUINDRAL_GUI=OFF -DQUINDRAL_TESTS=OFF \
  -DQUINDRAL_BENCH=ON >/dev/null
cmake --build build-bench >/dev/null
bin=build-bench
cli=$bin/src/cli/quindral-cli
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Fills $work/source with the corpus in ../shared/corpus copied COPIES times
# (500 characters for the 25 of the corpus), or generated characters where it is absent.
make_collection() {
  local copies=$1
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
}

seconds_of() { sed -n 's/.*seconds=\([0-9.]*\).*/\1/p' <<<"$1"; }
peak_of() { sed -n 's/.*peak_rss_kb=\([0-9]*\).*/\1/p' <<<"$1"; }

# Runs COMMAND... FOLDER under run_measured and prints its last line; the
# command's own exit code is not a failure (check gives 1 for a finding).
measure() { "$bin/bench/run_measured" "$@" 2>&1 >/dev/null | tail -n 1 || true; }

# The best of three rounds of a command run on a fresh copy of the collection.
best_of_three() {
  local best=""
  for round in 1 2 3; do
    rm -rf "$work/run"
    cp -r "$work/source" "$work/run"
    sync
    local measured s
    measured=$(measure "$@" "$work/run")
    s=$(seconds_of "$measured")
    if [ -z "$s" ]; then echo "  round $round: $* did not run: $measured" >&2; exit 1; fi
    echo "  round $round: ${s}s, $(peak_of "$measured") KB peak resident memory" >&2
    if [ -z "$best" ] || awk "BEGIN{exit !($s < $best)}"; then best=$s; fi
  done
  echo "$best"
}
