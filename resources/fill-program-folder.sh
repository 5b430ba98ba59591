#!/bin/sh
# Fills the program folder beside the executable from the shipped files:
#   fill-program-folder.sh <resources/program> <program folder>
# The program's own files (language file, help, pictures) are refreshed at every build. The user's
# files are only created where they are missing, so that a build never resets the settings (the
# first-run flag with them), the requisites, the search history, the downloaded price list or the
# saved orders of the program folder it builds into.
set -eu
source=$1
destination=$2
user_files="par.ini user.ini search.ini pricenew.txt draft send"

mkdir -p "$destination"
for path in "$source"/* "$source"/.[!.]*; do
    [ -e "$path" ] || continue
    entry=$(basename "$path")
    case " $user_files " in
        *" $entry "*) [ -e "$destination/$entry" ] && continue ;;
    esac
    cp -R "$path" "$destination/"
done
