#!/usr/bin/env bash
# Takes the README's screenshots again from the scripts in tools/screenshots/, lays every
# level's finished picture out on one sheet, and every screen and panel mid-task on another.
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

shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT

# The contact sheet: every level's screens and panels mid-task. Each level is played by autoplay
# (seed 1) recording its touches; the touches are played again with a screenshot every game
# second, each named by its level and what is in front (the front-most panel, else the screen);
# of each screen or panel the one from the middle of its first stretch is kept.
contact=()
for n in $(seq 1 11); do
  build/mossgrove --headless --level "$n" </dev/null >/dev/null 2>&1 || continue
  script="$shots/contact$n.script"
  echo "level $n" >"$script"
  printf 'level %s\nautoplay 600 record\n' "$n" | build/mossgrove --headless --seed 1 |
    grep -o '"touches":\[[^]]*\]' | sed 's/^"touches":\[//; s/\]$//' | tr ',' '\n' | tr -d '"' |
    awk -v dir="$shots" -v n="$n" '
      function shot() { k++; printf "dump\nscreenshot %s/c%d-%03d.png\n", dir, n, k }
      /^frames / {
        left = $2
        while (left > 0) {
          step = 60 - since; if (step > left) step = left
          print "frames " step; left -= step; since += step
          if (since == 60) { since = 0; shot() }
        }
        next
      }
      { print }' >>"$script"
  while read -r i front; do
    cp "$shots/c$n-$i.png" "$shots/L$n $front.png"
    contact+=("$shots/L$n $front.png")
  done < <(build/mossgrove --headless --seed 1 --script "$script" | awk '
    /"root"/ {
      i++; front = ""
      s = $0
      while (match(s, /"class":"[^"]*"/)) {
        c = substr(s, RSTART + 9, RLENGTH - 10); s = substr(s, RSTART + RLENGTH)
        if (c !~ /^(HintHelper|SettingPanel|StoryView|GrownUpGate|Level_screen)$/) front = c
      }
      if (front == "") next
      if (front != last) {
        if (last != "" && !(last in seen)) { seen[last] = 1; pick[++k] = sprintf("%03d %s", int((from + i - 1) / 2), last) }
        from = i; last = front
      }
    }
    END {
      if (last != "" && !(last in seen)) pick[++k] = sprintf("%03d %s", int((from + i) / 2), last)
      for (j = 1; j <= k; j++) print pick[j]
    }')
done
build/tools/sheet docs/contact-sheet.png 6 "${contact[@]}"
echo "== docs/contact-sheet.png (${#contact[@]} screens and panels)"
[ -n "$sheets" ] || exit 0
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
