# Sourced by test.sh: the run's own print service. A cupsd with its configuration, spool, cache,
# logs and state under $1 (the build's print folder), listening on a socket of its own, with the
# PDF queue "OrviaPDF" as the default printer; its PDFs go to $1/pdf. Wine and the tools reach it
# through CUPS_SERVER. The cups-pdf backend reads its settings only from the system's
# /etc/cups/cups-pdf.conf: cupsd runs in a private mount namespace in which the run's own
# cups-pdf.conf is mounted over that file, so the system's file stays as it is. Where no mount
# namespace can be made, the queue uses an instance file /etc/cups/cups-pdf-<queue>.conf of its
# own, removed again when the service stops.
PRINT_PID=""; PRINT_SOCKET_DIR=""; PRINT_INSTANCE_FILE=""

print_service_start() {
  local dir="$1" instance="" uri="cups-pdf:/"
  rm -rf "$dir"; mkdir -p "$dir"/{etc,spool,cache,state,tmp,log,pdf,pdf-spool}
  chmod 1777 "$dir/tmp"
  # A socket path must stay short; the folder for it is the only thing outside the build.
  PRINT_SOCKET_DIR="$(mktemp -d /tmp/orvia-cups.XXXXXX)"
  local sock="$PRINT_SOCKET_DIR/cups.sock"
  cat >"$dir/etc/cupsd.conf" <<CONF
Listen $sock
LogLevel warn
Browsing No
WebInterface No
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
  cat >"$dir/etc/cups-files.conf" <<CONF
ServerRoot $dir/etc
RequestRoot $dir/spool
CacheDir $dir/cache
StateDir $dir/state
TempDir $dir/tmp
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
SystemGroup root
CONF
  cat >"$dir/etc/cups-pdf.conf" <<CONF
Out $dir/pdf
AnonDirName $dir/pdf
Spool $dir/pdf-spool
Log $dir/log
LogType 3
Label 2
Grp root
CONF
  local cmd="exec cupsd -f -c '$dir/etc/cupsd.conf' -s '$dir/etc/cups-files.conf'"
  if [ -f /etc/cups/cups-pdf.conf ] && unshare -m --propagation private \
       mount --bind "$dir/etc/cups-pdf.conf" /etc/cups/cups-pdf.conf 2>/dev/null; then
    unshare -m --propagation private sh -c \
      "mount --bind '$dir/etc/cups-pdf.conf' /etc/cups/cups-pdf.conf && $cmd" >"$dir/log/cupsd.out" 2>&1 &
  else
    instance="orvia-$(basename "$PRINT_SOCKET_DIR" | tr -cd 'A-Za-z0-9')"
    PRINT_INSTANCE_FILE="/etc/cups/cups-pdf-$instance.conf"
    cp "$dir/etc/cups-pdf.conf" "$PRINT_INSTANCE_FILE"
    uri="cups-pdf:/$instance"
    sh -c "$cmd" >"$dir/log/cupsd.out" 2>&1 &
  fi
  PRINT_PID=$!
  export CUPS_SERVER="$sock"
  for _ in $(seq 1 100); do lpstat -r >/dev/null 2>&1 && break; sleep 0.1; done
  lpstat -r >/dev/null 2>&1 || { echo "print service did not start:" >&2; cat "$dir/log/cupsd.out" >&2; return 1; }
  lpadmin -p OrviaPDF -E -v "$uri" -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null
  lpadmin -d OrviaPDF
  export KEV_PRINT_DIR="$dir"
}

print_service_stop() {
  if [ -n "$PRINT_PID" ]; then
    kill "$PRINT_PID" >/dev/null 2>&1 || true
    for _ in $(seq 1 50); do kill -0 "$PRINT_PID" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$PRINT_PID" >/dev/null 2>&1 || true
    PRINT_PID=""
  fi
  [ -n "$PRINT_INSTANCE_FILE" ] && rm -f "$PRINT_INSTANCE_FILE"
  [ -n "$PRINT_SOCKET_DIR" ] && rm -rf "$PRINT_SOCKET_DIR"
  PRINT_INSTANCE_FILE=""; PRINT_SOCKET_DIR=""
}
