#!/usr/bin/env bash
# Runs a command where it may mount file systems of its own: as root, as it is; as an ordinary
# user, as the root of a user and mount namespace of its own, so the disk tests' small file
# systems (full, read-only, a file held in place) are real for every user, not only for root.
# Usage: own-mounts.sh COMMAND [ARG...]
set -euo pipefail
if [ "$(id -u)" -eq 0 ]; then
    exec "$@"
fi
exec unshare --user --map-root-user --mount "$@"
