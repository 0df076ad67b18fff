#!/usr/bin/env bash
# Installs the Debian 12 packages the project needs, only those that are missing.
# Usage: scripts/install-deps.sh [run|test|bench|fuzz]...
set -euo pipefail

# Tests and benchmarks are part of every build.
build_pkgs=(g++ cmake ninja-build ccache lld pkg-config
            qt6-base-dev qt6-l10n-tools zlib1g-dev libdeflate-dev libfreeimage-dev opencl-headers ocl-icd-opencl-dev
            ocl-icd-libopencl1
            libgtest-dev libgmock-dev libbenchmark-dev
            python3 python3-numpy)  # the build draws the textures every start loads; the program the others
run_pkgs=()
test_pkgs=(libgtest-dev libgmock-dev libbenchmark-dev pocl-opencl-icd
           python3 python3-numpy python3-opencv libimage-exiftool-perl xvfb xauth qt6-l10n-tools
           python3-pil imagemagick xdotool tesseract-ocr tesseract-ocr-eng fonts-liberation poppler-utils
           shared-mime-info desktop-file-utils xdg-utils libfile-mimeinfo-perl libglib2.0-bin python3-xlib ffmpeg)
bench_pkgs=(enfuse gmic hugin-tools imagemagick hyperfine luminance-hdr metapixel pigz pfstools pfstmo libvips-tools rawtherapee
            zstd)
fuzz_pkgs=(clang libclang-rt-14-dev)

wanted=("${build_pkgs[@]}")
for set in "$@"; do
  case "$set" in
    run) wanted+=("${run_pkgs[@]}") ;;
    test) wanted+=("${test_pkgs[@]}") ;;
    bench) wanted+=("${test_pkgs[@]}" "${bench_pkgs[@]}") ;;
    fuzz) wanted+=("${fuzz_pkgs[@]}") ;;
    *) echo "unknown package set: $set" >&2; exit 2 ;;
  esac
done
missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
