#!/usr/bin/env bash
# The whole-program walk: the real kado on an X server of its own, a session bus and an
# accessibility bus of its own, and a print queue of its own, driven by walk.py as a screen
# reader drives a program. Screenshots and the documents go to OUT.
# Usage: run-walk.sh KADO KADO_RENDER OUT
set -euo pipefail
trap 'echo "run-walk.sh: failed at line $LINENO" >&2' ERR
here="$(cd "$(dirname "$0")" && pwd)"
kado="$1"
render="$2"
out="$3"

if [ -z "${KADO_WALK_SESSION:-}" ]; then
    rm -rf "$out"
    mkdir -p "$out"
    work="$(mktemp -d)"
    # The print scheduler's filters run as its unprivileged user and must pass through.
    chmod 711 "$work"
    pids=()
    cleanup() {
        local pid
        for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
        [ -f "$work/cups/cupsd.pid" ] && kill "$(cat "$work/cups/cupsd.pid")" 2>/dev/null || true
        rm -rf "$work"
    }
    trap cleanup EXIT

    source "$here/../support/private-display.sh"
    start_private_display "$work" "$out/xvfb.log"
    # A window manager gives the windows the keyboard as a desktop does.
    openbox --sm-disable >"$out/openbox.log" 2>&1 &
    pids+=($!)

    export CUPS_SERVER
    CUPS_SERVER="$("$here/private-cups.sh" "$work/cups")"
    export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
    mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    # The desktop's "open this file" reaches a stand-in that notes what it was asked to open.
    mkdir -p "$work/bin"
    printf '#!/bin/sh\nprintf "%%s\\n" "$1" >>"%s/opened.txt"\n' "$out" >"$work/bin/xdg-open"
    chmod +x "$work/bin/xdg-open"
    export PATH="$work/bin:$PATH"
    KADO_WALK_SESSION=1 dbus-run-session -- "$0" "$@"
    exit $?
fi

# Inside the private session bus: the accessibility bus, then the walk.
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
launcher=$!
trap 'kill $launcher 2>/dev/null || true' EXIT
# The tests around run on the offscreen platform; this program shows itself on the X server.
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
# Debian's bindings live in the system's Python, not in whatever python3 comes first on PATH.
/usr/bin/python3 "$here/walk.py" --kado "$kado" --render "$render" --out "$out"
