#!/usr/bin/env bash
# Installs the build into staging prefixes, runs the installed command
# (through the emulator words that follow the build folder, if any) and,
# natively, loads the installed bash builtin by name as bash finds it in
# <prefix>/lib/bash; then uninstalls it all and finds everything as it was:
# an empty prefix (with the package's staged install between),
# one that already held folders of its own, and a nested one that the
# install made, installed twice before one uninstall; after which one more
# uninstall has nothing to do, and succeeds. Then
# what a user who may not write meets: an uninstall that cannot remove
# fails, names the file, keeps the record, and succeeds once it can; an
# install says in its own line that it cannot write. As root, which may
# write anywhere, root without its capabilities stands for that user.
# DIVIDE_TEST_BASH, if set, holds the words that start the bash that loads
# the builtin (a sanitized one's), split at blanks, or none.
#   install_test.sh BUILD [EMULATOR WORDS...]
set -euo pipefail
build=$1
shift
read -ra bash_words <<<"${DIVIDE_TEST_BASH-bash}"
top=$(mktemp -d)
work=$top/tree out=$top/out
mkdir "$work"
# The build's record of an install of the user's own is kept aside, so
# that these uninstalls leave that install alone.
record=("$build/install_files.txt" "$build/install_folders.txt")
mkdir "$top/record"
for file in "${record[@]}"; do
    [[ ! -e $file ]] || mv "$file" "$top/record/"
done
restore() {
    chmod -R u+w "$work"
    rm -f "${record[@]}"
    [[ -z $(ls -A "$top/record") ]] || mv "$top/record"/* "$build/"
    rm -rf "$top"
}
trap restore EXIT
fail() { echo "$*" >&2; exit 1; }
snapshot() { (cd "$work" && find . | sort); }
compare() { # what, the snapshot before
    local after
    after=$(snapshot)
    [[ $after == "$2" ]] || fail "after $1, $work holds: $(diff <(echo "$2") <(echo "$after"))"
}
install() { # prefix, emulator words...
    local prefix=$1 got
    shift
    cmake --install "$build" --prefix "$prefix" >/dev/null
    test -f "$prefix/share/man/man1/divide.1" || fail "manual page not installed in $prefix"
    got=$("$@" "$prefix/bin/divide" 7 2)
    [[ $got == '7 / 2 is 3.5' ]] || fail "installed divide 7 2 wrote: $got"
}
# Every removal that the uninstall reports has happened.
uninstall() { # the words to run it with, if any
    local status=0 path
    "$@" cmake --build "$build" --target uninstall >"$out" 2>&1 || status=$?
    while read -r path; do
        [[ ! -e $path ]] || fail "the uninstall reported removing $path, which is still there"
    done < <(sed -n 's/^-- Removed //p' "$out")
    return "$status"
}

mkdir "$work/empty" "$work/lived-in"
mkdir -p "$work/lived-in/bin" "$work/lived-in/share/man/man1" && touch "$work/lived-in/bin/other"
for prefix in "$work/empty" "$work/lived-in" "$work/made/by/install"; do
    before=$(snapshot)
    install "$prefix" "$@"
    [[ $prefix == */made/* ]] && install "$prefix" "$@"
    # The package's staged install, between, is not the user's.
    if [[ $prefix == */empty ]]; then
        DIVIDE_PACKAGE_OUTPUT=$top/package cmake --build "$build" --target package >"$top/package.log" 2>&1 ||
            fail "the package target failed: $(cat "$top/package.log")"
    fi
    if [[ -e $build/bash/divide ]]; then
        test -f "$prefix/lib/bash/divide" || fail "bash builtin not installed in lib/bash"
        if (($# == 0 && ${#bash_words[@]} > 0)); then
            got=$(BASH_LOADABLES_PATH=$prefix/lib/bash "${bash_words[@]}" -c 'enable -f divide divide && type -t divide && divide 7 2')
            [[ $got == $'builtin\n7 / 2 is 3.5' ]] || fail "the installed builtin wrote: $got"
        fi
    fi
    uninstall || fail "uninstall from $prefix failed: $(cat "$out")"
    compare "uninstall from $prefix" "$before"
    ! grep -F "$build/package-deb/" "$out" || fail "the uninstall removed what the package had staged"
done
# Once all is gone, another uninstall has nothing to do, and that is no error.
uninstall || fail "an uninstall with nothing left to remove failed: $(cat "$out")"
grep -q '^-- Nothing to uninstall' "$out" || fail "an uninstall with nothing left to remove did not say so: $(cat "$out")"

as_user=()
if [[ $(id -u) == 0 ]]; then
    as_user=(setpriv --bounding-set=-all --inh-caps=-all --ambient-caps=-all --)
    if ! "${as_user[@]}" true 2>/dev/null; then
        echo "installed, ran and uninstalled divide; root cannot give up its capabilities here (setpriv), so an install and uninstall without permission are not tried"
        exit 0
    fi
fi

prefix=$work/locked/prefix
before=$(snapshot)
install "$prefix" "$@"
chmod a-w "$prefix/bin"
! uninstall "${as_user[@]}" || fail "the uninstall succeeded although $prefix/bin/divide could not be removed"
grep -qF "$prefix/bin/divide" "$out" || fail "the failed uninstall did not name $prefix/bin/divide: $(cat "$out")"
for file in "${record[@]}"; do
    test -f "$file" || fail "the failed uninstall did not keep $file"
done
chmod u+w "$prefix/bin"
uninstall || fail "a second uninstall, once it could remove, failed: $(cat "$out")"
compare "a failed and a second uninstall from $prefix" "$before"

prefix=$work/read-only
mkdir "$prefix" && chmod a-w "$prefix"
! "${as_user[@]}" cmake --install "$build" --prefix "$prefix" >"$out" 2>&1 ||
    fail "an install into $prefix, which it cannot write, succeeded"
grep -q "^divide: .*$prefix" "$out" || fail "an install that could not write did not say so in a line of its own: $(cat "$out")"
echo "installed, ran and uninstalled divide: each prefix was left as it was, a nested one made by two installs removed; an uninstall that could not remove failed, named the file and kept the record; an install that could not write said so"
