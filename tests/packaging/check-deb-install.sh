#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Gloamrun developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the package that packaging.deb built with apt and removes it, then installs and
# purges it, in a scratch root of its own, and checks each time that nothing of the game is
# left.
#
# The scratch root is an empty folder with a dpkg database copied from this machine's: apt
# resolves the package's dependencies against the packages installed here (all of them are:
# the build needs them), so it installs the game alone, and dpkg unpacks it into the scratch
# root (dpkg --root). The machine's own configuration, database, caches and logs are not
# touched: apt reads no apt.conf.d (whose hooks would act on the machine) and keeps its
# state, cache and logs in the scratch folder. Needs root (dpkg --root): a user runs it
# through sudo, which must not ask for a password here (./test.sh asks for it first); when it
# cannot, the check fails.
# Usage: check-deb-install.sh <folder with the .deb> <scratch dir>
set -euo pipefail
out=$1 scratch=$2
owner=${3:-}  # given by the run through sudo: the user to give the scratch folder back to

fail() { echo "FAIL: $*" >&2; exit 1; }

for tool in apt-get dpkg dpkg-query; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is missing"
    exit 77
  fi
done
if [[ $(id -u) -ne 0 ]]; then
  if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
    echo "(not root: the install and removal run through sudo)"
    exec sudo -n bash "$0" "$out" "$scratch" "$(id -u):$(id -g)"
  fi
  fail "installing into a scratch root with dpkg --root needs root: run as root, or as a user whose sudo needs no password now (sudo -v first)"
fi
if [[ -n $owner ]]; then
  trap 'chown -R "$owner" "$scratch" 2>/dev/null || true' EXIT
fi

debs=("$out"/gloamrun_*.deb)
[[ -f ${debs[0]} ]] || fail "no package in $out (packaging.deb builds it)"
deb=$(realpath "${debs[0]}")

rm -rf "$scratch"
root=$scratch/root
admin=$root/var/lib/dpkg
mkdir -p "$admin/info" "$admin/updates" "$admin/triggers" "$scratch/cache/archives/partial" \
  "$scratch/state" "$scratch/log" "$scratch/no-parts"
host_admin=$(apt-config dump --format '%v' Dir::State::status | xargs dirname)
cp "$host_admin/status" "$admin/status"
touch "$admin/available"
# Empty file lists: the packages are known to be installed, with no files in the scratch root.
(cd "$host_admin/info" && find . -maxdepth 1 -name '*.list' -printf '%f\0') \
  | (cd "$admin/info" && xargs -0 touch)

# apt's configuration: none of the machine's apt.conf.d, everything it writes in $scratch.
cat >"$scratch/apt.conf" <<EOF
Dir::Etc::main "/dev/null";
Dir::Etc::parts "$scratch/no-parts";
Dir::Etc::preferencesparts "$scratch/no-parts";
Dir::State::status "$admin/status";
Dir::State::extended_states "$scratch/state/extended_states";
Dir::Cache "$scratch/cache";
Dir::Log "$scratch/log";
DPkg::Options { "--root=$root"; "--log=$scratch/log/dpkg.log"; };
DPkg::Lock::Timeout "120";
APT::Get::Assume-Yes "true";
APT::Install-Recommends "false";
EOF
export APT_CONFIG=$scratch/apt.conf
export DEBIAN_FRONTEND=noninteractive
apt_get() { apt-get -q "$@"; }
state() { dpkg-query --admindir="$admin" -W -f='${db:Status-Abbrev}' gloamrun 2>/dev/null || true; }

# Installs the package and checks its files are there; sets "files" to them.
install_package() {
  echo "== apt-get install $(basename "$deb") (into $root)"
  apt_get install "$deb" | tee "$scratch/install.log"
  grep -qE '^Setting up gloamrun ' "$scratch/install.log" || fail "apt did not set up gloamrun"
  if grep -E '^Setting up ' "$scratch/install.log" | grep -v '^Setting up gloamrun '; then
    fail "apt installed more than the game: its dependencies are on this machine"
  fi
  [[ $(state) == "ii " ]] || fail "gloamrun is not installed in the scratch root: '$(state)'"
  files=()
  while read -r path; do
    [[ -f $root$path && ! -L $root$path ]] && files+=("$path")
  done < <(dpkg-query --admindir="$admin" -L gloamrun)
  for path in /usr/games/gloamrun /usr/share/man/man6/gloamrun.6.gz \
    /usr/share/doc/gloamrun/copyright /usr/share/doc/gloamrun/changelog.gz; do
    [[ -f $root$path ]] || fail "$path is not installed"
  done
  ((${#files[@]} == $(dpkg-deb -c "$deb" | grep -c '^-'))) || fail "not every file of the package is installed"
  echo "installed ${#files[@]} files"
}
# Checks that nothing of the game is left in the root: no file, no folder (the root's
# folders are the game's alone, as the copied database lists no files of other packages),
# no dpkg record.
check_nothing_left() {
  local left
  [[ -z $(state) || $(state) == "un " || $(state) == "pn " ]] || fail "gloamrun is still known to dpkg: '$(state)'"
  left=$(cd "$root" && find . -mindepth 1 ! -path ./var ! -path ./var/lib ! -path ./var/lib/dpkg \
    ! -path './var/lib/dpkg/*')
  [[ -z $left ]] || fail "left after $1: $left"
  [[ -z $(find "$admin/info" -name 'gloamrun.*') ]] || fail "dpkg keeps files of gloamrun after $1"
  echo "nothing of the game is left after $1"
}

install_package
echo "== apt-get remove gloamrun"
apt_get remove gloamrun
check_nothing_left remove
install_package
echo "== apt-get purge gloamrun"
apt_get purge gloamrun
check_nothing_left purge
echo "OK: $(basename "$deb") installed and removed, installed and purged"
