#!/usr/bin/env bash
# Takes the README's screenshots again from the scripts in tools/screenshots/.
set -euo pipefail
cd "$(dirname "$0")/.."
ninja -C build mossgrove >/dev/null
for s in tools/screenshots/*.script; do
  echo "== $s"
  build/mossgrove --headless --script "$s" | grep -o '"screenshot":"[^"]*"'
done
