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
