#!/usr/bin/env bash
# Starts the program as the package installs it: from a root of its own, with a home of its own,
# away from the build tree, under an X server of its own. Both programs must answer --version, the
# receiving side read a page, and the wizard come up
# to its main window, which proves that it needs no file of the build at run time.
# Usage: start-installed.sh PACKAGE.deb VERSION
set -euo pipefail
deb="$(readlink -f "$1")"
version="$2"
here="$(dirname "$(readlink -f "$0")")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
dpkg-deb --extract "$deb" "$work/root"
mkdir -m 700 "$work/home" "$work/runtime"
cd "$work"

run() {
    env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY -u XDG_CONFIG_HOME -u XDG_DATA_HOME \
        HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" "$@"
}

answer="$(run "$work/root/usr/bin/kado" --version)"
[ "$answer" = "kado $version" ] || {
    echo "FAIL: --version answered '$answer'"
    exit 1
}
# The receiving side reads a page away from the build tree too: a blank one is no card.
answer="$(run "$work/root/usr/bin/kado-intake" --version)"
[ "$answer" = "kado-intake $version" ] || {
    echo "FAIL: kado-intake --version answered '$answer'"
    exit 1
}
convert -size 850x1100 xc:white "$work/blank.png"
run "$work/root/usr/bin/kado-intake" "$work/blank.png" >"$work/blank.csv" 2>"$work/blank.err" || {
    echo "FAIL: kado-intake on a blank page: $(cat "$work/blank.err")"
    exit 1
}
grep -q "не картки: 1" "$work/blank.err" || {
    echo "FAIL: kado-intake did not count the blank page: $(cat "$work/blank.err")"
    exit 1
}
run "$here/../support/on-private-display.sh" 1024x768 \
    "$here/main-window.sh" "$work/root/usr/bin/kado"
