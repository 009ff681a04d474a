#!/usr/bin/env bash
# Builds the program and starts it in runtime/, the folder that holds its
# help files and language files (and where it keeps its settings).
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cd runtime
exec ../build/orvantis "$@"
