#!/usr/bin/env bash
# scripts/install-packages in the situations a user meets, with stand-ins
# for dpkg-query, dpkg, apt-get, apt-mark, sudo, id and tty on the PATH:
# nothing is installed and nothing needs root. The script runs from a copy
# whose machine-wide record is in this test's own folder.
#   install_packages_test.sh SOURCE
set -euo pipefail
source=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# Only these real tools, so that a missing dpkg can be faked too.
mkdir "$work/tools"
for tool in bash sh env sed grep sort comm tr tail cat dirname mkdir mktemp rm rmdir mv touch find awk date; do
    ln -s "$(command -v "$tool")" "$work/tools/$tool"
done
stand_in() { # folder, name; the body on standard input
    mkdir -p "$1"
    { echo '#!/bin/bash'; cat; } >"$1/$2"
    chmod +x "$1/$2"
}

# The machine is $FAKE: installed and rc (removed, its configuration kept),
# a name a line; auto, apt's marks; and what each package depends on,
# recommends and suggests ("package other..." a line). calls logs what ran
# for real.
debian=$work/debian
stand_in "$debian" dpkg-query <<'EOF'
[[ $# == 2 && $1 == -W && $2 == '-f=${db:Status-Abbrev}${binary:Package}\n' ]] ||
    { echo "dpkg-query stand-in: $*" >&2; exit 2; }
# As dpkg names them: a library for each architecture carries its own.
sed 's/^\(lib.*\)/\1:amd64/; s/^/ii /' "$FAKE/installed"
sed 's/^/rc /' "$FAKE/rc"
EOF
stand_in "$debian" dpkg <<'EOF'
case $1 in
--print-architecture) echo amd64 ;;
--print-foreign-architectures) cat "$FAKE/foreign" 2>/dev/null || true ;;
*) exit 2 ;;
esac
EOF
stand_in "$debian" apt-mark <<'EOF'
marks=$FAKE/auto
[[ $1 == -o && $2 == Dir::State::extended_states=* ]] && { marks=${2#*=}; shift 2; }
[[ $marks != "$FAKE/auto" ]] || echo "apt-mark $*" >>"$FAKE/calls"
[[ $1 == auto ]] || exit 100
shift
printf '%s\n' "$@" >>"$marks"
EOF
stand_in "$debian" apt-get <<'EOF'
set -e
line="apt-get $*" simulate=0 yes=0 marks=$FAKE/auto recommends=1 suggests=1 words=()
while (($#)); do
    case $1 in
    -s) simulate=1 ;;
    -y) yes=1 ;;
    -q | -d | --no-install-recommends) ;;
    -o)
        case $2 in
        Dir::State::extended_states=*) marks=${2#*=} ;;
        APT::AutoRemove::RecommendsImportant=false) recommends=0 ;;
        APT::AutoRemove::SuggestsImportant=false) suggests=0 ;;
        esac
        shift ;;
    -*) echo "apt-get stand-in: $1?" >&2; exit 100 ;;
    *) words+=("$1") ;;
    esac
    shift
done
set -- "${words[@]}"
action=$1
shift
((simulate)) || echo "$line" >>"$FAKE/calls"
echo "apt chatter"
others() { sed -n "s/^$2 //p" "$FAKE/$1"; } # a need with alternatives as a|b
is() { grep -qx -- "$2" "$FAKE/$1" 2>/dev/null; }
met() { # need: whether an alternative of it is installed
    local alternative
    for alternative in ${1//|/ }; do ! is installed "$alternative" || return 0; done
    return 1
}
broken() { # need, removed: whether these take the last alternative of it
    local alternative lost=1
    for alternative in ${1//|/ }; do
        if [[ $2 == *" $alternative "* ]]; then lost=0; elif is installed "$alternative"; then return 1; fi
    done
    ((!lost))
}
case $action in
update) ;;
install)
    [[ ! -e $FAKE/offline ]] || { echo "E: Failed to fetch http://deb.debian.org/debian/$1"; exit 100; }
    add() { # package, whether apt installs it automatically
        is installed "$1" && return 0
        echo "$1" >>"$FAKE/installed"
        sed -i "/^$1\$/d" "$FAKE/rc"
        ((!$2)) || echo "$1" >>"$FAKE/auto"
        local need
        for need in $(others depends "$1"); do met "$need" || add "${need%%|*}" 1; done
    }
    for package; do add "$package" 0; sed -i "/^$package\$/d" "$FAKE/auto"; done ;;
