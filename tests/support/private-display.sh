# Sourced by the walks and by on-private-display.sh: an X server of their own. -displayfd picks a free display number, so
# walks and other X tests may run side by side.
# start_private_display WORK LOG [SIZE]: starts Xvfb, adds its pid to the caller's `pids`,
# exports DISPLAY; returns 1 when no display came within 10 s.
start_private_display() {
    local work="$1" log="$2" size="${3:-1280x1024}"
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp >"$log" 2>&1 &
    pids+=("$!")
    exec 3>&-
    for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
    [ -s "$work/display" ] || return 1
    DISPLAY=":$(cat "$work/display")"
    export DISPLAY
}
