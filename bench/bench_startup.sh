#!/bin/sh
# Start-up to saved screenshot: voxenta against a minimal Qt widgets program, alternating runs in
# one X server of 1920x1080.  bench/bench_startup.sh <build dir> [runs]
# With VX_BENCH_HOME set, both run with that home: for a till selling from its own database,
#   <build dir>/bench/bench_selling --prepare-home DIR && VX_BENCH_HOME=DIR bench/bench_startup.sh <build dir>
set -eu
if [ -n "${VX_BENCH_HOME:-}" ]; then
  export HOME="$VX_BENCH_HOME" XDG_CONFIG_HOME="$VX_BENCH_HOME/.config"
fi
build=${1:?build directory}
runs=${2:-10}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
exec xvfb-run -a -s "-screen 0 1920x1080x24" sh -c '
build=$1; runs=$2; out=$3
now() { date +%s%N; }
total_vx=0; total_min=0
i=0
while [ $i -lt $runs ]; do
  t0=$(now); "$build/voxenta" --screenshot "$out/vx.png" >/dev/null 2>&1; t1=$(now)
  "$build/bench/bench_minimal_window" --screenshot "$out/min.png" >/dev/null 2>&1; t2=$(now)
  total_vx=$((total_vx + t1 - t0)); total_min=$((total_min + t2 - t1))
  i=$((i + 1))
done
vx=$((total_vx / runs / 1000000)); min=$((total_min / runs / 1000000))
echo "voxenta --screenshot:        ${vx} ms (mean of $runs)"
echo "minimal Qt window + PNG:     ${min} ms (mean of $runs)"
awk -v a=$vx -v b=$min "BEGIN { r = a / b; printf \"ratio %.2f (target <= 1.50) %s\n\", r, (r <= 1.5 ? \"OK\" : \"OVER\") }"
' sh "$build" "$runs" "$out"
