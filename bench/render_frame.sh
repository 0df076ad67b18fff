# Sourced by the render scripts. start_renders PROGRAM BUILD_DIR SUBFOLDER [NOISE]: BENCH is PROGRAM in the
# build folder's bench folder (the script stops when it is missing), SHARED the shared data folder
# (the script ends with a note when it is missing), OUT = BUILD_DIR/renders/SUBFOLDER (made), WORK a
# folder removed at exit, and FRAME the 0 EV frame (1024 x 680) of a bracket made from the atrium
# radiance map (with noise of NOISE 8-bit steps when given).
start_renders() {
  local root
  root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  BENCH="$2/bench/$1"
  SHARED="$root/../shared"
  OUT="$2/renders/$3"
  [ -x "$BENCH" ] || { echo "build the target $1 first" >&2; exit 1; }
  [ -d "$SHARED/data" ] || { echo "skipped: needs the shared test data folder" >&2; exit 0; }
  mkdir -p "$OUT"
  WORK=$(mktemp -d)
  trap 'rm -rf "$WORK"' EXIT
  /usr/bin/python3 "$SHARED/tools/make_bracket.py" "$SHARED/data/hdr/mpi_atrium_3.hdr" "$WORK" 1024 680 0 \
    ${4:+--noise "$4"} --no-exif >/dev/null
  FRAME=$(ls "$WORK"/*.tif | head -n 1)
}
