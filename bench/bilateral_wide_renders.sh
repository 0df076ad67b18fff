#!/usr/bin/env bash
# Renders of the wide bilateral denoisers: the 0 EV frame (1024 x 680) of a bracket made from the atrium
# radiance map with noise of 2 8-bit steps (a
# merged result is far less noisy than one frame; stronger noise reads as structure and is protected), once as it is (its sky and glass roof for "Himmel
# entrauschen") and once with colour clouds laid over it (blotches of red against blue some 40 pixels
# across at an even luminance, up to about 3 % of full scale), each through the colour clouds, the banding
# and the sky denoise at their defaults (Clouds, Banding, Sky) and at full strength (Clouds1, Sky1), on
# the CPU and on the OpenCL CPU device. Writes BUILD_DIR/renders/bilateral_wide/<picture>_<setting>_<cpu|
# device>.png and one contact sheet per picture (<picture>_sheet.png: source, then each setting's CPU and
# device renders side by side), and prints which file is which.
#
# Usage: bench/bilateral_wide_renders.sh [BUILD_DIR]   (default build/release; needs ../shared)
set -euo pipefail

# shellcheck source=bench/render_frame.sh
source "$(dirname "$0")/render_frame.sh"
start_renders bench_BilateralWideBench "${1:-$(cd "$(dirname "$0")/.." && pwd)/build/release}" bilateral_wide 2
/usr/bin/python3 - "$FRAME" "$WORK/clouds.tif" <<'PY'
import sys
import cv2
import numpy as np
frame = cv2.imread(sys.argv[1], cv2.IMREAD_UNCHANGED).astype(np.float64)  # BGR, 16 bits
h, w = frame.shape[:2]
rng = np.random.default_rng(42)
def blotches():
    field = cv2.GaussianBlur(rng.standard_normal((h, w)), (0, 0), 20)
    return field / np.abs(field).max()
a, b = blotches() * 2000.0, blotches() * 2000.0
# Red and blue move, green keeps the luminance 0.299 R + 0.587 G + 0.114 B.
frame[:, :, 2] += a
frame[:, :, 0] += b
frame[:, :, 1] -= (0.299 * a + 0.114 * b) / 0.587
cv2.imwrite(sys.argv[2], np.clip(frame, 0, 65535).astype(np.uint16))
PY
for picture in atrium clouds; do
  input="$FRAME"
  [ "$picture" = clouds ] && input="$WORK/clouds.tif"
  "$BENCH" --render "$input" "$OUT" "$picture" 2> >(grep -v "^TIFFFieldWithTag" >&2)
  tiles=("$OUT/${picture}_source.png")
  for setting in Clouds Banding Sky Clouds1 Sky1; do
    for where in cpu device; do
      [ -f "$OUT/${picture}_${setting}_${where}.png" ] && tiles+=("$OUT/${picture}_${setting}_${where}.png")
    done
  done
  montage "${tiles[@]}" -tile 3x -geometry 512x340+4+4 -depth 8 "$OUT/${picture}_sheet.png"
  echo "$OUT/${picture}_sheet.png: source, then Clouds, Banding, Sky, Clouds1, Sky1 (each CPU, device)"
done
echo "renders in $OUT"
