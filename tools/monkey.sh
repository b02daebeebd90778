#!/usr/bin/env bash
# The monkey over the sanitizer build: for each seed and start (from launch, and part-way into
# each built level), its events in one process after another, several at once, each under a
# timeout. Prints a table and every fault's reproduction; exit status 1 on any fault.
#
#   bash tools/monkey.sh [events] [seeds]
#
# events: for each seed and start (default 20000); seeds: how many (default 4). The main menu's
# exit popup ends a run early, as it ends the game: the rest of its events go to the next
# launch of the same start, with the next seed of its slot (slot s of n uses s, s+n, s+2n, ...).
# MONKEY_STARTS (below) picks other starts; MONKEY_JOBS (default 8) runs at once;
# MONKEY_ADVANCE (default 6) seconds into a level before the monkey starts there;
# MONKEY_TIMEOUT (default 120 s plus 10 ms an event) for one process.
set -euo pipefail
cd "$(dirname "$0")/.."
events=${1:-20000}
seeds=${2:-4}
jobs=${MONKEY_JOBS:-8}
advance=${MONKEY_ADVANCE:-6}
if ! [[ $events =~ ^[1-9][0-9]*$ && $seeds =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: bash tools/monkey.sh [events] [seeds]" >&2
  exit 2
fi

bash tools/deps.sh
cmake -S . -B build-asan -G Ninja -DMOSSGROVE_WERROR=ON -DCMAKE_BUILD_TYPE=Debug \
  -DMOSSGROVE_SANITIZE=ON >/dev/null
ninja -C build-asan -j8 mossgrove >/dev/null
game=build-asan/mossgrove
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:intercept_tls_get_addr=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# The built levels, as the game reports them.
levels=$(printf 'levels\n' | "$game" --headless | sed -n 's/^{"levels":\[\(.*\)\]}$/\1/p' | tr ',' ' ')
# From launch; into each level; and deeper, where autoplay has played 30 or 60 s of it and
# handed over (random play alone rarely gets past the first rubbing, let alone into a panel).
starts=(launch)
for l in $levels; do starts+=("$l" "${l}a30" "${l}a60"); done
# MONKEY_STARTS replaces them, as "launch", "N" or "NaT" words: "3a47" starts in level 3's
# toilet, say, where autoplay is 47 s in.
if [ -n "${MONKEY_STARTS:-}" ]; then read -r -a starts <<<"$MONKEY_STARTS"; fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

prefix() { # start
  case "$1" in
    launch) ;;
    *a*) printf 'level %s\nautoplay %s\n' "${1%a*}" "${1#*a}" ;;
    *) printf 'level %s\nadvance %s\n' "$1" "$advance" ;;
  esac
}

name() { # start
  case "$1" in
    launch) echo launch ;;
    *a*) echo "level ${1%a*} after ${1#*a}s of autoplay" ;;
    *) echo "level $1 +${advance}s" ;;
  esac
}

# One slot: launches with seeds s, s+n, ... until its events are used up or a fault shows.
# Writes "last seed|seeds|start|events|launches|result" to its result file, and what reproduces
# a fault.
slot() { # seed start
  local s=$1 start=$2 dir="$work/$2-$1"
  mkdir -p "$dir"
  local left=$events done=0 launches=0 k=0 result=ok seed=$1 seedsUsed=
  while [ "$left" -gt 0 ]; do
    seed=$((s + k * seeds))
    k=$((k + 1))
    seedsUsed=${seedsUsed:+$seedsUsed,}$seed
    { prefix "$start"; printf 'monkey %s\n' "$left"; } >"$dir/script"
    local limit=${MONKEY_TIMEOUT:-$((120 + left / 100))}
    local rc=0
    timeout -k 10 "$limit" "$game" --headless --seed "$seed" --script "$dir/script" \
      >"$dir/out" 2>"$dir/err" || rc=$?
    launches=$((launches + 1))
    local report ran
    report=$(grep -m1 '^{"monkey":' "$dir/out" || true)
    ran=$(sed -n 's/^{"monkey":{"events":\([0-9]*\),.*/\1/p' <<<"$report")
    sed -n 's/.*"screens":\[\([^]]*\)\].*/\1/p' <<<"$report" | tr ',' '\n' | tr -d '"' \
      >>"$dir/screens"
    done=$((done + ${ran:-0}))
    local sanitizer
    sanitizer=$(grep -m1 -E 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$dir/err" || true)
    if [ -n "$sanitizer" ]; then
      result="sanitizer report: $sanitizer"
    elif [ "$rc" -eq 124 ] || [ "$rc" -eq 137 ]; then
      result="hang (no end within ${limit} s)"
    elif [ "$rc" -gt 128 ]; then
      result="crash (signal $((rc - 128)))"
    elif [ "$rc" -eq 1 ] && grep -q '"ok":false' <<<"$report"; then
      result="fault: $(sed -n 's/.*"fault":"\([^"]*\)".*/\1/p' <<<"$report")"
      sed -n 's/.*"repro":\["\(.*\)"\]}}$/\1/p' <<<"$report" | sed 's/","/\n/g' >"$dir/repro"
    elif [ "$rc" -ne 0 ] || [ -z "$ran" ]; then
      result="exit status $rc: $(head -c 300 "$dir/err")"
    elif [ "$ran" -eq 0 ]; then
      result="no events ran"
    else
      left=$((left - ran))
      continue
    fi
    # Outside the process, what reproduces it is the same launch.
    [ -f "$dir/repro" ] || cp "$dir/script" "$dir/repro"
    cp "$dir/err" "$dir/stderr"
    break
  done
  # The seeds of the slot, shortened when there are many.
  [ "$launches" -le 3 ] || seedsUsed="$s,$((s + seeds)),..,$seed"
  echo "$seed|$seedsUsed|$(name "$start")|$done|$launches|$result" >"$dir/result"
  return 0
}

echo "== the monkey: $events events for each of $seeds seeds and ${#starts[@]} starts" \
  "(${starts[*]}), $jobs at once"
running=0
for start in "${starts[@]}"; do
  for s in $(seq 1 "$seeds"); do
    slot "$s" "$start" &
    running=$((running + 1))
    if [ "$running" -ge "$jobs" ]; then
      wait -n || true
      running=$((running - 1))
    fi
  done
done
wait

faults=0
total=0
printf '%-12s %-34s %10s %9s  %s\n' seeds start events launches result
for start in "${starts[@]}"; do
  for s in $(seq 1 "$seeds"); do
    IFS='|' read -r seed used where ran launches result <"$work/$start-$s/result"
    total=$((total + ran))
    printf '%-12s %-34s %10s %9s  %s\n' "$used" "$where" "$ran" "$launches" "$result"
    [ "$result" = ok ] || faults=$((faults + 1))
  done
done
echo "$total events in all, $faults fault(s)"
# Every screen and panel some run reached.
echo "screens and panels seen: $(cat "$work"/*/screens 2>/dev/null | sort -u | grep -v '^$' | tr '\n' ' ')"

for start in "${starts[@]}"; do
  for s in $(seq 1 "$seeds"); do
    dir="$work/$start-$s"
    IFS='|' read -r seed used where ran launches result <"$dir/result"
    [ "$result" = ok ] && continue
    echo
    echo "== seed $seed, $where: $result"
    echo "replay: $game --headless --seed $seed --script FILE, with FILE:"
    sed 's/^/    /' "$dir/repro"
    if [ -s "$dir/stderr" ]; then
      echo "its stderr (first lines):"
      head -n 20 "$dir/stderr" | sed 's/^/    /'
    fi
  done
done
[ "$faults" -eq 0 ]
