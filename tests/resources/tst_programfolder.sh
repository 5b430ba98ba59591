#!/bin/sh
# A build fills the program folder, and a later build refreshes the program's own files there but
# leaves the user's files as the user left them.
#   tst_programfolder.sh <resources/program> <fill-program-folder.sh> <scratch folder>
set -eu
source=$1
fill=$2
work=$3

fail() { echo "FAIL: $*" >&2; exit 1; }

rm -rf "$work"
# A first build: every shipped file is there.
"$fill" "$source" "$work"
diff -r "$source" "$work" >/dev/null || fail "the first build does not ship every file as it stands"

# The user's files as a run of the program leaves them, and program files gone stale.
user_files="par.ini user.ini search.ini pricenew.txt draft/draft.list draft/Order01.12.2026001.txt send/send.list"
mkdir -p "$work/draft" "$work/send"
for file in $user_files; do printf "the user's %s" "$file" > "$work/$file"; done
printf stale > "$work/rus.Listlang"
help_page=$(cd "$source" && ls help/* | head -n 1)
rm "$work/$help_page"

# A later build.
"$fill" "$source" "$work"
for file in $user_files; do
    [ "$(cat "$work/$file")" = "the user's $file" ] || fail "$file was replaced by the build"
done
cmp -s "$source/rus.Listlang" "$work/rus.Listlang" || fail "rus.Listlang was not refreshed"
cmp -s "$source/$help_page" "$work/$help_page" || fail "$help_page was not restored"
rm -rf "$work"
