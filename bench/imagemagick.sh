# Sourced by the comparison scripts: sets CONVERT to the ImageMagick 6 binary itself (Debian
# package imagemagick), installing the package when it is missing and the script runs as root.
find_convert() {
  for c in convert-im6.q16 magick convert; do
    if command -v "$c" >/dev/null 2>&1; then command -v "$c"; return 0; fi
  done
  return 1
}
if ! CONVERT=$(find_convert); then
  if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null 2>&1; then
    apt-get install -y --no-install-recommends imagemagick >/dev/null
    CONVERT=$(find_convert)
  else
    echo "ImageMagick not found; install the Debian package imagemagick" >&2
    exit 1
  fi
fi
