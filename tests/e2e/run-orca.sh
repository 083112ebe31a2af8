#!/usr/bin/env bash
# The program under the real screen reader: kado and Orca on an X server of their own (Xvfb,
# openbox), a session bus and an accessibility bus of their own, a private HOME and
# XDG_RUNTIME_DIR, a speech server of their own whose sound goes to libao's null device.
# What Orca says is written to OUT/speech.log, one utterance a line; orca_walk.py presses the
# keys (xdotool), checks what was said after each and writes it by key into OUT/steps.txt.
# Usage: run-orca.sh KADO OUT [orca_walk.py options...]
# Exit: the driver's code; 2 a tool is missing; 3 another Orca of this user runs; 4 the
# session could not be set up (X server, buses, speech server or Orca did not come up).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
if [ $# -lt 2 ]; then
    echo "usage: run-orca.sh KADO OUT [orca_walk.py options...]" >&2
    exit 2
fi
kado="$1"
out="$2"
shift 2

fail() { echo "run-orca.sh: $2" >&2; exit "$1"; }
# Stopped from outside (a CTest timeout sends TERM): the EXIT traps below still clean up.
trap 'exit 143' TERM INT HUP

if [ -z "${KADO_ORCA_SESSION:-}" ]; then
    for tool in Xvfb openbox dbus-run-session xdotool speech-dispatcher /usr/bin/orca \
                /usr/libexec/at-spi-bus-launcher /usr/bin/python3; do
        command -v "$tool" >/dev/null || fail 2 "missing $tool (scripts/common.sh lists the packages)"
    done
    [ -x "$kado" ] || fail 2 "no program at $kado"
    kado="$(cd "$(dirname "$kado")" && pwd)/$(basename "$kado")"
    # Orca refuses to start beside another Orca of the same user (it looks for a process named
    # "orca"), and --replace would kill that one: never use it here. Run such tests one at a
    # time (CTest: RESOURCE_LOCK orca).
    if pgrep -u "$(id -u)" -x orca >/dev/null; then
        fail 3 "another Orca of this user is running (pgrep -x orca); Orca will not start beside it"
    fi

    rm -rf "$out"
    mkdir -p "$out"
    out="$(cd "$out" && pwd)"
    work="$(mktemp -d)"
    # The print scheduler's filters run as its unprivileged user and must pass through.
    chmod 711 "$work"
    pids=()
    session=""
    cleanup() {
        local pid
        # The session's script first: it stops the walk, kado, Orca and the speech server.
        if [ -n "$session" ]; then
            for pid in $(pgrep -P "$session"); do
                # Not its bus: dbus-run-session ends that itself once the script has ended.
                [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = dbus-daemon ] || kill "$pid" 2>/dev/null || true
            done
            wait "$session" 2>/dev/null || true
        fi
        for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
        [ -f "$work/cups/cupsd.pid" ] && kill "$(cat "$work/cups/cupsd.pid")" 2>/dev/null || true
        for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
        rm -rf "$work"
    }
    trap cleanup EXIT

    source "$here/../support/private-display.sh"
    start_private_display "$work" "$out/xvfb.log" || fail 4 "Xvfb did not start (see $out/xvfb.log)"
    # A window manager gives the windows the keyboard as a desktop does.
    openbox --sm-disable >"$out/openbox.log" 2>&1 &
    pids+=($!)

    # A print queue of our own: without a printer kado opens with a question about it.
    cups="$here/private-cups.sh"
    # It failed once in about 20 runs here, at once and without a word (a race in its lpstat/lpadmin
    # start-up, seen only under load): up to three tries, each traced into OUT/cups-setup.log.
    export CUPS_SERVER=""
    for try in 1 2 3; do
        if CUPS_SERVER="$(bash -x "$cups" "$work/cups" 2>>"$out/cups-setup.log")"; then
            break
        fi
        echo "run-orca.sh: the private print queue did not start (try $try)" >&2
        [ -f "$work/cups/cupsd.pid" ] && kill "$(cat "$work/cups/cupsd.pid")" 2>/dev/null || true
        cp -r "$work/cups/log" "$out/cups-log-try$try" 2>/dev/null || true
        sleep 1
        rm -rf "$work/cups"
        CUPS_SERVER=""
    done
    [ -n "$CUPS_SERVER" ] || fail 4 "the private print queue did not start (see $out/cups-setup.log)"

    export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime"
    export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share"
    export XDG_CACHE_HOME="$HOME/.cache"
    mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    # GSettings (Orca sets the desktop's "accessibility on" key) kept in memory.
    export GSETTINGS_BACKEND=memory
    # No sound card: libao's built-in null device takes the sound and drops it at once.
    printf 'default_driver=null\n' >"$HOME/.libao"
    mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
    cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<'EOF'
LogLevel 3
AudioOutputMethod "libao"
DefaultModule espeak-ng
AddModule "espeak-ng" "sd_espeak-ng" "/etc/speech-dispatcher/modules/espeak-ng.conf"
DefaultLanguage "uk"
Include "/etc/speech-dispatcher/clients/*.conf"
EOF
    # An X session only: the accessibility library sends keys through a Wayland compositor's
    # own interface when it sees one, and without that compositor it crashes.
    unset WAYLAND_DISPLAY WAYLAND_SOCKET
    export XDG_SESSION_TYPE=x11
    KADO_ORCA_SESSION=1 dbus-run-session -- "$0" "$kado" "$out" "$@" &
    session=$!
    rc=0
    wait "$session" || rc=$?
    session=""
    exit "$rc"
fi

# Inside the private session bus.
inner=()
running() {  # alive and not merely a zombie waiting to be reaped
    local state
    state="$(sed -n 's/^.*) \([A-Z]\).*$/\1/p' "/proc/$1/stat" 2>/dev/null)" || return 1
    [ -n "$state" ] && [ "$state" != Z ]
}
stop_inner() {
    # Last started, first stopped: Orca (it says "Screen reader off." to the speech server and
    # ends on TERM), then the speech server (it ends its synthesizer), then the buses. Each is
    # waited for, so that nothing is left behind; what does not end in 5 s gets KILL.
    local i pid
    for ((i = ${#inner[@]} - 1; i >= 0; i--)); do
        pid="${inner[$i]}"
        kill "$pid" 2>/dev/null || continue
        for _ in $(seq 50); do running "$pid" || break; sleep 0.1; done
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
}
trap stop_inner EXIT

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$out/at-spi.log" 2>&1 &
inner+=($!)

# The speech server, started here (not spawned by Orca) so that it is ours to stop.
sock="$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock"
mkdir -p "$XDG_RUNTIME_DIR/speech-dispatcher" "$out/speechd"
speech-dispatcher --run-single --timeout 0 --communication-method unix_socket \
    --socket-path "$sock" --config-dir "$XDG_CONFIG_HOME/speech-dispatcher" \
    --log-dir "$out/speechd" >"$out/speechd/stdout.log" 2>&1 &
inner+=($!)
for _ in $(seq 200); do [ -S "$sock" ] && break; sleep 0.05; done
[ -S "$sock" ] || fail 4 "speech-dispatcher did not open $sock (see $out/speechd)"
export SPEECHD_ADDRESS="unix_socket:$sock"

# Orca: Debian's /usr/bin/orca through orca_launch.py, its preferences in the private HOME
# (written there on first start; no setup dialog). Key echo off: the log holds what the
# program makes Orca say, not the names of the keys pressed. Braille off: no display here.
# Orca's own words (roles, states) stay English, as the checks expect them.
env LANGUAGE=C NO_AT_BRIDGE=0 PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 "$here/orca_launch.py" "$out/speech.log" "$out/orca-debug.log" \
    --user-prefs "$XDG_DATA_HOME/orca" --disable=key-echo --disable=braille \
    >"$out/orca.out" 2>&1 &
orca=$!
inner+=($orca)
# Orca is listening when it has said that it is on ("Screen reader on.").
for _ in $(seq 600); do
    grep -q "^SPEECH OUTPUT" "$out/speech.log" 2>/dev/null && break
    running "$orca" || fail 4 "Orca ended at start (see $out/orca.out)"
    sleep 0.05
done
grep -q "^SPEECH OUTPUT" "$out/speech.log" 2>/dev/null \
    || fail 4 "Orca said nothing within 30 s (see $out/orca-debug.log)"
grep -q "SPEECH: Using speech server factory: speechdispatcherfactory" "$out/orca-debug.log" \
    || fail 4 "Orca has no speech server (see $out/orca-debug.log, $out/speechd)"

# The program: on the X server, on the accessibility bus.
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
rc=0
PYTHONDONTWRITEBYTECODE=1 /usr/bin/python3 "$here/orca_walk.py" --kado "$kado" --out "$out" --speech-log "$out/speech.log" \
    --orca-pid "$orca" "$@" &
driver=$!
inner+=($driver)
wait "$driver" || rc=$?
if ! running "$orca"; then
    echo "run-orca.sh: Orca ended during the walk (see $out/orca.out)" >&2
    [ "$rc" = 0 ] && rc=5
fi
exit "$rc"
