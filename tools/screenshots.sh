#!/usr/bin/env bash
# Takes the README's screenshots again from the scripts in tools/screenshots/, and lays every
# level's finished picture out on one sheet.
#   bash tools/screenshots.sh [--sheet DIR]
# With --sheet it also plays every built level by autoplay (seed 1), a screenshot every 3.5 game
# seconds until the map is back, and lays them out on contact sheets in DIR: menus.png with
# the README's pictures and the menus, levelN.png for each level.
set -euo pipefail
cd "$(dirname "$0")/.."
sheets=""
if [ "${1:-}" = "--sheet" ]; then
  sheets=${2:?--sheet takes a folder}
  mkdir -p "$sheets"
  sheets=$(cd "$sheets" && pwd)
fi
ninja -C build mossgrove sheet >/dev/null
for s in tools/screenshots/*.script; do
  echo "== $s"
  build/mossgrove --headless --script "$s" | grep -o '"screenshot":"[^"]*"'
done
# Every level finished, on one sheet for the README.
build/tools/sheet docs/levels-finished.png 4 docs/level1-complete.png docs/level2-complete.png \
  docs/level3-complete.png docs/level4-complete.png docs/level5-complete.png \
  docs/level6-decorated.png docs/level7-complete.png docs/level8-complete.png \
  docs/level9-complete.png docs/level10-complete.png docs/level11-complete.png
echo "== docs/levels-finished.png"
[ -n "$sheets" ] || exit 0

shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
# The map's loading overlay, which the README's pictures miss.
printf 'advance 6.5\ntap 499 191\nadvance 1.5\nscreenshot %s/map-loading.png\n' "$shots" |
  build/mossgrove --headless >/dev/null
build/tools/sheet "$sheets/menus.png" 4 docs/splash.png docs/main-menu.png "$shots/map-loading.png" \
  docs/map-left.png docs/map-right.png docs/map-level1-finished.png docs/level1-story.png \
  docs/level1-pause.png
echo "== $sheets/menus.png"

for n in $(seq 1 11); do
  build/mossgrove --headless --level "$n" </dev/null >/dev/null 2>&1 || continue
  script="$shots/level$n.script"
  echo "level $n" >"$script"
  for i in $(seq -w 1 150); do
    printf 'autoplay 3.5\nscreenshot %s/level%s-%s.png\n' "$shots" "$n" "$i" >>"$script"
  done
  # Keep the screenshots up to the first one of the map.
  keep=$(build/mossgrove --headless --seed 1 --script "$script" | awk '
    /"autoplay"/ { n++; if (/"scene":"Level_screen"/ && !done) done = n }
    END { print done ? done : n }')
  files=()
  for i in $(seq 1 "$keep"); do files+=("$shots/level$n-$(printf %03d "$i").png"); done
  build/tools/sheet "$sheets/level$n.png" 6 "${files[@]}"
  echo "== $sheets/level$n.png (${#files[@]} screenshots)"
done
