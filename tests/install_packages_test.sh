#!/usr/bin/env bash
# scripts/install-packages in the situations a user meets, with stand-ins
# for dpkg-query, dpkg, apt-get, sudo and id on the PATH: nothing is
# installed and nothing needs root.
#   install_packages_test.sh SOURCE
set -euo pipefail
script=$1/scripts/install-packages
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# Only these real tools, so that a missing dpkg can be faked too.
mkdir "$work/tools"
for tool in bash env sed grep sort tr xargs tail cat dirname mkdir; do
    ln -s "$(command -v "$tool")" "$work/tools/$tool"
done
stand_in() { # folder, name, body
    mkdir -p "$1"
    printf '#!/bin/bash\n%s\n' "$3" >"$1/$2"
    chmod +x "$1/$2"
}
debian=$work/debian
stand_in "$debian" dpkg-query 'name=${!#}; grep -qx "${name%:*}" "$FAKE/installed" && echo "install ok installed"'
stand_in "$debian" dpkg 'echo amd64'
stand_in "$debian" apt-get 'echo "apt-get $*" >>"$FAKE/calls"; echo "apt chatter"'
stand_in "$debian" id 'echo "$FAKE_UID"'
stand_in "$work/sudo-works" sudo '[[ $1 == -n && $2 == true ]] && exit 0; echo "sudo $*" >>"$FAKE/calls"; "$@"'
stand_in "$work/sudo-refuses" sudo 'echo "sudo: a password is required" >&2; exit 1'
stand_in "$work/commands" g++ ''
stand_in "$work/commands" cmake ''

check() { # description, expected status, PATH folders, uid, installed packages, then patterns
    local description=$1 expected=$2 folders=$3 uid=$4 packages=$5
    shift 5
    export FAKE=$work/case
    rm -rf "$FAKE" && mkdir "$FAKE" && : >"$FAKE/calls"
    tr ' ' '\n' <<<"$packages" >"$FAKE/installed"
    local status=0
    FAKE_UID=$uid TMPDIR=$FAKE PATH=$folders:$work/tools "$work/tools/bash" "$script" build \
        >"$FAKE/out" 2>&1 </dev/null || status=$?
    local what=$FAKE/out
    local ok=1
    [[ $status == "$expected" ]] || ok=0
    for pattern in "$@"; do
        case $pattern in
        calls:*) what=$FAKE/calls pattern=${pattern#calls:} ;;
        *) what=$FAKE/out ;;
        esac
        if [[ $pattern == !* ]]; then
            ! grep -qF -- "${pattern#!}" "$what" || ok=0
        else
            grep -qF -- "$pattern" "$what" || ok=0
        fi
    done
    if ((ok)); then
        echo "ok: $description"
    else
        echo "FAILED: $description (status $status, expected $expected)"
        sed 's/^/  | /' "$FAKE/out" "$FAKE/calls"
        failures=$((failures + 1))
    fi
}

line='apt-get update && apt-get install -y --no-install-recommends make'
check "root, everything there: nothing runs" 0 "$debian" 0 "g++ cmake make" '!installing' 'calls:!apt-get'
check "root, make missing: apt-get installs it, its output in the log" 0 "$debian" 0 "g++ cmake" \
    'installing 1 packages: make' 'divide-install-packages.log' '!apt chatter' \
    'calls:apt-get -q update' 'calls:apt-get -q install -y --no-install-recommends make'
check "a user with sudo: apt-get runs through it" 0 "$work/sudo-works:$debian" 1000 "g++ cmake" \
    'calls:sudo env DEBIAN_FRONTEND=noninteractive apt-get -q install'
check "a user without sudo: the line to run as root" 1 "$debian" 1000 "g++ cmake" \
    'not root and no sudo' "$line" 'calls:!apt-get'
check "a user whom sudo refuses, no terminal: the line to run as root" 1 "$work/sudo-refuses:$debian" 1000 \
    "g++ cmake" 'sudo cannot make this user root' "$line" 'calls:!apt-get'
stand_in "$work/make-only" make ''
check "no dpkg, every command there" 0 "$work/commands:$work/make-only" 1000 "" 'every command'
check "no dpkg, make missing: says so" 1 "$work/commands" 1000 "" 'missing commands: make (Debian: make)'

((failures == 0)) || { echo "$failures cases failed" >&2; exit 1; }
