#!/usr/bin/env bash
# The web build. SDL2 and the libraries the game draws, writes and plays with come from Debian's
# source packages, built with Debian's emscripten into static libraries under a cache, so a second
# run builds nothing it already has. Emscripten's own ports are never used: they download.
#
#   bash tools/web.sh          the libraries, then the game: build-web/mossgrove.html (+ .js,
#                              .wasm, .data)
#   bash tools/web.sh proof    the libraries, then the small page that checks them in the browser
#   bash tools/web.sh test     the game, then its checks in the browser (tools/web/game.mjs)
#   bash tools/web.sh memory   the game, then the whole game by autoplay in the browser and the
#                              page's memory after it (tools/web/memory.mjs; 12 minutes or so)
#
# MOSSGROVE_WEB_CACHE moves the cache (default build-web/deps).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
what=${1:-game}

cache=${MOSSGROVE_WEB_CACHE:-$root/build-web/deps}
mkdir -p "$cache"
cache=$(cd "$cache" && pwd)
src=$cache/src
work=$cache/build
prefix=$cache/prefix
mkdir -p "$src" "$work" "$prefix"
jobs=${MOSSGROVE_WEB_JOBS:-4}
# Emscripten's JavaScript tools need Debian's Node modules, which a Node from elsewhere won't find.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# --- what the build needs from Debian ------------------------------------------------------------

packages=(emscripten cmake ninja-build make dpkg-dev python3)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
# Node and a browser may come from elsewhere than Debian: what counts is that they run.
if [ "$what" = proof ] || [ "$what" = test ] || [ "$what" = memory ]; then
  command -v node >/dev/null || missing+=(nodejs)
  command -v npm >/dev/null || missing+=(npm)
  [ -n "${MOSSGROVE_CHROMIUM:-}" ] || command -v chromium >/dev/null || missing+=(chromium)
fi

# apt-get source needs a deb-src line. One of our own is written beside the machine's deb lines,
# with the same mirrors and suites, in a file of its own.
src_list=/etc/apt/sources.list.d/mossgrove-web-src.sources
have_deb_src() {
  grep -rqsE '^[[:space:]]*(deb-src[[:space:]].*bookworm|Types:.*deb-src)' \
    /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources
}
deb_src_stanzas() {
  # The machine's own bookworm deb entries, as deb-src: deb822 stanzas and one-line entries.
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk 'BEGIN { RS = ""; ORS = "\n\n" }
         /(^|\n)Types:[^\n]*deb/ && /(^|\n)Suites:[^\n]*bookworm/ {
           sub(/(^|\n)Types:[^\n]*/, "Types: deb-src"); print }' "$f"
  done
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    grep -E '^[[:space:]]*deb[[:space:]].*[[:space:]]bookworm(-[a-z]+)?[[:space:]]' "$f" |
      sed -E 's/^[[:space:]]*deb[[:space:]]/deb-src /' || true
  done
}

need_src=0
have_deb_src || need_src=1

