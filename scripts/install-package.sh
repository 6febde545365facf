#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian package that `make package` built, with what it needs,
# through sudo when not run as root.
set -euo pipefail
debs=("$1"/pokerotto_*.deb)
[ -f "${debs[0]}" ] || { echo "no package in $1: run 'make package' first" >&2; exit 1; }
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get install -y "$(readlink -f "${debs[0]}")"
