#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What include paths cannot stop: a relative include that climbs into another
# folder, and the long form of a Qt GUI header (<QtWidgets/...>) below the
# pages. Prints each one found and fails.
set -u
cd "$(dirname "$0")/../.." || exit 2
found=$(grep -rnE '#include "\.\./' app common pages storage;
        grep -rnE '#include <Qt(Widgets|Gui)/' common storage)
[ -z "$found" ] || { echo "includes against the layers:"; echo "$found"; exit 1; }
echo "includes follow the layers"
