#!/bin/sh
# Starts Quendrik in the home folder. The program keeps its list of saved
# spreads ("MorvelinLijst.txt") in the folder it is started from; a launcher
# from the desktop menu would otherwise leave it wherever the session
# happens to be. To keep the list elsewhere, start MorvelinLumivark itself
# from that folder.
#
# The program lies next to this script. Find it before leaving the folder
# we were started from: $0 may be a relative path such as ./morvelin-quendrik.
here=$(dirname -- "$(readlink -f -- "$0")")
if [ -n "${HOME:-}" ] && cd -- "$HOME" 2>/dev/null; then
    :
else
    echo "morvelin-quendrik: cannot enter the home folder, staying in $(pwd)" >&2
fi
exec "$here/MorvelinLumivark" "$@"
