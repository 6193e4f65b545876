#!/bin/sh
# SPDX-License-Identifier: MIT
# Installs the Debian packages the build and the tests need, and any named
# as arguments, only those still missing.
set -e
PACKAGES="g++ cmake make ccache qt6-base-dev qt6-tools-dev qt6-l10n-tools libqt6sql6-sqlite fonts-ipafont-gothic help2man man-db desktop-file-utils appstream poppler-utils $*"
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "Installing:$missing"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
