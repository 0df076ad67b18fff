#!/bin/bash
# Times the RAW adjust dialog's preview work (bench_RawPreviewBench --run: the large preview at the
# preview size of a 24-megapixel series and 19 exposure thumbnails, with temperature, colour
# balance, shadows and highlights, luminosity and a rotation with automatic fit) against
# `rawtherapee-cli` applying a comparable .pp3 to the same 16-bit TIFF at that size together with
# `vipsthumbnail` making 19 thumbnails of it, in one run; prints both wall-clock times (loading and
# writing the TIFFs included) and the ratio of the peers' time to ours (ours is faster above 1).
#
#   bench/rawpreview_vs_rawtherapee.sh [BUILD_DIR]   (default: $BUILD_DIR, else build/release of the
#                                                     checkout; needs bench_RawPreviewBench built there)
#
# Environment: RUNS (default 3; the shortest time is taken), KEEP=1 keeps the temporary folder.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
repo="$(dirname "$here")"
build="${1:-${BUILD_DIR:-$repo/build/release}}"
ours="$build/bench/bench_RawPreviewBench"
runs="${RUNS:-3}"
W=6000 H=4000 N=19

[ -x "$ours" ] || { echo "missing $ours: build it first (ninja -C $build bench_RawPreviewBench)" >&2; exit 1; }
if ! command -v rawtherapee-cli >/dev/null || ! command -v vipsthumbnail >/dev/null || ! command -v convert >/dev/null
then
  if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null 2>&1; then
    apt-get install -y -qq --no-install-recommends rawtherapee libvips-tools imagemagick >/dev/null
  else
    echo "install the Debian packages rawtherapee, libvips-tools and imagemagick" >&2
    exit 1
  fi
fi
source "$here/timing.sh"
peer_version rawtherapee-cli rawtherapee-cli --help
peer_version vipsthumbnail vipsthumbnail --vips-version

work="$(mktemp -d /tmp/rawpreview_vs_rawtherapee.XXXXXX)"
if [ "${KEEP:-0}" != 1 ]; then trap 'rm -rf "$work"' EXIT; fi

# The 0 EV atrium frame at 24 MP, brought to the series' preview size as a 16-bit TIFF: the picture
# the dialog's large preview and thumbnails start from.
read -r PW PH < <("$ours" --preview-size $W $H | tail -n 1)
full=$(atrium_frame "$work" $W $H)
convert "$full" -resize "${PW}x${PH}!" -depth 16 -compress none "$work/preview.tif"
echo "series ${W} x ${H}, preview ${PW} x ${PH}, ${N} thumbnails"

# The same adjustment for the peer: white balance 6200 K, red +10 % and blue -10 % through the
# channel mixer (our cyan/red and yellow/blue balance), shadows +30 and highlights 30, brightness
# +20, a rotation of 3 degrees with automatic fill.
cp "$here/raw_adjust.pp3" "$work/bench.pp3"

mkdir -p "$work/thumbs"
for ((i = 1; i <= N; ++i)); do ln -s "$work/preview.tif" "$work/thumbs/p$(printf %02d $i).tif"; done

ours_s=$(best_time "$work/ours.tif" "$ours" --run "$work/preview.tif" "$work/ours.tif" $N $W $H)
rt_s=$(best_time "$work/rt.tif" rawtherapee-cli -q -Y -b16 -t -p "$work/bench.pp3" -o "$work/rt.tif" \
  -c "$work/preview.tif")
vips_s=$(best_time "$work/thumbs/p$(printf %02d $N)_t.jpg" \
  vipsthumbnail "$work"/thumbs/p*.tif --size 180x120 -o "%s_t.jpg")
peers_s=$(awk -v a="$rt_s" -v b="$vips_s" 'BEGIN { printf "%.3f", a + b }')

echo "ours (large preview and $N thumbnails): ${ours_s} s"
echo "rawtherapee-cli (large preview): ${rt_s} s"
echo "vipsthumbnail ($N thumbnails): ${vips_s} s"
echo "peers together: ${peers_s} s"
echo "ratio: $(ratio "$peers_s" "$ours_s")x (peers / ours; ours is faster above 1)"