remove | purge)
    if ((!yes && !simulate)); then
        echo "Do you want to continue? [Y/n]"
        read -r answer || answer=no
        [[ $answer == [yY]* || -z $answer ]] || { echo "Abort."; exit 1; }
    fi
    # With each package, whatever needs it.
    removed=" $* " more=1
    while ((more)); do
        more=0
        while read -r package; do
            [[ $removed == *" $package "* ]] && continue
            for need in $(others depends "$package"); do
                ! broken "$need" "$removed" || { removed+="$package "; more=1; break; }
            done
        done <"$FAKE/installed"
    done
    if ((simulate)); then
        for package in $removed; do ! is installed "$package" || echo "Purg $package [1.0]"; done
        exit 0
    fi
    for package in $removed; do
        is installed "$package" || continue
        sed -i "/^$package\$/d" "$FAKE/installed" "$FAKE/auto"
        [[ $action == purge ]] || echo "$package" >>"$FAKE/rc"
    done ;;
autoremove)
    ((simulate)) || exit 100
    # What no package marked manual needs, through its depends, each
    # installed alternative of one (and, as apt does unless told otherwise,
    # its recommends and suggests).
    needed=" "
    keep() {
        [[ $needed != *" $1 "* ]] && is installed "$1" || return 0
        needed+="$1 "
        local other
        for other in $(others depends "$1" | tr '|' ' ') $( ((!recommends)) || others recommends "$1") \
            $( ((!suggests)) || others suggests "$1"); do keep "$other"; done
    }
    while read -r package; do grep -qx -- "$package" "$marks" 2>/dev/null || keep "$package"; done <"$FAKE/installed"
    while read -r package; do [[ $needed == *" $package "* ]] || echo "Remv $package [1.0]"; done <"$FAKE/installed" ;;
*) echo "apt-get stand-in: $action?" >&2; exit 100 ;;
esac
EOF
stand_in "$work/common" id <<'EOF'
[[ $1 == -u ]] && echo "$FAKE_UID"
EOF
stand_in "$work/common" tty <<'EOF'
[[ $1 == -s && $FAKE_TERMINAL == yes ]]
EOF
stand_in "$work/sudo-works" sudo <<'EOF'
case $1 in -n | -v) exit 0 ;; esac
echo "sudo $*" >>"$FAKE/calls"
FAKE_UID=0 exec "$@"
EOF
stand_in "$work/sudo-refuses" sudo <<'EOF'
echo "sudo: a password is required" >&2
exit 1
EOF
stand_in "$work/commands" g++ </dev/null
stand_in "$work/commands" cmake </dev/null
stand_in "$work/make-only" make </dev/null

# The script, its record moved into this folder.
state=$work/state
mkdir -p "$work/clone/scripts"
ln -s "$source/packaging" "$work/clone/packaging"
ln -s "$source/scripts/architectures" "$work/clone/scripts/architectures"
sed "s|^state=/var/lib/divide\$|state=$state|" "$source/scripts/install-packages" >"$work/clone/scripts/install-packages"
if ! grep -qx "state=$state" "$work/clone/scripts/install-packages" ||
    grep -v '^ *#' "$work/clone/scripts/install-packages" | grep -q /var/lib/divide; then
    echo "scripts/install-packages names its record's folder other than as state=/var/lib/divide" >&2
    exit 1
fi

# The users, each with a home and a TMPDIR of its own.
declare -A uid=([root]=0 [u]=1000 [w]=1001 [v]=1002 [x]=1003)
declare -A folders=([root]=$debian [u]=$work/sudo-works:$debian [w]=$work/sudo-works:$debian
    [v]=$debian [x]=$work/sudo-refuses:$debian [nodpkg]=$work/commands [nodpkg-make]=$work/commands:$work/make-only)
uid[nodpkg]=1000 uid[nodpkg-make]=1000

# What the packages need; what a world starts with.
depends=("make libmake" "ninja-build libninja" "dpkg-dev make perl patch" "g++ gcc" "build-essential g++ make dpkg-dev")
world() { # installed packages, those of them that apt marked automatic
    export FAKE=$work/machine
    rm -rf "$FAKE" "$state" "${work:?}/home" "$work/tmp"
    mkdir -p "$FAKE"
    tr ' ' '\n' <<<"$1" >"$FAKE/installed"
    tr ' ' '\n' <<<"$2" >"$FAKE/auto"
    : >"$FAKE/rc"
    printf '%s\n' "${depends[@]}" >"$FAKE/depends"
    echo "git patch" >"$FAKE/recommends"
    echo "apt dpkg-dev" >"$FAKE/suggests"
    snapshot >"$work/before"
}
snapshot() { sort "$FAKE/installed"; echo; sort "$FAKE/rc"; echo; sort "$FAKE/auto"; }
line=""

