#!/usr/bin/env bash
# scripts/architectures as each Debian release's os-release has it: by
# VERSION_ID, quoted or not, and by VERSION_CODENAME where there is none
# (testing and unstable); a release that the list does not know, and a
# machine with no os-release, have no architectures and still succeed.
# Then the toolchain names the release that it reads through the script.
#   architectures_test.sh SOURCE
set -euo pipefail
source=$1
script=$source/scripts/architectures
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

check() { # description, os-release text ("-" for no file), release, architectures
    local file=$work/os-release got_release got
    rm -f "$file"
    [[ $2 == - ]] || printf '%b' "$2" >"$file"
    got_release=$(DIVIDE_OS_RELEASE=$file "$script" --release)
    got=$(DIVIDE_OS_RELEASE=$file "$script" | tr '\n' ' ')
    if [[ $got_release == "$3" && $got == "$4" ]]; then
        echo "ok: $1"
    else
        echo "FAILED: $1: release \"$got_release\", not \"$3\"; architectures \"$got\", not \"$4\""
        failures=$((failures + 1))
    fi
}
check "Debian 12" 'PRETTY_NAME="Debian GNU/Linux 12 (bookworm)"\nVERSION_ID="12"\nVERSION_CODENAME=bookworm\n' \
    12 "amd64 arm64 armel armhf i386 mips64el mipsel ppc64el s390x "
check "Debian 13, unquoted" 'VERSION_ID=13\nVERSION_CODENAME=trixie\n' \
    13 "amd64 arm64 armel armhf i386 ppc64el riscv64 s390x "
check "testing and unstable: no VERSION_ID" 'PRETTY_NAME="Debian GNU/Linux forky/sid"\nVERSION_CODENAME=forky\nID=debian\n' \
    forky "amd64 arm64 armhf i386 loong64 ppc64el riscv64 s390x "
check "a release that the list does not know" 'VERSION_ID="99"\nVERSION_CODENAME=forky\n' 99 ""
check "an os-release with neither" 'ID=debian\n' unknown ""
check "no os-release" - unknown ""

all=$("$script" --all | tr '\n' ' ')
[[ $all == "amd64 arm64 armel armhf i386 loong64 mips64el mipsel ppc64el riscv64 s390x " ]] ||
    { echo "FAILED: --all lists $all"; failures=$((failures + 1)); }

# An architecture that no release has (Debian names it, but it has no
# cross compiler here) is reported against the release the script read.
printf 'VERSION_CODENAME=forky\n' >"$work/os-release"
output=$(DIVIDE_OS_RELEASE=$work/os-release cmake -S "$source" -B "$work/build" --toolchain "$source/cmake/musl.cmake" \
    -DDEBIAN_ARCH=hurd-amd64 2>&1) && { echo "FAILED: the configure for hurd-amd64 passed"; failures=$((failures + 1)); }
if [[ $output == *"hurd-amd64 is not an architecture of Debian forky"* ]]; then
    echo "ok: the toolchain reads the release through the script"
else
    echo "FAILED: the toolchain did not name Debian forky: $output"
    failures=$((failures + 1))
fi

((failures == 0)) || { echo "$failures cases failed" >&2; exit 1; }
