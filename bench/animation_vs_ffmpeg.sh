#!/usr/bin/env bash
# The video animation of a five-exposure 6000 x 4000 bracket (the atrium radiance map at -4, -2, 0, +2 and
# +4 EV, made by ../shared/tools/make_bracket.py) against ffmpeg doing the same picture work, one run each:
#   ours:   bench_AnimationVideoBench --video: the ten frames (five wipe frames, five of the result), 3 %
#           cut at every border, rescaled, letterboxed to 800 x 600, written as JPEG and packed into an
#           MJPEG .mov; its own time of the video step (the bracket's loading and merging left out).
#   ffmpeg: the same ten source pictures (the six distinct ones as raw 16-bit RGB, the result looped four
#           more times), cropped by the same 3 %, scaled and padded to 800 x 600 and written as MJPEG .mov,
#           reading included.
# ffprobe checks both movies (one MJPEG stream of ten 800 x 600 frames). Prints both times and
# "ratio: N.NNx", ffmpeg's time over ours: ours is faster above 1.
#
# Usage: bench/animation_vs_ffmpeg.sh [build folder]   (default: build/release)
# Needs ffmpeg (the test and bench sets of scripts/install-deps.sh) and the shared test data folder; the raw
# pictures (about 860 MB) go to $RAW_DIR (default /dev/shm when it exists, else the temporary folder).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(dirname "$here")"
BUILD=${1:-$root/build/release}
BENCH=$BUILD/bench/bench_AnimationVideoBench
[ -x "$BENCH" ] || { echo "bench program not found: $BENCH (build bench_AnimationVideoBench first)" >&2; exit 1; }
for tool in ffmpeg ffprobe; do
  command -v "$tool" >/dev/null 2>&1 || { echo "$tool missing: scripts/install-deps.sh bench" >&2; exit 1; }
done
make_bracket="$root/../shared/tools/make_bracket.py"
[ -f "$make_bracket" ] || { echo "skipped: needs the shared test data folder" >&2; exit 77; }
# shellcheck source=bench/timing.sh
source "$here/timing.sh"
peer_version ffmpeg ffmpeg -version

raw_dir=${RAW_DIR:-$([ -d /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")}
WORK=$(mktemp -d)
RAW=$(mktemp -p "$raw_dir" animation_sources.XXXXXX)
trap 'rm -rf "$WORK" "$RAW"' EXIT
/usr/bin/python3 "$make_bracket" "$root/../shared/data/hdr/mpi_atrium_3.hdr" "$WORK/bracket" 6000 4000 \
  -4 -2 0 2 4 --jpeg >/dev/null
mapfile -t pictures < <(ls "$WORK"/bracket/*.jpg | sort)
[ "${#pictures[@]}" = 5 ] || { echo "the bracket tool made ${#pictures[@]} pictures" >&2; exit 1; }

"$BENCH" --video "$WORK/ours.mov" "$RAW" "${pictures[@]}" >"$WORK/ours.txt" 2>"$WORK/ours.log" ||
  { tail -20 "$WORK/ours.log" >&2; exit 1; }
t_ours=$(awk '/^video_ms/ { print $2 }' "$WORK/ours.txt")
w=$(awk '/^width/ { print $2 }' "$WORK/ours.txt")
h=$(awk '/^height/ { print $2 }' "$WORK/ours.txt")

cat "$RAW" >/dev/null  # ffmpeg reads the pictures from memory, as ours has them
t_theirs=$(wall_ms ffmpeg -v error -y -f rawvideo -pix_fmt rgb48le -s "${w}x${h}" -framerate 1 -i "$RAW" \
  -vf "loop=loop=4:size=1:start=5,setpts=N/TB,crop=trunc(iw*0.94):trunc(ih*0.94),scale=800:600:force_original_aspect_ratio=decrease,pad=800:600:(ow-iw)/2:(oh-ih)/2:black,format=yuvj420p" \
  -c:v mjpeg -q:v 3 -fps_mode passthrough "$WORK/ffmpeg.mov")

for movie in ours ffmpeg; do
  facts=$(ffprobe -v error -count_frames -select_streams v -show_entries \
    stream=codec_name,width,height,nb_read_frames -of csv=p=0 "$WORK/$movie.mov")
  echo "ffprobe $movie.mov: $facts"
  [ "$facts" = "mjpeg,800,600,10" ] || { echo "unexpected movie: $movie.mov" >&2; exit 1; }
done
echo "source ${w} x ${h}, 10 frames: ours $t_ours ms, ffmpeg $t_theirs ms"
echo "ratio: $(ratio "$t_theirs" "$t_ours")x"
