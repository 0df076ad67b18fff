#!/bin/bash
# Times the RAW adjust dialog's exposure strip (bench_RawPreviewBench --thumbnails: 19 thumbnails of
# a 24-megapixel series, each the exposure's preview picture scaled to just above 160 x 120 and
# adjusted with temperature, colour balance, shadows and highlights, luminosity and a rotation with
# automatic fit, one after the other) against `vipsthumbnail` making 19 thumbnails of the same
# 16-bit preview TIFFs in one run; prints both wall-clock times (loading and writing included) and
# the ratio of the peer's time to ours (ours is faster above 1).
#
#   bench/rawstrip_vs_vips.sh [BUILD_DIR]   (default: $BUILD_DIR, else build/release of the checkout;
#                                            needs bench_RawPreviewBench built there)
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
for tool in vipsthumbnail convert; do
  command -v $tool >/dev/null || { echo "install the Debian packages libvips-tools and imagemagick" >&2; exit 1; }
done
source "$here/timing.sh"
peer_version vipsthumbnail vipsthumbnail --vips-version

work="$(mktemp -d /tmp/rawstrip_vs_vips.XXXXXX)"
if [ "${KEEP:-0}" != 1 ]; then trap 'rm -rf "$work"' EXIT; fi

# The 0 EV atrium frame at 24 MP, brought to the series' preview size as a 16-bit TIFF: the picture
# each thumbnail of the strip starts from.
read -r PW PH < <("$ours" --preview-size $W $H | tail -n 1)
full=$(atrium_frame "$work" $W $H)
convert "$full" -resize "${PW}x${PH}!" -depth 16 -compress none "$work/preview.tif"
echo "series ${W} x ${H}, preview ${PW} x ${PH}, ${N} thumbnails"

mkdir -p "$work/thumbs"
for ((i = 1; i <= N; ++i)); do ln -s "$work/preview.tif" "$work/thumbs/p$(printf %02d $i).tif"; done

ours_s=$(best_time "$work/ours.tif" "$ours" --thumbnails "$work/preview.tif" "$work/ours.tif" $N $W $H)
vips_s=$(best_time "$work/thumbs/p$(printf %02d $N)_t.jpg" \
  vipsthumbnail "$work"/thumbs/p*.tif --size 160x120 -o "%s_t.jpg")

echo "ours ($N strip thumbnails): ${ours_s} s"
echo "vipsthumbnail ($N thumbnails): ${vips_s} s"
echo "ratio: $(ratio "$vips_s" "$ours_s")x (vipsthumbnail / ours; ours is faster above 1)"
