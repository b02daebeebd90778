#!/usr/bin/env bash
# Autoplay plays every built level headless from launch, over seeds 1 to 20 (or the seeds
# given), and prints a table; the exit status is 1 if any run did not finish cleanly.
#   bash tools/autoplay.sh [FIRST_SEED LAST_SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
first=${1:-1}
last=${2:-20}
bash tools/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMOSSGROVE_WERROR=ON >/dev/null
ninja -C build mossgrove >/dev/null

levels=()
for n in $(seq 1 11); do
  if build/mossgrove --headless --level "$n" </dev/null >/dev/null 2>&1; then levels+=("$n"); fi
done

runs=()
for l in "${levels[@]}"; do
  for s in $(seq "$first" "$last"); do runs+=("$l $s"); done
done

rows=build/autoplay-runs
rm -rf "$rows" && mkdir -p "$rows"
printf '%s\n' "${runs[@]}" | xargs -P "$(nproc)" -L 1 bash -c '
  out=$(printf "autoplay 1800 %s\n" "$0" | build/mossgrove --headless --seed "$1" 2>/dev/null || true)
  python3 - "$0" "$1" "$out" > "'"$rows"'/$0-$1.txt" <<"PY"
import json, sys
level, seed, out = sys.argv[1], sys.argv[2], sys.argv[3]
try:
    r = json.loads(out.strip().splitlines()[-1])["autoplay"]
except Exception:
    print(f"{level}\t{seed}\tno report\t-\t-\t-")
    sys.exit()
stuck = r["stuck"] or ""
row = [level, seed, r["finished"], "%.1f" % r["t"], r["gestures"], len(r["hintMismatches"]), stuck]
print("\t".join(str(x) for x in row))
for m in r["hintMismatches"]:
    print("  mismatch: level %s seed %s %s phase %s: hand %s, did %s"
          % (level, seed, m["scene"], m["phase"], m["shown"], m["done"]))
PY
'
cat "$rows"/*.txt | sort -t$'\t' -k1,1n -k2,2n > build/autoplay-table.txt

printf 'level\tseed\tfinished\tseconds\tgestures\tmismatches\tstuck\n'
cat build/autoplay-table.txt
bad=$(awk -F'\t' 'NF >= 6 && ($3 != "True" || $6 != "0")' build/autoplay-table.txt | wc -l)
echo "runs: ${#runs[@]}, not clean: $bad"
[ "$bad" -eq 0 ]
