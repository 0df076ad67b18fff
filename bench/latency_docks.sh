#!/usr/bin/env bash
# How long the photographer waits in the real main window (offscreen, the program's engine start on all cores):
# a 3-frame 6000 x 4000 JPEG bracket made from the atrium radiance map with ../shared/tools/make_bracket.py
# (-2, 0 and +2 EV; BRACKET_DIR: a folder of picture files to open instead) is opened as the program opens it,
# then bench_GuiLatencyDocksBench times, RUNS times each (20 unless set):
#   slider released -> new picture painted in the image view, with stacks of 1, 5 and 10 operators, and
#   preset tile click -> picture painted (the next tile each run),
# with the median and the 90th percentile of each, the time the stack alone takes on the same picture (from
# scratch, and whether the shown picture equals it), the stack after a change of its first and last operator from
# scratch and on buffers that keep what the run before left (back to back), and when the event's own handling returned (what follows it until the paint is the event loop's). The machine's load
# is printed before and after. The last two lines:
#   latency: slider, 10 operators: median N ms, p90 N ms
#   latency: preset click: median N ms, p90 N ms
#
# Usage: bench/latency_docks.sh [BUILD_DIR | path/to/bench_GuiLatencyDocksBench]
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
BENCH="${1:-${BUILD_DIR:-build/release}}"
[ -d "$BENCH" ] && BENCH="$BENCH/bench/bench_GuiLatencyDocksBench"
if [ ! -x "$BENCH" ]; then
  echo "bench program not found: $BENCH (build the target bench_GuiLatencyDocksBench first)" >&2
  exit 1
fi
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

bracket="${BRACKET_DIR:-}"
if [ -z "$bracket" ]; then
  bracket="$WORK/bracket"
  /usr/bin/python3 "$here/../../shared/tools/make_bracket.py" "$here/../../shared/data/hdr/mpi_atrium_3.hdr" \
    "$bracket" 6000 4000 -2 0 2 --jpeg --no-exif >/dev/null
fi
files=()
for f in "$bracket"/*.jpg "$bracket"/*.tif "$bracket"/*.png; do [ -f "$f" ] && files+=("$f"); done
if [ ${#files[@]} -eq 0 ]; then
  echo "no pictures in $bracket" >&2
  exit 1
fi

echo "bracket: ${files[*]}; $(nproc) hardware threads; load average: $(cut -d' ' -f1-3 /proc/loadavg)"
out=$(LATENCY_RUNS="${RUNS:-20}" "$BENCH" "${files[@]}" 2>/dev/null | grep -E '^(bracket: |stack alone, |stack after |latency: |  slider: |preset click: )' || true)
if ! grep -q '^latency: preset click:' <<<"$out"; then
  echo "the latency run gave no figures" >&2
  LATENCY_RUNS=1 "$BENCH" "${files[@]}" 2>&1 | tail -20 >&2
  exit 1
fi
grep -v '^latency: \(slider, 10 operators\|preset click\):' <<<"$out"
echo "load average after the runs: $(cut -d' ' -f1-3 /proc/loadavg)"
grep '^latency: slider, 10 operators:' <<<"$out"
grep '^latency: preset click:' <<<"$out"
