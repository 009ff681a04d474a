#!/usr/bin/env bash
# Installs the Debian packages named as arguments that are not installed yet.
# Asks apt nothing when all are there. Installing needs root.
#
#   scripts/install-packages.sh PACKAGE...           installs the missing ones
#   scripts/install-packages.sh --missing PACKAGE... only prints them, one a line
set -euo pipefail
list_only=false
if [ "${1:-}" = --missing ]; then
    list_only=true
    shift
fi

# One dpkg-query for all: it names the installed ones, and stays silent (or
# complains on stderr) about the others.
installed=" $(dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' "$@" 2>/dev/null \
                | awk '$1 == "ii" { printf "%s ", $2 }' || true) "
missing=()
for package in "$@"; do
    [[ $installed == *" $package "* ]] || missing+=("$package")
done

if $list_only; then
    [ ${#missing[@]} -eq 0 ] || printf '%s\n' "${missing[@]}"
    exit 0
fi
[ ${#missing[@]} -gt 0 ] || exit 0
if [ "$(id -u)" -ne 0 ]; then
    echo "Missing Debian packages: ${missing[*]}"
    echo "Run this as root, or install them first: sudo apt-get install ${missing[*]}"
    exit 1
fi
echo "Installing: ${missing[*]}"
# A fresh machine often runs its daily apt job at boot: wait for its lock.
apt_options=(-q -o DPkg::Lock::Timeout=300)
apt-get "${apt_options[@]}" update
DEBIAN_FRONTEND=noninteractive apt-get "${apt_options[@]}" install -y --no-install-recommends "${missing[@]}"
