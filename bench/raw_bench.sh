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

# roomy_imagemagick_policy: ImageMagick runs under a policy of its own with 8 GiB of memory (in WORK).
# Debian's policy allows 256 MiB and 1 GiB of disk cache, which sends a 16-bit 24 MP picture to the
# disk cache or fails it.
roomy_imagemagick_policy() {
  cat >"$WORK/policy.xml" <<'POLICY'
<policymap>
  <policy domain="resource" name="memory" value="8GiB"/>
  <policy domain="resource" name="map" value="8GiB"/>
  <policy domain="resource" name="area" value="1GP"/>
  <policy domain="resource" name="disk" value="16GiB"/>
</policymap>
POLICY
  export MAGICK_CONFIGURE_PATH="$WORK"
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

# noisy_atrium_raw: PICTURE is the 0 EV frame (16-bit TIFF, W x H) of a bracket made from the atrium
# radiance map with noise of 6 8-bit steps, and WORK/in.raw its samples (16-bit RGB, little-endian).
noisy_atrium_raw() {
  local root
  root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  /usr/bin/python3 "$root/../shared/tools/make_bracket.py" "$root/../shared/data/hdr/mpi_atrium_3.hdr" \
    "$WORK/bracket" $W $H 0 --noise 6 --no-exif >/dev/null
  PICTURE="$WORK/bracket/exp_0_+0.0.tif"
  "$CONVERT" "$PICTURE" -depth 16 -endian LSB "rgb:$WORK/in.raw"
}

# gmic_peer: fails unless G'MIC is installed, and prints its version.
gmic_peer() {
  command -v gmic >/dev/null 2>&1 || { echo "gmic not found; install the Debian package gmic" >&2; exit 1; }
  gmic_version() { gmic version 2>&1 | sed 's/\x1b\[[0-9;]*m//g'; }
  peer_version "G'MIC" gmic_version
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

# For the operator comparisons of the programs with a --run-raw mode (bench/input/BenchOperatorRuns.h),
# after start_raw_bench and "$BENCH" --make-raw "$WORK/in.raw" $W $H:
# operator_pair_header prints the column titles and sets IM_IO (ImageMagick reading and writing the
# picture alone, best of $runs); operator_pair LIMIT_MB OPERATOR IM_OPTIONS... times our OPERATOR
# (whole program, best of $runs, and the call alone, median of 3 in-place runs) against
# ImageMagick with the options (whole program, minus IM_IO), prints one row and adds to ours_total
# and im_total (operator times in ms) and ours_proc and im_proc (whole runs in s). It stops the
# script when our in-place run grew the resident size by LIMIT_MB or more.
operator_pair_header() {
  IM_IO=$(best_time "$WORK/im.raw" "$CONVERT" "${RAW[@]}" "rgb:$WORK/in.raw" "${RAW[@]}" "rgb:$WORK/im.raw")
  echo "ImageMagick reading and writing the picture alone: ${IM_IO} s"
  printf '%-10s %9s %9s %11s %11s %8s %9s  %s\n' operator ours_s im_s ours_op_ms im_op_ms ratio extra_mb \
    "ImageMagick side"
  ours_total=0
  im_total=0
  ours_proc=0
  im_proc=0
}
operator_pair() {
  local limit=$1 op=$2
  shift 2
  local ours im info run_ms extra im_op
  ours=$(best_time "$WORK/ours.raw" "$BENCH" --run-raw "$WORK/in.raw" $W $H "$op" 1 "$WORK/ours.raw")
  im=$(best_time "$WORK/im.raw" "$CONVERT" "${RAW[@]}" "rgb:$WORK/in.raw" "$@" "${RAW[@]}" "rgb:$WORK/im.raw")
  info=$("$BENCH" --run-raw "$WORK/in.raw" $W $H "$op" 3)
  run_ms=$(awk '/^run_ms/ { print $2 }' <<<"$info")
  extra=$(awk '/^extra_mb/ { print $2 }' <<<"$info")
  if awk -v e="$extra" -v l="$limit" 'BEGIN { exit !(e >= l) }'; then
    echo "$op: the in-place run grew by $extra MB (limit $limit MB)" >&2
    exit 1
  fi
  im_op=$(awk -v a="$im" -v b="$IM_IO" 'BEGIN { d = (a - b) * 1000; printf "%.1f", (d > 0 ? d : 0) }')
  printf '%-10s %9s %9s %11s %11s %7sx %9s  %s\n' "$op" "$ours" "$im" "$run_ms" "$im_op" "$(ratio "$im_op" "$run_ms")" \
    "$extra" "$*"
  ours_total=$(awk -v a="$ours_total" -v b="$run_ms" 'BEGIN { print a + b }')
  im_total=$(awk -v a="$im_total" -v b="$im_op" 'BEGIN { print a + b }')
  ours_proc=$(awk -v a="$ours_proc" -v b="$ours" 'BEGIN { print a + b }')
  im_proc=$(awk -v a="$im_proc" -v b="$im" 'BEGIN { print a + b }')
}
