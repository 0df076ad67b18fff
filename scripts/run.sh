#!/usr/bin/env bash
# Installs what is missing, builds in release mode and starts the program.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh" run
"$root/scripts/build.sh" release >/dev/null
exec "$root/build/release/gui/brelvio" "$@"