# step DESCRIPTION USER ANSWER STATUS COMMAND CHECK...
#   ANSWER   "-": no terminal; otherwise a terminal, and the line typed at it
#   COMMAND  the script's arguments; "apt-get ..." run by hand; "line": the
#            line that the last step printed for root, run by bash in /
#   CHECK    out:TEXT, calls:TEXT, record:NAME, has:NAME, auto:NAME,
#            home:PATH (in the user's home), each negated as :!; same
#            (dpkg's list and apt's marks as the world began), no-rc, no-record, no-legacy (1.1.0's record in the
#            user's home), tidy (the user's TMPDIR and home empty), log (the
#            log that the output names, in that TMPDIR, holds apt's error)
step() {
    local description=$1 user=$2 answer=$3 expected=$4 command=$5
    shift 5
    local home=$work/home/$user tmp=$work/tmp/$user terminal=yes words
    mkdir -p "$home" "$tmp"
    [[ $answer != - ]] || terminal=no answer=""
    echo "$answer" >"$work/answer"
    read -ra words <<<"$command"
    local where=$work/clone
    case $command in
    line) where=/ words=(bash -c "$line") ;;
    apt-get*) ;;
    *) words=(bash scripts/install-packages "${words[@]}") ;;
    esac
    : >"$FAKE/calls"
    local input=$work/answer status=0
    [[ $terminal == yes ]] || input=/dev/null
    (cd "$where" && env -i PATH="${folders[$user]}:$work/common:$work/tools" HOME="$home" TMPDIR="$tmp" \
        FAKE="$FAKE" FAKE_UID="${uid[$user]}" FAKE_TERMINAL=$terminal "${words[@]}") \
        <"$input" >"$work/out" 2>&1 || status=$?
    [[ $(tail -n 2 "$work/out" | head -n 1) != *"as root, run:" ]] || line=$(tail -n 1 "$work/out")
    local ok=1 check negate what
    [[ $status == "$expected" ]] || ok=0
    for check; do
        negate=0
        [[ $check != *:!* ]] || { negate=1 check=${check/:!/:}; }
        what=${check#*:}
        case $check in
        out:*) grep -qF -- "$what" "$work/out" ;;
        calls:*) grep -qF -- "$what" "$FAKE/calls" ;;
        record:*) sed 's/:amd64$//' "$state/installed-packages" 2>/dev/null | grep -qx -- "$what" ;;
        has:*) grep -qx -- "$what" "$FAKE/installed" ;;
        auto:*) grep -qx -- "$what" "$FAKE/auto" ;;
        same) snapshot | cmp -s - "$work/before" ;;
        no-rc) [[ ! -s $FAKE/rc ]] ;;
        no-record) [[ ! -e $state ]] ;;
        no-legacy) [[ ! -e $home/.local/state/divide ]] ;;
        tidy) [[ -z $(find "$home" "$tmp" -mindepth 1) ]] ;;
        home:*) [[ -e $home/$what ]] ;;
        log)
            what=$(sed -n 's/.*its whole output is in \(.*\)$/\1/p' "$work/out")
            [[ -n $what && $what == "$tmp"/* ]] && grep -q '^E: Failed to fetch' "$what" ;;
        *) echo "no such check: $check" >&2; exit 2 ;;
        esac && result=1 || result=0
        ((result != negate)) || ok=0
    done
    if ((ok)); then
        echo "ok: $description"
    else
        echo "FAILED: $description (status $status, expected $expected)"
        sed 's/^/  | /' "$work/out" "$FAKE/calls"
        failures=$((failures + 1))
    fi
}

world "g++ gcc cmake perl git apt old" "gcc old"
step "u (sudo) builds: make comes in through sudo, recorded with what it needs; nothing stays in TMPDIR" \
    u - 0 build 'out:1 packages to install: make' 'calls:sudo env DEBIAN_FRONTEND=noninteractive sh -c' \
    'calls:apt-get install -y --no-install-recommends make' has:make record:make record:libmake \
    record:!g++ record:!cmake auto:libmake auto:!make tidy
step "w (sudo) installs: what build left out comes in, recorded with u's" \
    w - 0 install has:ninja-build has:dpkg-dev record:ninja-build record:libninja record:dpkg-dev \
    record:make record:!perl tidy
step "w (sudo) installs again: nothing runs" w - 0 install 'calls:!apt-get' 'out:!installing' tidy
# The test level's unpacked bash: u's ~/.cache made by the script, w's there before.
mkdir -p "$work/home/u/.cache/divide/bash-arm64/bin" "$work/home/w/.cache/divide/bash-arm64/bin" "$work/home/w/.cache/other"
touch "$work/home/u/.cache/divide/made-its-folder"
step "u removes -y: both runs' packages purged, dpkg's list and apt's marks as before, no record, no ~/.cache" \
    u - 0 "remove -y" 'calls:apt-get purge -y' same no-rc no-record tidy 'out:apt-get clean'
step "w removes -y: nothing is left to remove; ~/.cache/divide goes, and ~/.cache stays" w - 0 "remove -y" \
    'out:nothing to remove' 'calls:!apt-get' home:.cache/other home:!.cache/divide

world "g++ gcc cmake perl git apt old" "gcc old"
step "root installs, g++ installed by hand before" root - 0 install record:make record:!g++ record:!gcc
step "root installs build-essential by hand" root - 0 "apt-get install build-essential" has:build-essential
step "remove -y keeps build-essential's needs, and what was there before" root - 0 "remove -y" \
    'out:keeping 4 that other packages need: dpkg-dev libmake make patch' has:build-essential has:make \
    has:libmake has:dpkg-dev has:!ninja-build has:!libninja has:g++ has:gcc has:old auto:old has:apt has:git \
    record:make record:libmake record:dpkg-dev record:patch record:!ninja-build no-rc tidy
step "root purges build-essential by hand" root - 0 "apt-get purge -y build-essential"
step "remove -y again: what build-essential kept goes, dpkg's list as before" root - 0 "remove -y" \
    'calls:apt-get purge -y dpkg-dev libmake make patch' same no-rc no-record

world "g++ gcc cmake perl git apt old" "gcc old"
step "v (no sudo) installs: nothing runs, and the line for root" v - 1 install \
    'out:not root and no sudo; as root, run:' 'out:apt-get install -y --no-install-recommends bash-builtins dpkg-dev' \
    "out:>>$state/installed-packages" "out:!$work/clone" 'calls:!apt-get' has:!make tidy
step "root runs that line in /: it installs and records" root - 0 line \
    has:make has:ninja-build record:make record:libninja record:!g++
step "root's remove with no terminal and no -y: nothing removed, and how" root - 1 remove \
    'out:nothing removed: no terminal for apt-get to ask on; scripts/install-packages remove -y purges the 10 packages' 'calls:!apt-get' has:make record:make
step "x (whom sudo refuses) removes -y: the line for root" x - 1 "remove -y" \
    'out:sudo cannot make this user root here; as root, run:' "out:apt-get purge -y " \
    "out:&& rm -rf $state" 'calls:!apt-get' has:make tidy
step "root runs that line in /: dpkg's list as before v's run" root - 0 line same no-rc no-record

world "g++ gcc cmake perl git apt old" "gcc old"
step "root builds, for the terminal's cases" root - 0 build has:make
step "remove at a terminal, answered no: apt asks, nothing removed" root n 1 remove \
    'out:Do you want to continue?' 'calls:apt-get purge libmake make' has:make record:make
step "remove at a terminal, answered yes: purged" root y 0 remove 'out:Do you want to continue?' same no-record
step "remove with nothing recorded" root - 0 "remove -y" 'out:nothing to remove' 'calls:!apt-get'

world "g++ gcc cmake perl git apt old" "gcc old"
touch "$FAKE/offline"
step "apt-get fails: its log is kept in the user's TMPDIR and named; nothing recorded" u - 1 build \
    'out:E: Failed to fetch' log no-record has:!make
rm "$FAKE/offline"

world "g++ gcc cmake perl git apt old make libmake" "gcc old libmake"
mkdir -p "$work/home/u/.local/state/divide"
printf '%s\n' make libmake >"$work/home/u/.local/state/divide/installed-packages"
step "what 1.1.0 recorded in the user's home is removed, and so is that record" u - 0 "remove -y" \
    'calls:apt-get purge -y libmake make' has:!make has:!libmake has:old no-record no-legacy

# An alternative need ("a | b") that another installed package meets:
# apt's autoremove would keep each installed alternative of it.
plain=("${depends[@]}")
depends+=("apt base-passwd|adduser" "libmake adduser liba libb" "tool liba|libb")
world "g++ gcc cmake perl git apt base-passwd old" "gcc old"
step "root builds: make brings adduser, liba and libb" root - 0 build \
    record:adduser record:liba record:libb record:!base-passwd
step "root installs tool by hand, which needs liba or libb" root - 0 "apt-get install tool" has:tool
step "remove -y purges adduser (base-passwd meets apt's need) and keeps one of tool's two" root - 0 "remove -y" \
    'out:keeping 1 that other packages need: libb' 'calls:apt-get purge -y adduser liba libmake make' \
    has:!adduser has:base-passwd has:apt has:!liba has:libb has:tool record:libb record:!adduser no-rc
step "root purges tool by hand" root - 0 "apt-get purge -y tool"
step "remove -y again: dpkg's list as before" root - 0 "remove -y" 'calls:apt-get purge -y libb' same no-rc no-record
depends=("${plain[@]}")

world "g++ cmake" ""
step "no dpkg, every command there" nodpkg-make - 0 build 'out:every command'
step "no dpkg, make missing: says so" nodpkg - 1 build 'out:missing commands: make (Debian: make)'

((failures == 0)) || { echo "$failures cases failed" >&2; exit 1; }
