# Sourced: the environment in which Wine runs the Windows programs here, for
# the prefix given as $1. Debian installs the 64-bit loader off the PATH.
export WINEPREFIX=$1
export WINEARCH=win64
export WINEDEBUG=-all
# No Mono and Gecko installers, no menu entries written into the home folder.
export WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d"
export WINELOADER=/usr/lib/wine/wine64
export WINESERVER=/usr/lib/wine/wineserver64
wine64() { /usr/lib/wine/wine64 "$@"; }
wineserver() { /usr/lib/wine/wineserver64 "$@"; }
# Wine keeps the host's QT_* variables from Windows programs (they belong to
# Linux Qt programs) but hands WINEQT_* over without the prefix: each QT_*
# variable set now goes over that way.
for _morvelin_var in $(compgen -e | grep '^QT_' || true); do
  export "WINE$_morvelin_var=${!_morvelin_var}"
done
unset _morvelin_var
