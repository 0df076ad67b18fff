#!/usr/bin/env bash
# The film looks against ImageMagick on the same 24-megapixel picture (6000 x 4000, 16-bit RGB), one
# run each:
#   Körnung hinzufügen (Körnung 50 %, Glättung 10 %)       vs -attenuate 0.5 +noise Gaussian -blur 4x2
#   Struktur (Glow) 1 (Größe 50 %, Intensität 75 %)        vs the same glow texture ("li_glow01.dat",
#                                                             1400 x 1400) resized over the picture,
#                                                             blurred and screen-composited
# and, without a peer, Analoges_Korn (ISO 800, grain texture "gr_grain01.dat") and Struktur (Staub)
# (Dichte 40 %, Größe 25 %) timed alone. Both sides read and write the raw picture; the operator's
# own time is ours measured around the call (median of 3 in-place runs) and ImageMagick's estimated as
# its run minus a run that only reads and writes the picture. ImageMagick runs under a policy with
# 8 GiB of memory. Our runs are in place; each reports how much its resident size grew while the
# operator ran, which must stay below 2.5 times the picture (360 MB) beyond the picture (the
# analogue grain keeps seven 16-bit maps). Prints both times per pair and, last, "ratio: N.NNx":
# ImageMagick's summed operator time over ours for the two pairs.
#
# Usage: bench/grain_light_vs_imagemagick.sh [BUILD_DIR | path/to/bench_FilmLooksBench]
set -euo pipefail

source "$(dirname "$0")/raw_bench.sh"
start_raw_bench bench_FilmLooksBench "${1:-${BUILD_DIR:-build/release}}"
runs=${RUNS:-1}
roomy_imagemagick_policy
"$BENCH" --make-raw "$WORK/in.raw" $W $H >/dev/null
GLOW=$(/usr/bin/python3 "$(dirname "$0")/../scripts/make_textures.py" --out "$(dirname "$BENCH")/../share/brelvio/textures" \
  --slot 600 | awk '{ print $6 }')

echo "picture: ${W} x ${H} 16-bit RGB; glow texture: $GLOW (1400 x 1400); $(nproc) hardware threads;" \
  "load: $(cut -d' ' -f1-3 /proc/loadavg)"
operator_pair_header
operator_pair 360 addgrain -attenuate 0.5 +noise Gaussian -blur 4x2
operator_pair 360 glow '(' -size 1400x1400 -depth 16 -endian LSB "rgb:$GLOW" -resize "${W}x${H}!" -blur 0x20 ')' \
  -compose screen -composite
for op in analoggrain dust; do
  info=$("$BENCH" --run-raw "$WORK/in.raw" $W $H "$op" 3)
  extra=$(awk '/^extra_mb/ { print $2 }' <<<"$info")
  if awk -v e="$extra" 'BEGIN { exit !(e >= 360) }'; then
    echo "$op: the in-place run grew by $extra MB (limit 360 MB)" >&2
    exit 1
  fi
  printf '%-10s %9s %9s %11s %11s %8s %9s  %s\n' "$op" - - "$(awk '/^run_ms/ { print $2 }' <<<"$info")" - - \
    "$extra" "(no peer)"
done
echo "load: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "*_s: whole program runs in seconds, reading and writing the raw picture included; ours_op_ms: the"
echo "operator call alone; im_op_ms: ImageMagick's run minus reading and writing; extra_mb: growth of"
echo "our resident size while the operator ran in place (limit 360 MB, 2.5 pictures)."
echo "operators summed (add grain and glow): ours ${ours_total} ms, ImageMagick ${im_total} ms"
echo "ratio: $(ratio "$im_total" "$ours_total")x"