if [ ${#missing[@]} -gt 0 ] || [ $need_src -eq 1 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    if [ $need_src -eq 1 ]; then
      echo "Adding Debian's source lines: $src_list"
      # One-line entries can't sit in a .sources file; they get a .list of their own.
      stanzas=$(deb_src_stanzas)
      printf '%s\n' "$stanzas" | grep -v '^deb-src ' >"$src_list" || true
      printf '%s\n' "$stanzas" | grep '^deb-src ' >"${src_list%.sources}.list" || rm -f "${src_list%.sources}.list"
      [ -s "$src_list" ] || rm -f "$src_list"
    fi
    apt-get update -q
    if [ ${#missing[@]} -gt 0 ]; then
      echo "Installing: ${missing[*]}"
      apt-get install -y -q --no-install-recommends "${missing[@]}"
    fi
  else
    echo "The web build needs more from Debian. As root, run:"
    if [ $need_src -eq 1 ]; then
      echo "  bash $root/tools/web.sh   # adds $src_list with deb-src lines for bookworm"
      echo "or add deb-src lines for bookworm by hand, then:"
      echo "  sudo apt-get update"
    fi
    [ ${#missing[@]} -gt 0 ] && echo "  sudo apt-get install -y --no-install-recommends ${missing[*]}"
    exit 1
  fi
fi

# Runs a step with its output in a log, shown only when the step fails.
quiet() {
  local log=$1
  shift
  "$@" >"$log" 2>&1 || { tail -n 40 "$log" >&2; echo "failed: $* (log: $log)" >&2; exit 1; }
}

# --- Debian's sources ------------------------------------------------------------------------------

# Fetches a source package into the cache once; prints the folder it unpacked to. Where the
# security suite has no sources for a package (it answers 404), the release suite's are taken.
# Each fetch unpacks into a folder of its own first, so one cut off half way leaves nothing that
# a later run would take for the package; a stale package list is brought up to date once.
updated=0
fetch_source() {
  local pkg=$1 dir
  if [ -f "$src/$pkg.dir" ] && [ -d "$src/$(cat "$src/$pkg.dir")" ]; then
    echo "$src/$(cat "$src/$pkg.dir")"
    return
  fi
  local tmp
  tmp=$(mktemp -d "$src/.fetch-$pkg.XXXXXX")
  get() {
    (cd "$tmp" && { timeout 600 apt-get source -q "$pkg" >"$src/$pkg.log" 2>&1 ||
      timeout 600 apt-get source -q "$pkg/bookworm" >>"$src/$pkg.log" 2>&1; })
  }
  if ! get && [ "$(id -u)" -eq 0 ] && [ $updated -eq 0 ]; then
    updated=1
    timeout 600 apt-get update -q >>"$src/$pkg.log" 2>&1 || true
    rm -rf "${tmp:?}"/*
    get || true
  fi
  dir=$(find "$tmp" -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | head -n1)
  if [ -z "$dir" ]; then
    tail -n 20 "$src/$pkg.log" >&2
    rm -rf "$tmp"
    echo "apt-get source $pkg failed (log: $src/$pkg.log)" >&2
    exit 1
  fi
  rm -rf "${src:?}/$dir"
  mv "$tmp/$dir" "$src/$dir"
  rm -rf "$tmp"
  echo "$dir" >"$src/$pkg.dir"
  echo "$src/$dir"
}

# --- building each with emscripten -------------------------------------------------------------------

# A stamp names the source folder and the recipe (the text of the functions that build it) that
# a library was built with; it is built again when either changes.
recipe() { echo "$1 $(declare -f "build_$2" emcmake_build quiet | sha1sum | cut -c1-12)"; }
built() { [ -f "$prefix/.built-$1" ] && [ "$(cat "$prefix/.built-$1")" = "$(recipe "$2" "$1")" ]; }
stamp() { recipe "$2" "$1" >"$prefix/.built-$1"; }

emcmake_build() {
  local name=$1 dir=$2
  shift 2
  local b=$work/$name
  rm -rf "$b"
  quiet "$work/$name.configure.log" emcmake cmake -S "$dir" -B "$b" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@"
  quiet "$work/$name.build.log" ninja -C "$b" -j "$jobs"
  quiet "$work/$name.install.log" ninja -C "$b" install
}

build_lib() {
  local name=$1 pkg=$2 dir
  dir=$(fetch_source "$pkg")
  if built "$name" "$(basename "$dir")"; then
    echo "== $name: built ($(cat "$prefix/.built-$name"))"
    return
  fi
  echo "== $name: building from $(basename "$dir")"
  local t0=$SECONDS
  "build_$name" "$dir"
  stamp "$name" "$(basename "$dir")"
  echo "== $name: done in $((SECONDS - t0)) s"
}

build_zlib() {
  local b=$work/zlib
  rm -rf "$b" && cp -a "$1" "$b"
  cd "$b"
  quiet "$work/zlib.configure.log" emconfigure ./configure --static --prefix="$prefix"
  quiet "$work/zlib.build.log" emmake make -j "$jobs" libz.a
  quiet "$work/zlib.install.log" emmake make install
  cd "$root"
}

build_libpng() {
  emcmake_build libpng "$1" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
    -DPNG_EXECUTABLES=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF -DSKIP_INSTALL_PROGRAMS=ON \
    -DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a"
}

build_freetype() {
  # The font is a plain file read from the pack: no shaping, no colour glyphs. Gzip goes through
  # our zlib, since FreeType's own copy would clash with it at the link.
  emcmake_build freetype "$1" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON \
    -DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a"
}

build_sdl2() {
  emcmake_build sdl2 "$1" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON
}

build_sdl2_image() {
  emcmake_build sdl2_image "$1" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_BACKEND_STB=OFF \
    -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF \
    -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF \
    -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF \
    -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF \
    -DSDL2IMAGE_XV=OFF -DPNG_PNG_INCLUDE_DIR="$prefix/include" \
    -DPNG_LIBRARY="$prefix/lib/libpng16.a" \
    -DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a"
}

build_sdl2_ttf() {
  emcmake_build sdl2_ttf "$1" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF \
    -DSDL2TTF_SAMPLES=OFF -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2" \
    -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a"
}

build_sdl2_mixer() {
  # The game's sounds are WAV files; nothing else is decoded.
  emcmake_build sdl2_mixer "$1" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_FLAC=OFF \
    -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_OGG=OFF \
    -DSDL2MIXER_OPUS=OFF
}

t_all=$SECONDS
build_lib zlib zlib
build_lib libpng libpng1.6
build_lib freetype freetype
build_lib sdl2 libsdl2
build_lib sdl2_image libsdl2-image
build_lib sdl2_ttf libsdl2-ttf
build_lib sdl2_mixer libsdl2-mixer
echo "== libraries ready in $prefix ($((SECONDS - t_all)) s)"

# --- the proof: the libraries at work in a real browser ----------------------------------------------

emflags=(-I"$prefix/include" -I"$prefix/include/SDL2" -L"$prefix/lib")
# By full path: emcc reads -lSDL2 and its kin as a request for its own ports.
weblibs=()
for l in SDL2_image SDL2_ttf SDL2_mixer SDL2 freetype png16 z; do weblibs+=("$prefix/lib/lib$l.a"); done
# Debian's emscripten fails minifying its page (it hands htmlmin a list): the page stays as written.
# web/sdl_helpers.js: the JavaScript helpers SDL calls.
linkflags=(-sALLOW_MEMORY_GROWTH=1 -sMINIFY_HTML=0 --js-library "$root/web/sdl_helpers.js"
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=mossgrove_sdl_helpers)
font=/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf

# The client that drives the browser, from the lock file; it never downloads a browser.
node_deps() {
  (cd "$root/tools/web" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 timeout 600 \
    npm ci --no-audit --no-fund --silent) || { echo "failed: npm ci in tools/web" >&2; exit 1; }
}

# Runs one of the browser scripts with a time limit, its browser's profile in a folder of our
# own; whatever it leaves running (the browser's own processes) is ended with it. timeout leads a
# process group of its own, so the group is everything it started.
in_browser() {
  local limit=$1 name=$2
  shift 2
  local tmp rc=0 pid
  tmp=$(mktemp -d)
  TMPDIR=$tmp timeout -k 10 "$limit" node "$root/tools/web/$name" "$@" &
  pid=$!
  wait $pid || rc=$?
  kill -KILL -- -$pid 2>/dev/null || true
  rm -rf "$tmp"
  if [ $rc -eq 124 ] || [ $rc -eq 137 ]; then
    echo "failed: tools/web/$name took over $limit s and was stopped" >&2
  elif [ $rc -ne 0 ]; then
    echo "failed: tools/web/$name (exit $rc; its FAIL lines above)" >&2
  fi
  return $rc
}

if [ "$what" = proof ]; then
  out=$root/build-web/proof
  fix=$(mktemp -d)
  trap 'rm -rf "$fix"' EXIT
  mkdir -p "$out"
  # A 2x2 picture: red, green / blue, white.
  python3 - "$fix/fixture.png" <<'PY'
import struct, sys, zlib
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
rows = b"\0\xff\0\0\0\xff\0" + b"\0\0\0\xff\xff\xff\xff"
png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 2, 2, 8, 2, 0, 0, 0))
png += chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")
open(sys.argv[1], "wb").write(png)
PY
  cp "$font" "$fix/font.otf"
  t0=$SECONDS
  emcc -O2 "$root/tools/web/proof.c" "${emflags[@]}" "${weblibs[@]}" "${linkflags[@]}" \
    --preload-file "$fix/fixture.png@/fixture.png" --preload-file "$fix/font.otf@/font.otf" \
    -o "$out/proof.html"
  echo "== proof built in $((SECONDS - t0)) s: $(du -sh "$out" | cut -f1)"
  node_deps
  in_browser 300 proof.mjs "$out"
fi

# --- the game ------------------------------------------------------------------------------------------

if [ "$what" = game ] || [ "$what" = test ] || [ "$what" = memory ]; then
  # The asset pack is made by the desktop build's own tools, so a desktop build comes first.
  bash "$root/tools/deps.sh"
  native=$root/build-web/native
  t0=$SECONDS
  mkdir -p "$native"
  quiet "$native.configure.log" cmake -S "$root" -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DMOSSGROVE_TESTS=OFF
  quiet "$native.build.log" ninja -C "$native" -j "$jobs" asset_pack desktop_icons
  echo "== asset pack ready in $((SECONDS - t0)) s"
  t0=$SECONDS
  game=$root/build-web/game
  quiet "$game.configure.log" emcmake cmake -S "$root" -B "$game" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release -DMOSSGROVE_WERROR=ON -DMOSSGROVE_WEB_PREFIX="$prefix" \
    -DMOSSGROVE_WEB_PACK="$native/assets"
  quiet "$game.build.log" ninja -C "$game" -j "$jobs" mossgrove_web
  for f in mossgrove.html mossgrove.js mossgrove.wasm mossgrove.data; do
    cp "$game/$f" "$root/build-web/$f"
  done
  # What a tablet needs to keep the page on its home screen and play it offline.
  cp "$root/web/manifest.webmanifest" "$root/build-web/"
  for s in 256 512; do cp "$native/packaging/icons/icon-$s.png" "$root/build-web/"; done
  stamp=$(cat "$root"/build-web/mossgrove.* "$root/build-web/manifest.webmanifest" | sha1sum | cut -c1-12)
  sed "s/@BUILD@/$stamp/" "$root/web/sw.js" >"$root/build-web/sw.js"
  echo "== game built in $((SECONDS - t0)) s"
  # What a server sends: each file as it is and gzipped.
  for f in mossgrove.html mossgrove.js mossgrove.wasm mossgrove.data; do
    printf '   %-16s %9d bytes, %9d gzipped\n' "$f" "$(stat -c %s "$root/build-web/$f")" \
      "$(gzip -9c "$root/build-web/$f" | wc -c)"
  done
  echo "== serve it: python3 -m http.server -b 127.0.0.1 -d build-web 8000, then open"
  echo "   http://127.0.0.1:8000/mossgrove.html"
fi

# --- the game's checks in the browser ------------------------------------------------------------------

if [ "$what" = test ]; then
  at=8
  shots=$(mktemp -d)
  trap 'rm -rf "$shots"' EXIT
  quiet "$native.build.log" ninja -C "$native" -j "$jobs" mossgrove
  "$native/mossgrove" --screenshot "$shots/menu.png" --at $at
  # The web build's own floating-point text conversions (web/charconv.h), under node.
  em++ -std=c++20 -O1 -sSINGLE_FILE=1 -include "$root/web/charconv.h" \
    "$root/tools/web/charconv_check.cpp" -o "$shots/charconv.js"
  node "$shots/charconv.js"
  node_deps
  t0=$SECONDS
  in_browser 1200 game.mjs "$root/build-web" "$shots/menu.png" $at
  echo "== browser checks passed in $((SECONDS - t0)) s"
fi

# --- the page's memory after the whole game ----------------------------------------------------------

if [ "$what" = memory ]; then
  node_deps
  in_browser 2400 memory.mjs "$root/build-web"
fi
