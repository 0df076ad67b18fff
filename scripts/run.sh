#!/usr/bin/env bash
# Installs what is missing, builds the program and its data in release mode (not the tests), with
# the build's progress on standard error, and starts the program.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh" run
"$root/scripts/build.sh" release brelvio_program >&2
exec "$root/build/release/gui/brelvio" "$@"
