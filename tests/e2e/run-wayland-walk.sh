#!/usr/bin/env bash
# The first steps of the real kado on Wayland: a weston compositor of its own, a session bus and
# an accessibility bus of its own, and kado on Qt's wayland platform, driven by wayland_walk.py
# through the accessibility bus as walk.py drives it on X11. Logs and screenshots go to OUT.
#
# weston runs on its X11 backend inside an Xvfb of its own: that backend gives weston's seat a
# keyboard and a pointer (the headless backend gives none, and Qt 6.4's wayland plugin then
# crashes painting kado's first line edit), and the accessibility bus's keys (XTest on the Xvfb)
# reach kado through weston's keyboard. Users' compositors always have a seat, so this is the
# desktop they meet; QT_IM_MODULE is left as Qt chooses it.
#
# Usage: run-wayland-walk.sh KADO OUT
# Needs the Debian packages: weston qt6-wayland xvfb imagemagick dbus-daemon at-spi2-core
# python3-pyatspi (and those kado itself needs; util-linux, procps, mawk come with Debian).
set -euo pipefail
trap 'echo "run-wayland-walk.sh: failed at line $LINENO" >&2' ERR
here="$(cd "$(dirname "$0")" && pwd)"
fail() {
    echo "run-wayland-walk.sh: $*" >&2
    exit 1
}
[ $# -eq 2 ] || { echo "usage: $0 KADO OUT" >&2; exit 2; }
kado="$(realpath -m "$1")"
out="$(realpath -m "$2")"
# The compositor's output and the X screen under it are one size: the X root is the picture.
width=1280
height=1024

if [ -z "${KADO_WALK_SESSION:-}" ]; then
    started=$EPOCHREALTIME
    elapsed() { awk -v a="$started" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.2f", b - a }'; }

    missing=()
    tools=(weston weston-info dbus-run-session setsid Xvfb import)
    for tool in "${tools[@]}"; do
        command -v "$tool" >/dev/null || missing+=("$tool")
    done
    [ -x /usr/libexec/at-spi-bus-launcher ] || missing+=(/usr/libexec/at-spi-bus-launcher)
    compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-*.so" >/dev/null ||
        missing+=("Qt 6's wayland platform plugin (package qt6-wayland)")
    /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || missing+=("pyatspi (package python3-pyatspi)")
    [ -x "$kado" ] || missing+=("$kado")
    [ ${#missing[@]} -eq 0 ] || fail "missing: ${missing[*]}"

    rm -rf "$out"
    mkdir -p "$out"
    work="$(mktemp -d)"
    pids=()
    # shellcheck disable=SC2317 # run by the trap
    cleanup() {
        local i pid pgid
        # The walk's session first (kado, the buses, the walk: one process group), then weston,
        # then the X server it draws on.
        if [ -s "$work/session.pgid" ]; then
            pgid="$(cat "$work/session.pgid")"
            kill -TERM -- "-$pgid" 2>/dev/null || true
            # Ended members stay as zombies where the machine's first process reaps no orphans.
            for _ in $(seq 30); do
                ps -e -o pgid=,stat= | awk -v g="$pgid" '$1 == g && $2 !~ /^Z/ { n++ } END { exit !n }' ||
                    break
                sleep 0.1
            done
            kill -KILL -- "-$pgid" 2>/dev/null || true
        fi
        for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
            pid="${pids[i]}"
            kill "$pid" 2>/dev/null || true
            for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
            kill -KILL "$pid" 2>/dev/null || true
        done
        rm -rf "$work"
    }
    trap cleanup EXIT
    # A stop from outside (CTest's timeout, ^C) still cleans up.
    trap 'exit 143' TERM
    trap 'exit 130' INT

    source "$here/../support/private-display.sh"
    start_private_display "$work" "$out/xvfb.log" "${width}x${height}" ||
        fail "Xvfb gave no display number within 10 s; see $out/xvfb.log"
    unset QT_IM_MODULE

    # weston refuses to start without XDG_RUNTIME_DIR (its socket goes there) and complains
    # unless the folder is the user's alone (0700). A folder of our own also makes the socket's
    # name ours: nothing else can hold it, whatever runs beside.
    export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
    mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    socket="kado-wayland-$$"
    unset WAYLAND_DISPLAY WAYLAND_SOCKET

    # No panel (it would take the top of the output and run a client of its own), no lock
    # screen, no animations (a closed window would fade out for a while, still on the
    # screenshots), and no on-screen keyboard (an empty input-method path launches none).
    # --idle-time=0 below turns the idle timer (blanking after 300 s) off.
    cat >"$work/weston.ini" <<INI
[shell]
panel-position=none
locking=false
background-color=0xff304050
animation=none
close-animation=none
startup-animation=none
focus-animation=none
[input-method]
path=
INI
    # pixman: no GL on llvmpipe, less work for a 2-core machine.
    weston --config="$work/weston.ini" --backend=x11-backend.so --use-pixman --shell=desktop-shell.so \
        --socket="$socket" --idle-time=0 --width="$width" --height="$height" \
        --log="$out/weston.log" >"$out/weston.out" 2>&1 &
    weston_pid=$!
    pids+=("$weston_pid")
    # The socket appears before the shell is loaded; clients are answered once weston's event
    # loop runs, and then every global is there. Wait for an answer that lists the shell and a
    # seat with a keyboard and a pointer.
    ready=""
    for _ in $(seq 200); do
        kill -0 "$weston_pid" 2>/dev/null || break
        if [ -S "$XDG_RUNTIME_DIR/$socket" ] &&
            WAYLAND_DISPLAY="$socket" timeout 5 weston-info >"$work/weston-info.txt" 2>&1 &&
            grep -q "'xdg_wm_base'" "$work/weston-info.txt" &&
            grep -q 'capabilities: pointer keyboard' "$work/weston-info.txt"; then
            ready=1
            break
        fi
        sleep 0.05
    done
    if [ -z "$ready" ]; then
        tail -n 20 "$out/weston.log" >&2 || true
        fail "weston did not come up within 10 s; see $out/weston.log"
    fi
    cp "$work/weston-info.txt" "$out/weston-info.txt"
    # Only kado is given the compositor (the walk passes it on as WAYLAND_DISPLAY): libatspi
    # 2.46 in a process with WAYLAND_DISPLAY sends keys through GNOME Mutter's remote-desktop
    # interface and, without Mutter, crashes. Without it, keys go through the accessibility
    # registry's XTest on the Xvfb, whose focused window is weston's.
    export KADO_WAYLAND_DISPLAY="$socket"
    printf 'run-wayland-walk.sh: weston ready after %s s, socket %s on Xvfb %s\n' "$(elapsed)" \
        "$XDG_RUNTIME_DIR/$socket" "$DISPLAY"

    # Nothing listens on this socket: kado finds no printer and asks whether to go on anyway,
    # and the walk answers. (A queue of private-cups.sh would keep the question from being asked.)
    export CUPS_SERVER="$work/no-print-service.sock"
    export KADO_WALK_PGID_FILE="$work/session.pgid"
    # Its own process group, so that whatever it leaves (kado, the buses) is stopped with it.
    KADO_WALK_SESSION=1 setsid dbus-run-session -- "$0" "$@" &
    wait $! && status=0 || status=$?
    if ! kill -0 "$weston_pid" 2>/dev/null; then
        echo "run-wayland-walk.sh: weston died during the walk; see $out/weston.log" >&2
        [ "$status" -ne 0 ] || status=1
    fi
    printf 'run-wayland-walk.sh: %s after %s s\n' "$([ "$status" -eq 0 ] && echo passed ||
        echo "FAILED ($status)")" "$(elapsed)"
    exit "$status"
fi

# Inside the private session bus: the accessibility bus, then the walk.
ps -o pgid= -p $$ | tr -d ' ' >"$KADO_WALK_PGID_FILE"
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
launcher=$!
trap 'kill $launcher 2>/dev/null || true' EXIT
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
export PYTHONDONTWRITEBYTECODE=1 # nothing written into the source tree
# Debian's bindings live in the system's Python, not in whatever python3 comes first on PATH.
/usr/bin/python3 "$here/wayland_walk.py" --kado "$kado" --out "$out"
