#!/usr/bin/env bash
# Installs the game under a temporary prefix and plays the installed copy from another folder,
# checks its desktop entry and store metadata, and makes the Debian package.
#
#   bash tools/install-check.sh [BUILD_DIR] [--debian-root]
#
# BUILD_DIR (default build) is configured and built first. --debian-root also installs the
# package into a fresh Debian 12 root made by debootstrap (as root, with the network to
# Debian's mirror) and plays it there.
set -euo pipefail
cd "$(dirname "$0")/.."
build=build
fresh_root=0
for a in "$@"; do
  case $a in
    --debian-root) fresh_root=1 ;;
    -*) echo "usage: $0 [BUILD_DIR] [--debian-root]" >&2; exit 2 ;;
    *) build=$a ;;
  esac
done

bash tools/deps.sh
cmake -S . -B "$build" -G Ninja -DMOSSGROVE_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
ninja -C "$build" mossgrove desktop_icons packaging_docs >/dev/null

work=$(mktemp -d)
root=
cleanup() {
  # Never remove a root whose /proc is still mounted.
  if [ -n "$root" ] && mountpoint -q "$root/proc" && ! umount "$root/proc"; then
    echo "install-check: $root/proc is still mounted; $work is left" >&2
    return
  fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "install-check: $*" >&2
  exit 1
}

# The width and height a PNG's header declares, "W H"; nothing for what is not a PNG.
png_size() {
  [ "$(head -c 8 "$1" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || return 0
  local w h
  w=$(od -An -tu1 -j16 -N4 "$1" | awk '{print ($1 * 16777216) + ($2 * 65536) + ($3 * 256) + $4}')
  h=$(od -An -tu1 -j20 -N4 "$1" | awk '{print ($1 * 16777216) + ($2 * 65536) + ($3 * 256) + $4}')
  echo "$w $h"
}

# A space in the prefix, so nothing on the way quotes a path badly.
prefix="$work/a prefix"
echo "== install into a temporary prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
app_id=$(sed -n 's/^MOSSGROVE_APP_ID:STRING=//p' "$build/CMakeCache.txt")
[ -n "$app_id" ] || fail "no MOSSGROVE_APP_ID in $build/CMakeCache.txt"
for f in bin/mossgrove share/mossgrove/pack.index "share/applications/$app_id.desktop" \
  "share/metainfo/$app_id.metainfo.xml" share/man/man6/mossgrove.6.gz share/doc/mossgrove/changelog.gz; do
  [ -f "$prefix/$f" ] || fail "the install has no $f"
done
# The pack's font goes with its licence's notice, as its Debian package gives it.
font_notice=/usr/share/doc/$(awk -F'\t' '$1 == "font" {print $5}' assets/manifest.txt)/copyright
copyright="$prefix/share/doc/mossgrove/copyright"
[ -f "$copyright" ] || fail "the install has no share/doc/mossgrove/copyright"
tail -c "$(stat -c %s "$font_notice")" "$copyright" | cmp -s - "$font_notice" ||
  fail "share/doc/mossgrove/copyright lacks the font's notice ($font_notice)"
for size in 16 22 24 32 48 64 128 256 512; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/mossgrove.png"
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  [ "$(png_size "$icon")" = "$size $size" ] || fail "the ${size}x${size} icon is $(png_size "$icon")"
done

echo "== play the installed game from another folder"
elsewhere="$work/elsewhere"
mkdir "$elsewhere"
(
  cd "$elsewhere"
  "$prefix/bin/mossgrove" --check-assets || fail "the installed game lacks assets (listed above)"
  "$prefix/bin/mossgrove" --screenshot menu.png --at 3 || fail "the installed game drew no screenshot"
)
shot="$elsewhere/menu.png"
[ "$(png_size "$shot")" = "1024 768" ] || fail "the screenshot is not a 1024 x 768 PNG"
# The same frame as the built game draws beside its own pack: a pack not found would show
# placeholders instead.
"$build/mossgrove" --screenshot "$work/built.png" --at 3
cmp -s "$shot" "$work/built.png" || fail "the installed game's main menu differs from the built game's"

echo "== validate the desktop entry and the store metadata"
desktop-file-validate "$prefix/share/applications/$app_id.desktop"
grep -qx 'Categories=Game;KidsGame;' "$prefix/share/applications/$app_id.desktop" ||
  fail "the desktop entry is not in Game;KidsGame;"
# --no-net: the addresses are the build's settings and need not be reachable from here.
appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml"
if command -v man >/dev/null; then
  warnings=$(man --warnings -l "$prefix/share/man/man6/mossgrove.6.gz" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "the manual page does not read cleanly: $warnings"
fi

echo "== make the Debian package"
cpack -G DEB --config "$(cd "$build" && pwd)/CPackConfig.cmake" -B "$work/deb" >/dev/null
deb=$(ls "$work"/deb/mossgrove_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# The libraries the game links, found by dpkg-shlibdeps, and GL for the screenshots.
for lib in libc6 libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libgl1; do
  grep -Eq "(^|, )$lib( |,|$)" <<<"$depends" || fail "the package does not depend on $lib"
done
dpkg-deb -c "$deb" >"$work/contents"
for f in usr/bin/mossgrove usr/share/mossgrove/pack.index "usr/share/applications/$app_id.desktop" \
  usr/share/doc/mossgrove/copyright; do
  grep -q " ./$f\$" "$work/contents" || fail "the package has no /$f"
done

if [ $fresh_root -eq 1 ]; then
  echo "== install the package into a fresh Debian 12 root"
  [ "$(id -u)" -eq 0 ] || fail "--debian-root needs root (debootstrap and chroot)"
  command -v debootstrap >/dev/null || fail "install debootstrap (apt-get install debootstrap)"
  root="$work/root"
  debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian >"$work/debootstrap.log" ||
    { tail -20 "$work/debootstrap.log"; fail "debootstrap failed"; }
  cp "$deb" "$root/tmp/"
  mount -t proc proc "$root/proc"
  chroot "$root" /bin/sh -ec "
    apt-get update -q >/dev/null
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q /tmp/$(basename "$deb") >/dev/null
    cd /tmp
    mossgrove --version
    mossgrove --check-assets
    mossgrove --screenshot /tmp/menu.png --at 3"
  [ "$(png_size "$root/tmp/menu.png")" = "1024 768" ] || fail "the fresh root drew no 1024 x 768 screenshot"
  if cmp -s "$root/tmp/menu.png" "$shot"; then
    echo "the fresh root draws the same main menu as the build"
  else
    echo "the fresh root's main menu differs from the build's (another Mesa?)"
  fi
fi
echo "install-check: all good"
