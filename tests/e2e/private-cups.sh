#!/usr/bin/env bash
# Starts a CUPS scheduler of our own in ROOT (its own folders, reached only through its own
# socket, so the machine's printers and queues are neither seen nor touched) with a CUPS-PDF
# queue as the default printer. CUPS-PDF writes into ~/PDF of the user, a folder that every
# scheduler on the machine shares. Prints the CUPS_SERVER value to use; the scheduler's process
# id is in ROOT/cupsd.pid.
# Usage: private-cups.sh ROOT [QUEUE]
set -euo pipefail
root="$1"
queue="${2:-KadoPDF}"

mkdir -p "$root"/{etc,spool,tmp,cache,state,log}
# The scheduler's filters run as its unprivileged user: they must reach the folders (the folders
# above ROOT too) and write their intermediate files.
chmod o+rx "$root"
chmod 1777 "$root/tmp"
socket="$root/cupsd.sock"
cat >"$root/cupsd.conf" <<CONF
Listen $socket
Browsing No
WebInterface No
LogLevel warn
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat >"$root/cups-files.conf" <<CONF
ServerRoot $root/etc
RequestRoot $root/spool
TempDir $root/tmp
CacheDir $root/cache
StateDir $root/state
AccessLog $root/log/access_log
ErrorLog $root/log/error_log
PageLog $root/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
CONF

/usr/sbin/cupsd -f -c "$root/cupsd.conf" -s "$root/cups-files.conf" </dev/null \
    >"$root/log/cupsd.out" 2>&1 &
echo $! >"$root/cupsd.pid"

export CUPS_SERVER="$socket"
for _ in $(seq 200); do
    lpstat -r >/dev/null 2>&1 && break
    sleep 0.1
done
lpstat -r >/dev/null
# lpadmin warns that printer drivers are deprecated; CUPS-PDF still comes as one.
lpadmin -p "$queue" -E -v cups-pdf:/ -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null
lpadmin -d "$queue"
echo "$socket"
