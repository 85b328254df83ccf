# The private PostgreSQL server of a test run, on 127.0.0.1:$VX_TEST_PG_PORT (default 55432).
# Sourced by scripts/test:
#     pg_test_server_start || exit 1
#     ...
#     pg_test_server_stop
# When it runs, pg_test_server_start exports VX_TEST_PG_HOST, _PORT, _USER and _PASSWORD for the
# database tests. When it cannot start, those tests would skip and count as passed, so:
#   - under CI (the variable CI set and not empty) it prints the reason and returns 1;
#   - elsewhere it prints the reason and keeps a one-line notice in PG_TESTS_SKIPPED, which
#     scripts/test repeats at the end of the run.
# VX_PG_BIN names the folder of the PostgreSQL programs (default: the newest one installed).

PG_TESTS_SKIPPED=""
PG_DIR=""

_pg_as_owner() { if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi; }

# What a log file says went wrong, on one line: its last error lines, or else its last lines.
_pg_tail() {
  local lines
  lines=$(grep -iE 'error|fatal|could not|cannot|denied' "$1" 2>/dev/null | tail -n 3)
  [ -n "$lines" ] || lines=$(tail -n 3 "$1" 2>/dev/null)
  printf '%s' "$lines" | tr -s '\n\t' '  ' | sed 's/ *$//'
}

pg_test_server_start() {
  PG_BIN=${VX_PG_BIN:-$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)}
  PG_PORT=${VX_TEST_PG_PORT:-55432}
  PG_DIR=$(mktemp -d /tmp/vx-pg.XXXXXX)
  local reason=""
  if [ -z "$PG_BIN" ] || [ ! -x "$PG_BIN/initdb" ] || [ ! -x "$PG_BIN/pg_ctl" ]; then
    reason="no PostgreSQL server programs (initdb, pg_ctl)${PG_BIN:+ in $PG_BIN}; install the Debian package postgresql"
  elif [ "$(id -u)" -eq 0 ] && ! chown postgres "$PG_DIR" 2>"$PG_DIR/chown.log"; then
    reason="cannot hand the server folder to the user postgres: $(_pg_tail "$PG_DIR/chown.log")"
  else
    echo vxtest > "$PG_DIR/pw" && chmod 644 "$PG_DIR/pw"
    if ! _pg_as_owner "$PG_BIN/initdb" -D "$PG_DIR/data" -U vxtest --pwfile="$PG_DIR/pw" --auth=md5 -E UTF8 \
         >"$PG_DIR/initdb.log" 2>&1; then
      reason="initdb failed: $(_pg_tail "$PG_DIR/initdb.log")"
    elif ! _pg_as_owner "$PG_BIN/pg_ctl" -D "$PG_DIR/data" -l "$PG_DIR/server.log" -w \
           -o "-p $PG_PORT -k $PG_DIR -c listen_addresses=127.0.0.1 -c fsync=off" start >"$PG_DIR/pg_ctl.log" 2>&1; then
      reason="the server did not start on port $PG_PORT: $(_pg_tail "$PG_DIR/server.log")"
      [ -s "$PG_DIR/server.log" ] || reason="the server did not start on port $PG_PORT: $(_pg_tail "$PG_DIR/pg_ctl.log")"
    fi
  fi
  if [ -z "$reason" ]; then
    export VX_TEST_PG_HOST=127.0.0.1 VX_TEST_PG_PORT=$PG_PORT VX_TEST_PG_USER=vxtest VX_TEST_PG_PASSWORD=vxtest
    echo "PostgreSQL test server on 127.0.0.1:$PG_PORT"
    return 0
  fi
  unset VX_TEST_PG_HOST VX_TEST_PG_USER VX_TEST_PG_PASSWORD
  if [ -n "${CI:-}" ]; then
    echo "PostgreSQL test server did not start, which fails the run under CI: $reason" >&2
    return 1
  fi
  PG_TESTS_SKIPPED="PostgreSQL tests SKIPPED (their rows count as passed): the test server did not start: $reason"
  echo "$PG_TESTS_SKIPPED"
  return 0
}

pg_test_server_stop() {
  [ -n "$PG_DIR" ] || return 0
  [ -n "${PG_BIN:-}" ] && [ -x "$PG_BIN/pg_ctl" ] && [ -d "$PG_DIR/data" ] &&
    _pg_as_owner "$PG_BIN/pg_ctl" -D "$PG_DIR/data" -m immediate stop >/dev/null 2>&1
  rm -rf "$PG_DIR"
  PG_DIR=""
}
