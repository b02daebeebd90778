#!/usr/bin/env bash
# Listens to the pack's spoken lines with Debian's offline recogniser and prints, for each line,
# the words it heard against the words the game shows, and the share heard over all lines.
#
#   bash tools/voice-check.sh [BUILD_DIR]      (default: build)
#
# Words are compared fairly: case is ignored; an apostrophe is dropped ("let's" and "lets" are one
# word); any other mark that is not a letter or digit parts words; the heard words are lined up
# with the shown ones in order (the longest run in common), and one heard word that is two shown
# words written together ("bedroom" for "bed room"), or the other way round, counts as heard; so
# does a heard word listed in assets/voices/rewordings.txt as the spoken form of the shown one
# ("oh" for "ohh"). A line's share is its shown words heard over its shown words.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
pack=$build/assets

bash "$root/tools/deps.sh" pocketsphinx pocketsphinx-en-us python3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One line a voice: name, the shown line, what was heard (tab-separated).
for spoken in "$root"/assets/voices/Voice_*.txt; do
  name=$(basename "$spoken" .txt)
  wav=$pack/sounds/$name.wav
  [ -f "$wav" ] || { echo "voice-check: $wav is missing: build the pack first" >&2; exit 1; }
  shows=$(sed -n 's/^shows: *//p' "$spoken")
  # The recogniser finds where speech starts by the silence before it, and the pack's voices
  # start almost at once; and it hears worst when loud, while the voices are mastered to the
  # effects' loudness, 10 dB above the synthesiser's own level. So it hears a copy turned down
  # by those 10 dB, with half a second of silence either side, at the pack's 22050 Hz.
  python3 - "$wav" "$work/padded.wav" <<'PAD'
import array, sys, wave
with wave.open(sys.argv[1]) as w:
    params, frames = w.getparams(), w.readframes(w.getnframes())
quieter = array.array("h", frames)
for i, v in enumerate(quieter):
    quieter[i] = round(v * 10 ** (-10 / 20))
frames = quieter.tobytes()
pad = b"\0" * (params.sampwidth * params.framerate // 2)
with wave.open(sys.argv[2], "wb") as o:
    o.setparams(params)
    o.writeframes(pad + frames + pad)
PAD
  heard=$(cd "$work" && pocketsphinx_continuous -infile padded.wav -samprate 22050 -nfft 1024 \
    -logfn /dev/null 2>/dev/null | tr '\n' ' ')
  printf '%s\t%s\t%s\n' "$name" "$shows" "$heard"
done | sort -V >"$work/heard.tsv"

python3 - "$work/heard.tsv" "$root/assets/voices/rewordings.txt" <<'EOF'
import re, sys

def words(text):
    return re.sub(r"[^a-z0-9]+", " ", text.lower().replace("'", "")).split()

# The spoken forms, back to the words shown.
rewordings = []
for line in open(sys.argv[2]):
    if line.startswith("#") or "\t" not in line:
        continue
    shown, spoken = line.rstrip("\n").split("\t", 1)
    rewordings.append((words(spoken), words(shown)))

def as_shown(ws):
    for spoken, shown in rewordings:
        i = 0
        while i + len(spoken) <= len(ws):
            if ws[i:i + len(spoken)] == spoken:
                ws[i:i + len(spoken)] = shown
                i += len(shown)
            else:
                i += 1
    return ws

def heard_count(shown, heard):
    # best[i][j]: shown words heard, lining up shown[i:] with heard[j:]
    n, m = len(shown), len(heard)
    best = [[0] * (m + 2) for _ in range(n + 2)]
    for i in range(n, -1, -1):
        for j in range(m, -1, -1):
            b = max(best[i + 1][j], best[i][j + 1])
            if i < n and j < m and shown[i] == heard[j]:
                b = max(b, 1 + best[i + 1][j + 1])
            if i + 1 < n and j < m and shown[i] + shown[i + 1] == heard[j]:
                b = max(b, 2 + best[i + 2][j + 1])
            if i < n and j + 1 < m and shown[i] == heard[j] + heard[j + 1]:
                b = max(b, 1 + best[i + 1][j + 2])
            best[i][j] = b
    return best[0][0]

total = got = 0
for row in open(sys.argv[1]):
    name, shows, heard = (row.rstrip("\n").split("\t") + ["", ""])[:3]
    s, h = words(shows), as_shown(words(heard))
    k = heard_count(s, h)
    total += len(s)
    got += k
    print(f"{name:<14} {k:>2}/{len(s):<2} {100 * k / max(1, len(s)):5.1f}%  shows: {' '.join(s)}")
    print(f"{'':<23} heard: {' '.join(words(heard))}")
print(f"all lines: {got}/{total} words heard ({100 * got / max(1, total):.1f}%)")
EOF
