#!/usr/bin/env bash
# scripts/install-packages in the situations a user meets, with stand-ins
# for dpkg-query, dpkg, apt-get, apt-cache, sudo and id on the PATH:
# nothing is installed and nothing needs root.
#   install_packages_test.sh SOURCE
set -euo pipefail
script=$1/scripts/install-packages
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# Only these real tools, so that a missing dpkg can be faked too.
mkdir "$work/tools"
for tool in bash env sed grep sort tr xargs tail cat dirname mkdir comm touch mv; do
    ln -s "$(command -v "$tool")" "$work/tools/$tool"
done
stand_in() { # folder, name, body
    mkdir -p "$1"
    printf '#!/bin/bash\n%s\n' "$3" >"$1/$2"
    chmod +x "$1/$2"
}
debian=$work/debian
# The packages installed are $FAKE/installed, a name a line; what each
# needs is $FAKE/depends ("package needed..." a line). apt-get installs
# them and removes them; its simulations are logged apart from its calls.
stand_in "$debian" dpkg-query '(($# == 2)) && exec sed "s/^/installed /" "$FAKE/installed"
name=${!#}; grep -qx "${name%:*}" "$FAKE/installed" && echo "install ok installed"'
stand_in "$debian" dpkg 'echo amd64'
stand_in "$debian" apt-get 'log=$FAKE/calls; [[ " $* " == *" -s "* ]] && log=$FAKE/simulated
echo "apt-get $*" >>"$log"; echo "apt chatter"
words=(); for word; do [[ $word == -* ]] || words+=("$word"); done
set -- "${words[@]}"
action=$1; shift
case $action in
install) for package; do echo "$package"; sed -n "s/^$package //p" "$FAKE/depends" | tr " " "\n"; done >>"$FAKE/installed" ;;
remove)
    removed=" $* " more=1
    while ((more)); do
        more=0
        while read -r package needs; do
            [[ $removed == *" $package "* ]] && continue
            grep -qx "$package" "$FAKE/installed" || continue
            for need in $needs; do [[ $removed == *" $need "* ]] && { removed+="$package "; more=1; break; }; done
        done <"$FAKE/depends"
    done
    if [[ $log == */simulated ]]; then
        for package in $removed; do grep -qx "$package" "$FAKE/installed" && echo "Remv $package [1]"; done
    else
        for package in $removed; do sed -i "/^$package\$/d" "$FAKE/installed"; done
    fi ;;
esac
exit 0'
stand_in "$debian" apt-cache 'seen=" "
visit() { [[ $seen == *" $1 "* ]] && return; seen+="$1 "; echo "$1"
    local need; for need in $(sed -n "s/^$1 //p" "$FAKE/depends"); do echo "  Depends: $need"; visit "$need"; done; }
for word; do [[ $word == -* || $word == depends ]] || visit "$word"; done'
stand_in "$debian" id 'echo "$FAKE_UID"'
stand_in "$work/sudo-works" sudo '[[ $1 == -n && $2 == true ]] && exit 0; echo "sudo $*" >>"$FAKE/calls"; "$@"'
stand_in "$work/sudo-refuses" sudo 'echo "sudo: a password is required" >&2; exit 1'
stand_in "$work/commands" g++ ''
stand_in "$work/commands" cmake ''

check() { # description, expected status, PATH folders, uid, installed packages, level, then patterns
    # The packages "-" leave the case as the one before left it; "+ NAMES" adds those to it.
    local description=$1 expected=$2 folders=$3 uid=$4 packages=$5 level=$6
    shift 6
    export FAKE=$work/case
    if [[ $packages != [-+]* ]]; then
        rm -rf "$FAKE" && mkdir "$FAKE"
        tr ' ' '\n' <<<"$packages" >"$FAKE/installed"
        printf '%s\n' "${depends[@]}" >"$FAKE/depends"
    elif [[ $packages == +* ]]; then
        tr ' ' '\n' <<<"${packages#+ }" >>"$FAKE/installed"
    fi
    : >"$FAKE/calls"
    local status=0
    FAKE_UID=$uid TMPDIR=$FAKE XDG_STATE_HOME=$FAKE/state PATH=$folders:$work/tools "$work/tools/bash" "$script" \
        "$level" >"$FAKE/out" 2>&1 </dev/null || status=$?
    local what ok=1 match
    [[ $status == "$expected" ]] || ok=0
    for pattern in "$@"; do
        what=$FAKE/out match=(grep -qF)
        case $pattern in
        calls:*) what=$FAKE/calls pattern=${pattern#calls:} ;;
        record:*) what=$FAKE/state/divide/installed-packages pattern=${pattern#record:} match=(grep -qxF) ;;
        esac
        if [[ $pattern == !* ]]; then
            ! "${match[@]}" -- "${pattern#!}" "$what" || ok=0
        else
            "${match[@]}" -- "$pattern" "$what" || ok=0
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

depends=("make libmake" "tool libmake")
line='apt-get update && apt-get install -y --no-install-recommends make'
check "root, everything there: nothing runs" 0 "$debian" 0 "g++ cmake make" build '!installing' 'calls:!apt-get'
check "root, make missing: apt-get installs it, its output in the log, and what it added in the record" 0 \
    "$debian" 0 "g++ cmake" build 'installing 1 packages: make' 'divide-install-packages.log' '!apt chatter' \
    'calls:apt-get -q update' 'calls:apt-get -q install -y --no-install-recommends make' \
    'record:make' 'record:libmake' 'record:!g++' 'record:!cmake'
check "remove: exactly what it installed, dependencies too" 0 "$debian" 0 - remove \
    'calls:apt-get remove libmake make' 'calls:!g++' 'record:!make' 'record:!libmake'
check "remove again: nothing is left to remove" 0 "$debian" 0 - remove 'nothing to remove' 'calls:!apt-get'
check "install again, for the next case" 0 "$debian" 0 "g++ cmake" build 'record:libmake'
check "remove: what a package installed since needs stays" 0 "$debian" 0 "+ tool" remove \
    'calls:apt-get remove make' 'calls:!libmake' 'record:libmake' 'record:!make' 'record:!tool'
check "remove: nothing recorded" 0 "$debian" 0 "g++ cmake make" remove 'nothing to remove' 'calls:!apt-get'
check "a user with sudo: apt-get runs through it" 0 "$work/sudo-works:$debian" 1000 "g++ cmake" build \
    'calls:sudo env DEBIAN_FRONTEND=noninteractive apt-get -q install'
check "a user without sudo: the line to run as root" 1 "$debian" 1000 "g++ cmake" build \
    'not root and no sudo' "$line" 'calls:!apt-get'
check "a user whom sudo refuses, no terminal: the line to run as root" 1 "$work/sudo-refuses:$debian" 1000 \
    "g++ cmake" build 'sudo cannot make this user root' "$line" 'calls:!apt-get'
stand_in "$work/make-only" make ''
check "no dpkg, every command there" 0 "$work/commands:$work/make-only" 1000 "" build 'every command'
check "no dpkg, make missing: says so" 1 "$work/commands" 1000 "" build 'missing commands: make (Debian: make)'

((failures == 0)) || { echo "$failures cases failed" >&2; exit 1; }
