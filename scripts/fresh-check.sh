#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Proves the README on a fresh machine: builds a minimal Debian 12 with
# debootstrap in a temporary folder, clones this project (its last commit)
# into it and runs the README's commands there in a new user's order, each in
# a clean environment (env -i, no locale): the "Before you start" packages,
# then `make test`, `make package` and `make install`. The tests and the
# package run in a network namespace of their own, so that their X servers
# meet no others; only the downloads use the machine's network.
# Needs root and downloads a whole system (about a gigabyte with the build
# tools); it is not part of CI.
#   scripts/fresh-check.sh            (DEBIAN_MIRROR overrides deb.debian.org)
set -uo pipefail

if [ "$(id -u)" -ne 0 ]; then
  echo "make fresh-check needs root: it builds a Debian system with debootstrap and mounts into it." >&2
  exit 1
fi
# Its own mount namespace, private: nothing mounted here reaches the machine's
# /dev or anything else, and every mount goes when the check ends, however.
if [ -z "${FRESH_CHECK_OWN_MOUNTS:-}" ]; then
  FRESH_CHECK_OWN_MOUNTS=1 exec unshare --mount --propagation private "$0" "$@"
fi
source_dir=$(cd "$(dirname "$0")/.." && pwd)
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}
target=$(mktemp -d /var/tmp/pokerotto-fresh.XXXXXX)
mounts=()

# Every mount is undone, in reverse order, however the check ends.
cleanup() {
  local i
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
    umount "${mounts[i]}" 2>/dev/null || umount -l "${mounts[i]}" 2>/dev/null
  done
  if grep -q " $target" /proc/mounts; then
    echo "fresh-check: mounts left under $target; not removing it" >&2
  else
    rm -rf --one-file-system "$target"
  fi
  rm -f "$target.steps" "$target.debootstrap.log"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

mount_in() { # mount_in SOURCE PATH [OPTIONS...]
  local path=$target$2
  mkdir -p "$path"
  mount "${@:3}" "$1" "$path" && mounts+=("$path")
}

# Runs one step, prints its time and result; the first failure ends the check.
started=$(date +%s)
step() {
  local name=$1 begin=$(date +%s) status
  shift
  echo "---- $name"
  "$@"
  status=$?
  printf '%-4s %5ss  %s\n' "$([ $status -eq 0 ] && echo ok || echo FAIL)" $(($(date +%s) - begin)) "$name" | tee -a "$target.steps"
  [ $status -eq 0 ] || { echo "fresh-check failed at: $name (exit $status)" >&2; exit 1; }
}

# A command inside the new system as a user's fresh shell would run it:
# nothing of this shell's environment, not even a locale.
fresh_shell=(env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin bash -c)
inside() { chroot "$target" "${fresh_shell[@]}" "$1"; }
# The same in a network namespace of its own, with only loopback.
inside_alone() {
  unshare --net sh -c 'ip link set lo up && exec "$@"' sh chroot "$target" "${fresh_shell[@]}" "$1"
}

host_tools() {
  local missing=()
  for tool in debootstrap unshare ip git; do command -v "$tool" >/dev/null || missing+=("$tool"); done
  [ ${#missing[@]} -eq 0 ] && return 0
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap util-linux iproute2 git
}

minimal_debian() {
  debootstrap --variant=minbase bookworm "$target" "$mirror" >"$target.debootstrap.log" 2>&1 ||
    { tail -n 20 "$target.debootstrap.log" >&2; return 1; }
  mount_in proc /proc -t proc &&
    mount_in sysfs /sys -t sysfs &&
    mount_in /dev /dev --bind &&
    mount_in devpts /dev/pts -t devpts -o newinstance,ptmxmode=0666 &&
    mount_in tmpfs /tmp -t tmpfs &&
    mount_in tmpfs /run -t tmpfs &&
    cp /etc/resolv.conf "$target/etc/resolv.conf"
}

# The project as a new user gets it: a clone of its last commit.
project_clone() {
  mount_in "$source_dir" /mnt/source --bind -o ro &&
    inside 'git -c safe.directory=/mnt/source clone -q /mnt/source /root/pokerotto'
}

step "host tools (debootstrap, unshare)" host_tools
step "minimal Debian 12 (debootstrap --variant=minbase)" minimal_debian
step "Before you start: apt-get install make git" \
  inside 'apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq make git >/dev/null'
step "git clone" project_clone
# make test installs what it needs first; that part needs the network.
step "make setup (the packages make test installs)" inside 'cd /root/pokerotto && make setup'
step "make test (own network namespace)" inside_alone 'cd /root/pokerotto && make test'
step "make package (own network namespace)" inside_alone 'cd /root/pokerotto && make package'
step "make install (own network namespace)" inside_alone 'cd /root/pokerotto && make install'
step "installed: program, desktop entry, icon" \
  inside 'command -v pokerotto && test -f /usr/share/applications/pokerotto.desktop &&
          test -f /usr/share/icons/hicolor/32x32/apps/pokerotto.png'

echo
echo "fresh-check passed in $(($(date +%s) - started))s:"
cat "$target.steps"
