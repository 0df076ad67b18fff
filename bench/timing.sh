# Timing helpers of the comparison scripts in bench/ (sourced, not run).
#
# best_time OUTPUT COMMAND...: runs the command $runs times (its output file removed before each
# run) and prints the shortest wall-clock time in seconds; stops the script when a run leaves no
# output. ratio A B: A / B with two decimals.

now() { date +%s.%N; }

best_time() {
    local out="$1" best="" start end t
    shift
    for ((r = 0; r < ${runs:-1}; ++r)); do
        rm -f "$out"
        sync  # neither program pays for the other's pending writes
        start=$(now)
        "$@" >/dev/null 2>&1
        end=$(now)
        t=$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }')
        if [[ -z "$best" ]] || awk -v t="$t" -v b="$best" 'BEGIN { exit !(t < b) }'; then best="$t"; fi
        [[ -s "$out" ]] || { echo "no output from: $*" >&2; exit 1; }
    done
    echo "$best"
}

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# wall_ms COMMAND...: the wall-clock time of one run of the command in ms (its output dropped).
wall_ms() {
  local t0 t1
  t0=$(now)
  "$@" >/dev/null 2>&1
  t1=$(now)
  awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.1f", (b - a) * 1000 }'
}

# atrium_frame DIR W H: makes the 0 EV frame of a W x H bracket from the atrium radiance map in DIR
# (../shared/tools/make_bracket.py) and prints its path.
atrium_frame() {
  local root
  root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
  /usr/bin/python3 "$root/../shared/tools/make_bracket.py" "$root/../shared/data/hdr/mpi_atrium_3.hdr" "$1" "$2" "$3" \
    0 --no-exif >/dev/null
  echo "$1/exp_0_+0.0.tif"
}

# peer_version LABEL COMMAND...: prints "peer: LABEL, " and the first line of the command's output
# that holds a version number (the command is the peer's version or help query).
peer_version() {
    local label="$1" line
    shift
    line=$("$@" 2>&1 | grep -m1 -E '[0-9]+\.[0-9]+' || true)
    echo "peer: $label, ${line:-version unknown}"
}

# The scripts that call libvips through Python's ctypes: installs libvips42 when run as root (else
# stops with a note) and prints its version as the peer's.
need_libvips() {
  if ! ldconfig -p | grep -q 'libvips.so.42'; then
    if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null 2>&1; then
      apt-get install -y -qq --no-install-recommends libvips42 >/dev/null
    else
      echo "install the Debian package libvips42 (or libvips-tools)" >&2
      exit 1
    fi
  fi
  local version='import ctypes; v = ctypes.CDLL("libvips.so.42")
print("libvips %d.%d.%d" % tuple(map(v.vips_version, (0, 1, 2))))'
  peer_version vips python3 -c "$version"
}

# machine_load: the machine's load averages over 1, 5 and 15 minutes and its processor count, for the
# line beside a figure ("load: 1.02 0.80 0.66 (15 processors)").
machine_load() { echo "load: $(cut -d' ' -f1-3 /proc/loadavg) ($(getconf _NPROCESSORS_ONLN) processors)"; }
