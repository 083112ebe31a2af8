#!/usr/bin/env bash
# Runs a command on an X server of its own and ends the server with it. The server picks a free
# display number itself (-displayfd), so X tests running side by side never meet on one display,
# which a free number guessed from lock files cannot promise.
# Usage: on-private-display.sh SIZE COMMAND [ARGUMENTS...]
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
size="$1"
shift
work="$(mktemp -d)"
pids=()
end_server() {
    kill "${pids[@]}" 2>/dev/null
    wait "${pids[@]}" 2>/dev/null
    rm -rf "$work"
}
trap end_server EXIT
# Stopped from outside (a CTest time-out sends TERM): the server is ended all the same.
trap 'exit 143' TERM
trap 'exit 130' INT
source "$here/private-display.sh"
start_private_display "$work" "$work/xvfb.log" "$size" || {
    echo "FAIL: Xvfb gave no display number within 10 s"
    cat "$work/xvfb.log"
    exit 1
}
"$@"
