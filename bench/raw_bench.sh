# Sourced by the scripts that time one of our bench programs against ImageMagick on the same
# 16-bit 6000 x 4000 picture. start_raw_bench PROGRAM GIVEN: BENCH is GIVEN itself, or PROGRAM in
# its bench folder when GIVEN is a build folder; sets CONVERT (the ImageMagick 6 binary) and prints
# its version, makes WORK (removed at exit) and sets W, H and RAW (ImageMagick's options for our
# raw picture).
start_raw_bench() {
  BENCH="$2"
  [ -d "$BENCH" ] && BENCH="$BENCH/bench/$1"
  if [ ! -x "$BENCH" ]; then
    echo "bench program not found: $BENCH (build the target $1 first)" >&2
    exit 1
  fi
  local here
  here="$(dirname "${BASH_SOURCE[0]}")"
  source "$here/imagemagick.sh"
  source "$here/timing.sh"
  peer_version ImageMagick "$CONVERT" -version
  W=6000
  H=4000
  WORK=$(mktemp -d)
  trap 'rm -rf "$WORK"' EXIT
  RAW=(-size ${W}x${H} -depth 16 -endian LSB)
}

# atrium_picture GIVEN: PICTURE is GIVEN, or when it is empty the 0 EV frame (16-bit TIFF, W x H) of a
# bracket made from the atrium radiance map with ../shared/tools/make_bracket.py, in WORK.
atrium_picture() {
  PICTURE=$1
  if [ -z "$PICTURE" ]; then
    local root
    root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
    /usr/bin/python3 "$root/../shared/tools/make_bracket.py" "$root/../shared/data/hdr/mpi_atrium_3.hdr" \
      "$WORK/bracket" $W $H 0 --no-exif >/dev/null
    PICTURE="$WORK/bracket/exp_0_+0.0.tif"
  fi
}

# picture_baseline: prints the picture and the machine, and sets READ, ImageMagick's time in ms for
# reading the picture alone (taken off every convert run below).
picture_baseline() {
  echo "picture: $PICTURE (${W} x ${H}, 16-bit RGB); ours: $BENCH; $(nproc) hardware threads;" \
    "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
  READ=$(wall_ms "$CONVERT" "$PICTURE" null:)
  echo "ImageMagick reading the picture alone: ${READ} ms"
  echo
}

# compare_operator OP "IM OPTIONS" FORMAT: our operator OP as "$BENCH --run OP PICTURE" times it (the
# call alone, with its peak memory beyond the picture) against convert PICTURE IM-OPTIONS null: less
# READ; prints a row with FORMAT (operator, options, ours_ms, im_ms, ratio, extra_peak/picture) and
# sets R to the ratio ImageMagick / ours.
compare_operator() {
  local op="$1" im="$2" format="$3" out ours peak pic im_ms
  out=$("$BENCH" --run "$op" "$PICTURE" 2>/dev/null)
  ours=$(awk '/^op_ms/ { print $2 }' <<<"$out")
  peak=$(awk '/^extra_peak_mb/ { print $2 }' <<<"$out")
  pic=$(awk '/^picture_mb/ { print $2 }' <<<"$out")
  # shellcheck disable=SC2086
  im_ms=$(wall_ms "$CONVERT" "$PICTURE" $im null:)
  im_ms=$(awk -v a="$im_ms" -v r="$READ" 'BEGIN { d = a - r; if (d < 1) d = 1; printf "%.1f", d }')
  R=$(ratio "$im_ms" "$ours")
  # shellcheck disable=SC2059
  printf "$format" "$op" "$im" "$ours" "$im_ms" "$R" "$(awk -v p="$peak" -v q="$pic" 'BEGIN { printf "%.2f", p / q }')"
}
