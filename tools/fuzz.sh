#!/usr/bin/env bash
# Runs one fuzz target (a build configured with -DMOSSGROVE_FUZZ=ON) from its seeds in
# tests/fuzz/NAME, in a folder of its own: what it adds to the corpus, and an input that
# fails, stay there and never reach the tree.
#   bash tools/fuzz.sh BUILD_DIR NAME SECONDS [more fuzzer options, e.g. -jobs=3 -workers=3]
# A failing input is kept, and its folder named; with MOSSGROVE_FUZZ_KEEP=1 the folder (and
# the corpus grown in it) is kept after a clean run too.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[ $# -ge 3 ] || { echo "usage: $0 BUILD_DIR NAME SECONDS [fuzzer options]" >&2; exit 2; }
build=$(cd "$1" && pwd) name=$2 seconds=$3
shift 3
target="$build/fuzz_$name"
seeds="$root/tests/fuzz/$name"
[ -x "$target" ] || { echo "fuzz.sh: no $target (configure with -DMOSSGROVE_FUZZ=ON)" >&2; exit 2; }
[ -d "$seeds" ] || { echo "fuzz.sh: no seeds in $seeds" >&2; exit 2; }

# Memory-backed where there is such a place: the settings target syncs a file every run.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  work=$(mktemp -d -p /dev/shm "mossgrove-fuzz-$name.XXXXXX")
else
  work=$(mktemp -d)
fi
mkdir "$work/corpus"
dict=()
[ -f "$root/tests/fuzz/$name.dict" ] && dict=(-dict="$root/tests/fuzz/$name.dict")

# Its own folder, too, for the logs of -jobs.
cd "$work"
# A run over 10 s on one input is a hang; more than 1 GB at once, or 2 GB in all, is a fault.
status=0
TMPDIR="$work" ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=1024 \
  -print_final_stats=1 -artifact_prefix="$work/" "${dict[@]}" "$@" "$work/corpus" "$seeds" \
  >"$work/log" 2>&1 || status=$?

grep -aE '^(#[0-9]+[[:space:]]+DONE|stat::number_of_executed_units|stat::peak_rss_mb)' "$work/log" || true
if [ $status -ne 0 ]; then
  tail -n 60 "$work/log"
  echo "fuzz.sh: $name failed; its input and log are in $work" >&2
  exit $status
fi
if [ "${MOSSGROVE_FUZZ_KEEP:-0}" = 1 ]; then
  echo "fuzz.sh: corpus and log kept in $work"
else
  rm -rf "$work"
fi
