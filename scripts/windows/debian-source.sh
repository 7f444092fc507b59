#!/usr/bin/env bash
# Downloads one Debian source package (name=version) into the current folder
# without touching the system's apt configuration: a private source list made
# from the archive this machine's apt already uses, and a private state
# folder that is thrown away afterwards.
# Usage: debian-source.sh qt6-base=6.4.2+dfsg-10
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 package=version" >&2; exit 2; }
uri=$(grep -h -E '^\s*URIs:' /etc/apt/sources.list.d/*.sources 2>/dev/null | awk '{print $2}' | grep -v security | head -n 1 || true)
[ -n "$uri" ] || uri=$(grep -h -E '^\s*deb\s' /etc/apt/sources.list 2>/dev/null | awk '{print $2}' | grep -v security | head -n 1 || true)
[ -n "$uri" ] || { echo "no Debian archive found in the apt configuration" >&2; exit 1; }
suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
state=$(mktemp -d)
trap 'rm -rf "$state"' EXIT
mkdir -p "$state/lists/partial" "$state/cache/archives/partial"
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $uri $suite main" > "$state/sources.list"
opts=(-o Dir::Etc::SourceList="$state/sources.list" -o Dir::Etc::SourceParts=/dev/null
      -o Dir::State::Lists="$state/lists" -o Dir::Cache="$state/cache" -o APT::Sandbox::User=root)
apt-get "${opts[@]}" -qq update
# apt-get verifies the .dsc against the signed Sources index, and
# dpkg-source the tarballs against the .dsc.
apt-get "${opts[@]}" -qq source --download-only "$1"
