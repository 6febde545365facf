#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian package that `make package` built, with what it needs,
# through sudo when not run as root.
set -euo pipefail
# The package of the version this build is of, not any older one beside it.
build=$(readlink -f "$1")
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb=$build/pokerotto_${version}_$(dpkg --print-architecture).deb
[ -n "$version" ] && [ -f "$deb" ] || { echo "no package of this build in $build: run 'make package' first" >&2; exit 1; }
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get install -y "$deb"
