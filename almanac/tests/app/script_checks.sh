# Sourced by the window scripts: counted checks, the harness, and waiting for a process to end.
H="$KEV_BUILD/testbin/harness.exe"
fails=0; passes=0
check() { if eval "$2"; then passes=$((passes+1)); else echo "FAIL: $1"; fails=$((fails+1)); fi; }
harness() { "$WINE_RUN" "$H" "$@" | tr -d '\r'; }
RC=""
ends_within() {  # pid seconds: waits for the process; RC is its exit code or "hung"
  local pid=$1 t=$2
  for _ in $(seq 1 $((t * 10))); do
    if ! kill -0 "$pid" 2>/dev/null; then wait "$pid"; RC=$?; return; fi
    sleep 0.1
  done
  kill "$pid" 2>/dev/null; RC=hung
}
