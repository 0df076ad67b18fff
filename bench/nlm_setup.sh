# Sourced by the non-local-means comparison scripts (nlm_vs_gmic.sh, chroma_masked_vs_gmic.sh), with
# their two arguments: nlm_setup [BUILD_DIR | path/to/bench_LuminanceHDBench] [PICTURE.tif] sets
# BENCH (the bench program; default ${BUILD_DIR:-build/release}; the script stops when it is missing),
# GMIC (G'MIC, installed from the Debian package gmic when run as root; its version is printed as the
# peer's), WORK (a folder removed at exit), W x H = 6000 x 4000 and PICTURE (the given picture, or the
# 0 EV frame of a W x H bracket made from the atrium radiance map with noise of 6 8-bit steps).
nlm_setup() {
  local root
  root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  BENCH="${1:-${BUILD_DIR:-build/release}}"
  [ -d "$BENCH" ] && BENCH="$BENCH/bench/bench_LuminanceHDBench"
  if [ ! -x "$BENCH" ]; then
    echo "bench program not found: $BENCH (build the target bench_LuminanceHDBench first)" >&2
    exit 1
  fi
  if ! GMIC=$(command -v gmic); then
    if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null 2>&1; then
      apt-get install -y --no-install-recommends gmic >/dev/null
      GMIC=$(command -v gmic)
    else
      echo "G'MIC not found; install the Debian package gmic (scripts/install-deps.sh bench)" >&2
      exit 1
    fi
  fi
  # G'MIC colours its version text: the escape sequences are taken out.
  echo "peer: G'MIC, $("$GMIC" version 2>&1 | sed 's/\x1b\[[0-9;]*m//g; s/^ *//' | grep -m1 -E '[0-9]+\.[0-9]+' || true)"
  W=6000
  H=4000
  WORK=$(mktemp -d)
  trap 'rm -rf "$WORK"' EXIT
  PICTURE=${2:-}
  if [ -z "$PICTURE" ]; then
    /usr/bin/python3 "$root/../shared/tools/make_bracket.py" "$root/../shared/data/hdr/mpi_atrium_3.hdr" \
      "$WORK/bracket" $W $H 0 --noise 6 --no-exif >/dev/null
    PICTURE="$WORK/bracket/exp_0_+0.0.tif"
  fi
}
