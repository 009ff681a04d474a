#!/usr/bin/env bash
# Builds the Debian package of the program and checks it with lintian:
#
#   scripts/build-deb.sh        -> build-deb/orvantis_VERSION_ARCH.deb
#
# The program is built for the prefix /usr, where the package installs it,
# in build-deb/ (BUILD_DIR names another folder); its dependencies come from
# dpkg-shlibdeps. Installs what is missing, as scripts/setup.sh does.
set -euo pipefail
cd "$(dirname "$0")/.."
export BUILD_DIR=${BUILD_DIR:-build-deb}
CMAKE_ARGS="-DCMAKE_INSTALL_PREFIX=/usr ${CMAKE_ARGS:-}" scripts/setup.sh orvantis packaging-files
scripts/install-packages.sh lintian
(cd "$BUILD_DIR" && cpack -G DEB >cpack.log 2>&1) || { cat "$BUILD_DIR/cpack.log"; exit 1; }
package=$(ls -t "$BUILD_DIR"/orvantis_*.deb | head -n 1)
echo "Built $package: $(du -k "$package" | cut -f1) KB."
echo "Depends: $(dpkg-deb --field "$package" Depends)"
lintian --fail-on error "$package"
