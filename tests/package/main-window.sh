#!/usr/bin/env bash
# Run inside an X session: starts the program, answers its question about a missing printer
# (a test machine seldom has one) and waits for the main window; the program must still be up a
# second later. Then it is ended.
# Usage: main-window.sh KADO
set -uo pipefail
kado="$1"
"$kado" 2>"$HOME/stderr" &
pid=$!
trap 'kill "$pid" 2>/dev/null' EXIT

visible() { xdotool search --onlyvisible --name "^КАДО 2014 - $1\$" 2>/dev/null | head -n 1; }

answered=""
for _ in $(seq 300); do
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "FAIL: the program ended before its main window showed"
        cat "$HOME/stderr"
        exit 1
    fi
    if [ -n "$(visible Реєстрація)" ]; then
        sleep 1
        kill -0 "$pid" 2>/dev/null || {
            echo "FAIL: the program ended a moment after its main window showed"
            cat "$HOME/stderr"
            exit 1
        }
        echo "main window shown"
        exit 0
    fi
    # The question's focus sits on a hidden box; Tab reaches "Так", which goes on without a
    # printer. Asked once: a second Tab would reach "Ні", which ends the program.
    question="$(visible Підтвердження)"
    if [ -z "$answered" ] && [ -n "$question" ]; then
        echo "answering the question about a missing printer"
        xdotool windowfocus --sync "$question" key Tab Return
        answered=yes
    fi
    sleep 0.1
done
echo "FAIL: no main window within 30 s"
cat "$HOME/stderr"
exit 1
