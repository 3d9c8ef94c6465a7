#!/usr/bin/env bash
# scripts/architectures as each Debian release's os-release has it: by
# VERSION_CODENAME, in testing and once released alike, and by VERSION_ID
# where there is no codename; unstable by the newest release's codename or
# by sid; a release that the list does not know, and a machine with no
# os-release, have no architectures and still succeed. Each release of the
# list has a case here. Then the toolchain names the release that it reads
# through the script.
#   architectures_test.sh SOURCE
set -euo pipefail
source=$1
script=$source/scripts/architectures
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
checked=" "

check() { # description, os-release text ("-" for no file), release, architectures, qemu's package
    local file=$work/os-release got_release got got_qemu
    rm -f "$file"
    [[ $2 == - ]] || printf '%b' "$2" >"$file"
    got_release=$(DIVIDE_OS_RELEASE=$file "$script" --release)
    got=$(DIVIDE_OS_RELEASE=$file "$script" | tr '\n' ' ')
    got_qemu=$(DIVIDE_OS_RELEASE=$file "$script" --qemu)
    if [[ $got_release == "$3" && $got == "$4" && $got_qemu == "$5" ]]; then
        echo "ok: $1"
    else
        echo "FAILED: $1: release \"$got_release\", not \"$3\"; architectures \"$got\", not \"$4\"; qemu \"$got_qemu\", not \"$5\""
        failures=$((failures + 1))
    fi
    checked+="$3 "
}
bookworm="amd64 arm64 armel armhf i386 mips64el mipsel ppc64el s390x "
trixie="amd64 arm64 armel armhf i386 ppc64el riscv64 s390x "
forky="amd64 arm64 armhf i386 loong64 ppc64el riscv64 s390x "
check "Debian 12" 'PRETTY_NAME="Debian GNU/Linux 12 (bookworm)"\nVERSION_ID="12"\nVERSION_CODENAME=bookworm\n' \
    bookworm "$bookworm" qemu-user-static
check "Debian 13, unquoted" 'VERSION_ID=13\nVERSION_CODENAME=trixie\n' trixie "$trixie" qemu-user
check "testing and unstable: no VERSION_ID" 'PRETTY_NAME="Debian GNU/Linux forky/sid"\nVERSION_CODENAME=forky\nID=debian\n' \
    forky "$forky" qemu-user
check "Debian 14 once released" 'PRETTY_NAME="Debian GNU/Linux 14 (forky)"\nVERSION_ID="14"\nVERSION_CODENAME=forky\n' \
    forky "$forky" qemu-user
check "unstable that names itself sid: the newest release's" 'PRETTY_NAME="Debian GNU/Linux sid"\nVERSION_CODENAME=sid\n' \
    sid "$forky" qemu-user
check "a number without a codename: the list's release of that number" 'VERSION_ID="13"\n' trixie "$trixie" qemu-user
check "a release that the list does not know: the newest's emulators" 'VERSION_ID="99"\nVERSION_CODENAME=zurg\n' \
    zurg "" qemu-user
check "an os-release with neither" 'ID=debian\n' unknown "" qemu-user
check "no os-release" - unknown "" qemu-user

# A release added to the list has its case above.
while read -r release _; do
    [[ $checked == *" $release "* ]] ||
        { echo "FAILED: packaging/architectures names $release, which has no case here"; failures=$((failures + 1)); }
done < <("$script" --releases)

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
