#!/usr/bin/env bash
# Load figures of the REST server against nginx: voxenta-restd (Release) answers "/emenu" to a
# logged-in session, nginx answers the same body for the same path on another loopback port, and
# wrk (2 threads, 16 and 64 keep-alive connections, 10 s each) measures both.
# Rounds: the default log level (debug: every request logged and flushed to the log file) and
# "logLevel" 2. Prints requests per second, p99 latency and the ratio to nginx.
#   bench/http_load.sh            (VX_BENCH_SECONDS=10 by default; VX_BENCH_LEVELS="default 2")
# The machine is shared and its load changes: VX_BENCH_ROUNDS=3 repeats every pair (nginx, then
# restd) and judges the target on the median ratio of the rounds.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
SECONDS_EACH=${VX_BENCH_SECONDS:-10}
ROUNDS=${VX_BENCH_ROUNDS:-1}
BUILD=${VX_BENCH_BUILD:-build/bench-http}

for tool in wrk nginx curl; do
  command -v "$tool" >/dev/null 2>&1 || [ -x "/usr/sbin/$tool" ] || { echo "missing $tool (scripts/setup installs it)"; exit 1; }
done
NGINX=$(command -v nginx || echo /usr/sbin/nginx)

cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVX_BUILD_TESTS=OFF >/dev/null
cmake --build "$BUILD" --target voxenta-restd -- -j"$(nproc)" >/dev/null
RESTD="$ROOT/$BUILD/voxenta-restd"

WORK=$(mktemp -d /tmp/vx-http-bench.XXXXXX)
RESTD_PID=""
NGINX_CONF="$WORK/nginx.conf"
cleanup() {
  [ -n "$RESTD_PID" ] && kill "$RESTD_PID" 2>/dev/null && wait "$RESTD_PID" 2>/dev/null || true
  [ -f "$WORK/nginx.pid" ] && "$NGINX" -c "$NGINX_CONF" -p "$WORK" -s stop 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'; }

# wrk output -> "rps p99_ms"
run_wrk() { # url connections [cookie]
  local out
  if [ -n "${3:-}" ]; then
    out=$(wrk -t2 -c"$2" -d"${SECONDS_EACH}s" --latency -H "Cookie: $3" "$1")
  else
    out=$(wrk -t2 -c"$2" -d"${SECONDS_EACH}s" --latency "$1")
  fi
  local errors
  errors=$(grep -E 'Non-2xx|Socket errors' <<<"$out" || true)
  [ -n "$errors" ] && echo "  wrk reported: $errors" >&2
  local rps p99
  rps=$(awk '/^Requests\/sec:/ {print $2}' <<<"$out")
  p99=$(awk '$1=="99%" {v=$2; if (v ~ /us$/) {sub(/us$/,"",v); v=v/1000} else if (v ~ /ms$/) {sub(/ms$/,"",v)} else if (v ~ /s$/) {sub(/s$/,"",v); v=v*1000}; printf "%.2f", v}' <<<"$out")
  echo "$rps $p99"
}

# ---- nginx with the same answer -----------------------------------------------------------------
NGINX_PORT=$(free_port)
BODY='GOOD! Emenu json will be found here!'
mkdir -p "$WORK/nginx-tmp"
cat > "$NGINX_CONF" <<CONF
worker_processes auto;
pid $WORK/nginx.pid;
error_log $WORK/nginx-error.log;
events { worker_connections 1024; }
http {
  access_log off;
  keepalive_requests 1000000;
  client_body_temp_path $WORK/nginx-tmp; proxy_temp_path $WORK/nginx-tmp;
  fastcgi_temp_path $WORK/nginx-tmp; uwsgi_temp_path $WORK/nginx-tmp; scgi_temp_path $WORK/nginx-tmp;
  server {
    listen 127.0.0.1:$NGINX_PORT;
    location = /emenu { default_type text/plain; return 200 "$BODY"; }
  }
}
CONF
"$NGINX" -c "$NGINX_CONF" -p "$WORK" -e "$WORK/nginx-error.log"
sleep 0.5
[ "$(curl -s "http://127.0.0.1:$NGINX_PORT/emenu")" = "$BODY" ] || { echo "nginx did not answer"; exit 1; }

# ---- voxenta-restd at each log level, each figure beside a fresh nginx figure ------------------------------------------------------------
export HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config"
mkdir -p "$XDG_CONFIG_HOME/voxenta"
printf '%-10s %-8s %12s %10s %12s %10s %7s %s\n' "logLevel" "conns" "restd rps" "p99 ms" "nginx rps" "p99 ms" "ratio" "target"
status=0
for level in ${VX_BENCH_LEVELS:-default 2}; do
  if [ "$level" = default ]; then rm -f "$XDG_CONFIG_HOME/voxenta/morvane.conf"; target=0.5
  else printf '[General]\nlogLevel=%s\n' "$level" > "$XDG_CONFIG_HOME/voxenta/morvane.conf"; target=0.8; fi
  printf '[listener]\nport=0\n' > "$WORK/rest.ini"
  rm -f "$WORK/restd.log"*
  "$RESTD" --settings "$WORK/rest.ini" --log "$WORK/restd.log" > "$WORK/restd.out" 2>&1 &
  RESTD_PID=$!
  for _ in $(seq 100); do grep -q 'listening on port' "$WORK/restd.out" 2>/dev/null && break; sleep 0.1; done
  port=$(sed -nE 's/.*listening on port ([0-9]+).*/\1/p' "$WORK/restd.out")
  [ -n "$port" ] || { cat "$WORK/restd.out"; exit 1; }
  curl -s -c "$WORK/jar" -X DELETE -d '{"u":"kvtoper","p":"qzmtwr482!"}' "http://127.0.0.1:$port/login" >/dev/null
  session=$(awk '$6=="sessionid" {print $7}' "$WORK/jar")
  [ "$(curl -s -b "sessionid=$session" "http://127.0.0.1:$port/emenu")" = "$BODY" ] || { echo "restd did not answer"; exit 1; }
  for c in 16 64; do
    ratios=""
    for _ in $(seq "$ROUNDS"); do
      # nginx and restd back to back, so both meet the same machine load.
      read -r nrps np99 <<<"$(run_wrk "http://127.0.0.1:$NGINX_PORT/emenu" "$c")"
      read -r rps p99 <<<"$(run_wrk "http://127.0.0.1:$port/emenu" "$c" "sessionid=$session")"
      ratio=$(awk -v a="$rps" -v b="$nrps" 'BEGIN {printf "%.2f", a/b}')
      ratios="$ratios $ratio"
      printf '%-10s %-8s %12s %10s %12s %10s %7s\n' "$level" "$c" "$rps" "$p99" "$nrps" "$np99" "$ratio"
    done
    median=$(tr ' ' '\n' <<<"$ratios" | grep . | sort -g | awk '{v[NR]=$1} END {printf "%.2f", (NR % 2) ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2}')
    met=$(awk -v r="$median" -v t="$target" 'BEGIN {print (r >= t) ? "met" : "MISSED"}')
    [ "$met" = met ] || status=1
    printf '%-10s %-8s %12s %10s %12s %10s %7s %s\n' "$level" "$c" "" "" "" "median" "$median" ">=$target $met"
  done
  echo "  log file: $(cat "$WORK/restd.log"* | wc -l) lines (with rotated backups)"
  kill "$RESTD_PID"; wait "$RESTD_PID" 2>/dev/null || true; RESTD_PID=""
done
exit $status
