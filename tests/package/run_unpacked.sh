#!/usr/bin/env bash
# Unpacks the Debian package into a temporary root (nothing is installed on
# the system) and runs its app from there: headless through a short script,
# then one frame drawn offscreen, checking that it finds its own pictures,
# sounds and deployment file and keeps its settings in the user's XDG folder.
#   tests/package/run_unpacked.sh DEB SOURCE_ROOT
set -euo pipefail
deb="$1"
source_root="$2"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() {
  echo "run_unpacked: $*" >&2
  exit 1
}

dpkg-deb -x "$deb" "$tmp/root"
app="$tmp/root/usr/bin/tinyband"
data="$tmp/root/usr/share/tinyband"
[ -x "$app" ] || fail "no executable usr/bin/tinyband"
# Built for installing, the app names no folder of the tree it was built in.
if grep -qaF "$source_root/" "$app"; then fail "the executable names the build tree $source_root"; fi

# Every atlas page the catalogue names is in the package.
[ -s "$data/sounds.bank" ] || fail "no sound bank"
[ -s "$data/tinyband.conf" ] || fail "no deployment file"
while read -r file; do
  [ -s "$data/art/$file" ] || fail "the catalogue names art/$file, which the package lacks"
done < <(awk '$1 == "atlas" { print $4 }' "$data/art/catalogue.txt")
[ -s "$data/art-dense/catalogue.txt" ] || fail "no dense pictures"
while read -r file; do
  [ -s "$data/art-dense/$file" ] || fail "the dense catalogue names art-dense/$file, which the package lacks"
done < <(awk '$1 == "atlas" { print $3 }' "$data/art-dense/catalogue.txt")

# First start: English chosen, the play screen, a key and a pad sounding.
cat >"$tmp/first.txt" <<'SCRIPT'
100 down 1 @o_dileng
104 up 1
500 down 1 @kalindo
500 down 2 @zilgit
510 up 1
510 up 2
SCRIPT
mkdir -p "$tmp/home" "$tmp/xdg" "$tmp/cwd"
run() {
  (cd "$tmp/cwd" && env -i PATH=/usr/bin:/bin HOME="$tmp/home" XDG_DATA_HOME="$tmp/xdg" "$@")
}
run "$app" --headless --script "$tmp/first.txt" >"$tmp/first.out" 2>"$tmp/first.err" ||
  fail "the first run failed: $(cat "$tmp/first.err")"
[ ! -s "$tmp/first.err" ] || fail "the first run complained: $(cat "$tmp/first.err")"
grep -qx '450 room arkaplan' "$tmp/first.out" || fail "the play screen never came: $(head -20 "$tmp/first.out")"
plays="$(grep -c '^500 play ' "$tmp/first.out" || true)"
[ "$plays" -ge 2 ] || fail "a key and a pad pressed together played $plays sounds"
# The packaged deployment file's ad unit (the built-in one is another) reached the app.
unit="$(sed -n 's/^ad_init *= *//p' "$data/tinyband.conf")"
[ -n "$unit" ] || fail "the packaged deployment file names no ad_init"
grep -qx "150 ad init $unit" "$tmp/first.out" || fail "the app did not read usr/share/tinyband/tinyband.conf"
[ "$(cat "$tmp/xdg/tinyband/dils.ini" 2>/dev/null | tr -d '\n')" != "" ] || fail "no language saved in XDG_DATA_HOME"
stray="$(find "$tmp/cwd" "$tmp/home" -mindepth 1)"
[ -z "$stray" ] || fail "the app wrote outside its XDG folder: $stray"

# Second start: the saved language takes it straight to the splash screen.
echo '10 down 1 400 240' >"$tmp/second.txt"
run "$app" --headless --script "$tmp/second.txt" >"$tmp/second.out" 2>&1 || fail "the second run failed"
grep -qx '0 room giris1' "$tmp/second.out" || fail "the second start did not read its settings: $(head -5 "$tmp/second.out")"

# A frame drawn offscreen loads the packaged atlas pages.
run env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$app" --screenshot "$tmp/shot.png" --frames 20 \
  >"$tmp/shot.out" 2>"$tmp/shot.err" || fail "the drawn run failed: $(cat "$tmp/shot.err")"
[ -s "$tmp/shot.png" ] || fail "no screenshot"
[ ! -s "$tmp/shot.err" ] || fail "the drawn run complained: $(cat "$tmp/shot.err")"
# Full screen on a 1920 x 1080 board: the dense pages load too.
run env SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1920x1080x24" "$app" --fullscreen \
  --screenshot "$tmp/board.png" --frames 20 >"$tmp/board.out" 2>"$tmp/board.err" ||
  fail "the full-screen run failed: $(cat "$tmp/board.err")"
width="$(od -An -tu1 -j16 -N4 "$tmp/board.png" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 }')"
[ "$width" = 1920 ] || fail "the full-screen run drew $width pixels wide, not 1920"
[ ! -s "$tmp/board.err" ] || fail "the full-screen run complained: $(cat "$tmp/board.err")"
echo "run_unpacked: the unpacked app ran from $tmp/root"
