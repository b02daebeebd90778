#!/usr/bin/env bash
# A windowed session under a virtual X display, played by real X input events and, once, by
# autoplay, is recorded with --record; the recording played again headless must end in the same
# dump as the window did.
#   record_replay.sh GAME
set -euo pipefail
game=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
xpid=""
gpid=""
cleanup() {
  [ -n "$gpid" ] && kill "$gpid" 2>/dev/null || true
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
cd "$work"

# A display of its own: Xvfb says which number it took.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xpid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
unset SDL_VIDEODRIVER

# Starts the game recording into $1 with the options after it, and waits for its window.
start() {
  local file=$1; shift
  "$game" --record "$file" --settings "$work/settings" "$@" >"$work/game.out" 2>&1 &
  gpid=$!
  for _ in $(seq 100); do
    win=$(xdotool search --name '^Mossgrove$' 2>/dev/null | head -1 || true)
    [ -n "$win" ] && return 0
    sleep 0.1
  done
  echo "the window never showed"; cat "$work/game.out"; exit 1
}
# Ends the game as the desktop would (SIGTERM is a quit request) and waits for it to write.
stop() {
  kill -TERM "$gpid"
  wait "$gpid" || { echo "the game ended badly"; cat "$work/game.out"; exit 1; }
  gpid=""
}
# The recording played headless ends in the window's own end state.
check() {
  local file=$1 what=$2
  grep -q '^dump$' "$file" || { echo "$what: no dump at the end"; exit 1; }
  local seed
  seed=$(sed -n 's/^#   mossgrove --headless --seed \([0-9]*\).*/\1/p' "$file")
  "$game" --headless --seed "$seed" --script "$file" | tail -1 >"$work/replayed.json"
  sed -n "s/^# The window's end: //p" "$file" >"$work/window.json"
  if ! cmp -s "$work/window.json" "$work/replayed.json"; then
    echo "$what: the replay ended elsewhere than the window"
    diff <(tr ',' '\n' <"$work/window.json") <(tr ',' '\n' <"$work/replayed.json") | head -20
    exit 1
  fi
  echo "$what: $(grep -cE '^(down|move|up|back|background|foreground)' "$file") inputs, replayed to the same end"
}

# The bedroom by hand: the inspector shown (F1, which is not the game's and must leave it as it
# is), the lamp tapped twice once the story is over, a drag across the room, the pause popup
# opened and closed with the back key. The window is 1280 x 960 here, 1.25 times the
# design screen.
start "$work/hand.txt" --level 2
sleep 2
xdotool key F1
sleep 5
xdotool mousemove --window "$win" 719 569 click 1
sleep 0.4
xdotool mousemove --window "$win" 719 569 click 1
sleep 1.5
xdotool mousemove --window "$win" 300 400 mousedown 1 mousemove --window "$win" 340 420 \
  mousemove --window "$win" 380 440 mouseup 1
sleep 0.5
xdotool key Escape
sleep 1
xdotool key Escape
sleep 0.5
stop
check "$work/hand.txt" "by hand"

# Autoplay playing the pool for a while, recorded the same way.
start "$work/autoplay.txt" --level 10 --autoplay --seed 3
sleep 12
stop
check "$work/autoplay.txt" "autoplay"
