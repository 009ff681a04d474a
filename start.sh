#!/usr/bin/env bash
# Installs what is missing (Debian 12, as root), builds the program alone and
# starts it in runtime/, the folder that holds its help files and language
# files (and where it keeps its settings). Arguments go to the program;
# BUILD_DIR as for scripts/setup.sh.
set -euo pipefail
cd "$(dirname "$0")"
program=$PWD/${BUILD_DIR:-build}/orvantis
scripts/setup.sh orvantis
echo "Starting ${BUILD_DIR:-build}/orvantis in runtime/."
cd runtime
exec "$program" "$@"
