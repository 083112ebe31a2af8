#!/usr/bin/env bash
# Debian's own checks of the package: errors fail, warnings are shown.
# Usage: lintian.sh PACKAGE.deb
set -euo pipefail
command -v lintian >/dev/null || {
    echo "lintian is not installed"
    exit 77
}
lintian --fail-on error --tag-display-limit 0 "$1"
