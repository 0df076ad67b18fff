#!/bin/bash
# Times writing a 6000 x 4000 16-bit result (bench_ResultWriterBench's photo-like picture, read from
# the same 16-bit TIFF by every program) as an uncompressed 16-bit TIFF and as a JPEG at quality 95:
# the result writer against `vips tiffsave`/`vips jpegsave` and ImageMagick `convert`, in one run.
# Prints each program's best wall-clock time of $runs runs (reading included, the same input for
# all), its peak resident memory, the writer's own save time, and per format and peer
# "ratio: N.NNx" (the peer's time over ours; above 1 means we are faster). The writer's peak
# with a 3:2 crop is printed as well.
#
#   bench/writer_vs_vips_imagemagick.sh [BUILD_DIR]      (default: $BUILD_DIR, else ./build)
#
# Environment: runs (default 3), KEEP=1 keeps the temporary folder (about 0.5 GB). Needs vips
# (libvips-tools) and ImageMagick, the bench set of scripts/install-deps.sh.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
repo="$(dirname "$here")"
build="${1:-${BUILD_DIR:-$repo/build}}"
bench="$build/bench/bench_ResultWriterBench"
runs="${runs:-3}"

[[ -x "$bench" ]] || { echo "no $bench: build it first (ninja -C $build bench_ResultWriterBench)" >&2; exit 1; }
for tool in vips convert; do
  command -v "$tool" >/dev/null 2>&1 || { echo "$tool missing: scripts/install-deps.sh bench" >&2; exit 1; }
done

work="$(mktemp -d /tmp/writer_vs_vips.XXXXXX)"
if [[ "${KEEP:-0}" != 1 ]]; then trap 'rm -rf "$work"' EXIT; fi
source "$here/timing.sh"
peer_version vips vips --version
peer_version ImageMagick convert -version

in="$work/in.tif"
"$bench" --write-input "$in"
cat "$in" >/dev/null  # every program reads it from the page cache

# peak_mb COMMAND...: the peak resident size of one run in MB.
peak_mb() { /usr/bin/time -f %M "$@" 2>&1 >/dev/null | tail -1 | awk '{ printf "%.0f", $1 / 1024 }'; }

for fmt in tiff jpg; do
  out="$work/out.$fmt"
  case $fmt in
    tiff) vips_cmd=(vips tiffsave "$in" "$out") ; im_cmd=(convert "$in" -compress none "$out") ;;
    jpg) vips_cmd=(vips jpegsave "$in" "$out" --Q 95) ; im_cmd=(convert "$in" -quality 95 "$out") ;;
  esac
  t_ours=$(best_time "$out" "$bench" --save "$in" "$out")
  save_ms=$("$bench" --save "$in" "$out" | awk '/save_ms/ { print $2 }')
  m_ours=$("$bench" --save "$in" "$out" | awk '/peak_mb/ { printf "%.0f", $2 }')
  t_vips=$(best_time "$out" "${vips_cmd[@]}")
  m_vips=$(peak_mb "${vips_cmd[@]}")
  t_im=$(best_time "$out" "${im_cmd[@]}")
  m_im=$(peak_mb "${im_cmd[@]}")
  echo "$fmt: ours ${t_ours} s (save alone ${save_ms} ms, peak ${m_ours} MB), vips ${t_vips} s (peak ${m_vips} MB)," \
       "convert ${t_im} s (peak ${m_im} MB)"
  echo "$fmt against vips: ratio: $(ratio "$t_vips" "$t_ours")x"
  echo "$fmt against convert: ratio: $(ratio "$t_im" "$t_ours")x"
done
crop=$("$bench" --save "$in" "$work/crop.tiff" crop | awk '/save_ms|peak_mb|picture_mb/ { printf "%s %s  ", $1, $2 }')
echo "tiff with a 3:2 crop: $crop"
