#!/usr/bin/env bash
# Runs a command where the name service takes every question and never answers: in a user,
# mount and network namespace of its own, /etc/resolv.conf names a server on the loopback that
# reads the queries and drops them, and waits half a minute for each, as a resolver waits for
# a name server that has gone away. Usage: silent-name-service.sh COMMAND [ARG...]
set -euo pipefail
if [ -z "${KADO_IN_SILENT_NAMESPACE:-}" ]; then
    export KADO_IN_SILENT_NAMESPACE=1
    exec unshare --user --map-root-user --mount --net "$0" "$@"
fi
ip link set lo up
conf="$(mktemp)"
dropper=""
trap 'rm -f "$conf"; [ -n "$dropper" ] && kill "$dropper" 2>/dev/null' EXIT
printf 'nameserver 127.0.0.1\noptions timeout:30 attempts:1\n' >"$conf"
mount --bind "$conf" /etc/resolv.conf
/usr/bin/python3 -c '
import socket
drop = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
drop.bind(("127.0.0.1", 53))
while True:
    drop.recv(4096)
' </dev/null >/dev/null 2>&1 &
dropper=$!
"$@"
