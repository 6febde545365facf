#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The installation and the Debian package: the files land where desktops look
# for them, the package declares what the program needs at run time, and the
# program taken out of the package starts and ends under a window manager.
# Usage: package_test.sh BUILD_DIR (inside an X server, see with-x-server.sh)
set -u
here=$(dirname "$(readlink -f "$0")")
. "$here/../x11/x11lib.sh"
build=$(readlink -f "$1")

work=$(mktemp -d)
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || fail "no project version in $build/CMakeCache.txt"

expected_files="bin/pokerotto
share/applications/pokerotto.desktop
share/icons/hicolor/16x16/apps/pokerotto.png
share/icons/hicolor/32x32/apps/pokerotto.png"

# "width height" from a PNG's header.
png_size() {
  [ "$(od -An -c -j1 -N3 "$1" | tr -d ' ')" = PNG ] || { echo "not a PNG"; return; }
  od -An -tu1 -j16 -N8 "$1" |
    awk '{print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8}'
}

entry_key() { sed -n "s/^$1=//p" "$2"; }

# 1. The installation, in a prefix of its own.
cmake --install "$build" --prefix "$work/usr" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; fail "cmake --install"; }
installed=$(cd "$work/usr" && find . \( -type f -o -type l \) | sed 's|^\./||' | sort)
[ "$installed" = "$expected_files" ] || fail "installed files:
$installed"
[ -x "$work/usr/bin/pokerotto" ] || fail "the program is not executable"

desktop=$work/usr/share/applications/pokerotto.desktop
[ "$(entry_key Name "$desktop")" = "ぽけろっと" ] || fail "desktop entry Name"
[ "$(entry_key Type "$desktop")" = Application ] || fail "desktop entry Type"
[ "$(entry_key Terminal "$desktop")" = false ] || fail "desktop entry Terminal"
# The launcher must find the program on PATH and the icon in the theme.
exec_name=$(entry_key TryExec "$desktop")
[ -x "$work/usr/bin/$exec_name" ] || fail "TryExec=$exec_name is not the installed program"
icon=$(entry_key Icon "$desktop")
for size in 16 32; do
  png=$work/usr/share/icons/hicolor/${size}x${size}/apps/$icon.png
  [ -f "$png" ] || fail "Icon=$icon has no ${size}x${size} image"
  [ "$(png_size "$png")" = "$size $size" ] || fail "${size}x${size} icon is $(png_size "$png")"
done
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate"
fi

# 2. The Debian package.
(cd "$build" && cpack -G DEB -B "$work/deb") >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack"; }
debs=("$work"/deb/*.deb)
{ [ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ]; } || fail "not one .deb: ${debs[*]}"
deb=${debs[0]}

[ "$(dpkg-deb -f "$deb" Package)" = pokerotto ] || fail "Package: $(dpkg-deb -f "$deb" Package)"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "Version: $(dpkg-deb -f "$deb" Version), not $version"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture"

depends=$(dpkg-deb -f "$deb" Depends | tr ',|' '\n' | sed 's/(.*)//; s/[[:space:]]//g' | sort -u)
needs() { grep -qx "$1" <<<"$depends" || fail "Depends lacks $1 ($2): $(dpkg-deb -f "$deb" Depends)"; }
needs fonts-ipafont-gothic "the Japanese gothic faces"
needs fonts-ipafont-mincho "the Japanese mincho faces"
needs qt6-translations-l10n "the Japanese button texts"
# Every library the program links comes from a declared package.
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || gcc -print-multiarch)
for lib in $(readelf -d "$work/usr/bin/pokerotto" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
  pkg=$(dpkg -S "$multiarch/$lib" 2>/dev/null |
        awk -v tail="/$multiarch/$lib" -F': ' 'substr($2, length($2) - length(tail) + 1) == tail {print $1; exit}' |
        sed 's/:.*//')
  [ -n "$pkg" ] || fail "no installed package holds $lib"
  needs "$pkg" "$lib"
done

contents=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $1, $2, $6}' | sort)
[ "$contents" = "$(printf '%s\n' \
  "-rw-r--r-- root/root ./usr/share/applications/pokerotto.desktop" \
  "-rw-r--r-- root/root ./usr/share/icons/hicolor/16x16/apps/pokerotto.png" \
  "-rw-r--r-- root/root ./usr/share/icons/hicolor/32x32/apps/pokerotto.png" \
  "-rwxr-xr-x root/root ./usr/bin/pokerotto" | sort)" ] || fail "package contents:
$contents"

# 3. The program out of the package, started as the desktop entry starts it
# (its Exec line unquoted as the Desktop Entry rules say), runs in the user's
# data folder, made on first use, and keeps its files there.
dpkg-deb -x "$deb" "$work/root" || fail "dpkg-deb -x"
command=$(entry_key Exec "$work/root/usr/share/applications/pokerotto.desktop")
[ "${command:0:7}" = 'sh -c "' ] && [ "${command: -1}" = '"' ] || fail "Exec is not one shell command: $command"
command=${command:7:-1}
command=${command//\\\\/\\}
command=${command//\\\"/\"}
command=${command//\\\$/\$}
home=$work/home
mkdir "$home"
HOME=$home XDG_DATA_HOME= PATH=$work/root/usr/bin:$PATH sh -c "$command" &
pid=$!
box=$(exception_box) || fail "no exception box for the missing list1.dat"
dismiss_box "$box" || fail "the box did not close"
id=$(main_window) || fail "the main window did not appear"
xprop -id "$id" _NET_WM_NAME | grep -q '"ぽけろっと"' || fail "title"
xdotool windowactivate --sync "$id" key --clearmodifiers alt+F4
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$pid" 2>/dev/null && fail "the program did not end on a close request"
wait "$pid" || fail "exit code $?"
pid=""
for f in list1.dat list2.dat list3.dat kimarune.ini; do
  [ -f "$home/.local/share/pokerotto/$f" ] || fail "$f not written in the data folder"
done
echo "PASS: package $(basename "$deb")"
