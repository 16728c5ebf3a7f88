#!/usr/bin/env bash
# Load benchmark of pelmora-server with wrk on loopback: seeds a store with players, then
# measures syncs per second and leaderboard reads per second with their p99 latency, on
# SQLite and (when the cluster script finds PostgreSQL) on PostgreSQL.
#   bench/server/load.sh [BUILD-DIR] [PLAYERS] [SECONDS] [CONNECTIONS]
# BUILD-DIR defaults to build/release; build the targets pelmora-server and server_bench_seed.
# STORES="sqlite postgresql" names the stores to measure.
# SERVER_CPUS=0,1 pins the server to those cores (taskset), to stand in for a smaller machine;
# wrk then runs on CLIENT_CPUS (default: the next four cores), so it takes none of the server's.
set -euo pipefail
cd "$(dirname "$0")/../.."

build=${1:-build/release}
players=${2:-100000}
seconds=${3:-10}
connections=${4:-64}
bin=$build/bin
here=bench/server
work=$(mktemp -d "${TMPDIR:-/tmp}/pelmora-load.XXXXXX")
server_pid=""
pin=()
client_pin=()
if [ -n "${SERVER_CPUS:-}" ]; then
  pin=(taskset -c "$SERVER_CPUS")
  client_pin=(taskset -c "${CLIENT_CPUS:-2-5}")
fi

cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null || true
  scripts/pg-test-cluster stop "$work/pg.state" || true
  rm -rf "$work"
}
trap cleanup EXIT

free_port() {
  python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1]); s.close()'
}

run_store() {
  local name=$1 url=$2
  echo "== $name: seeding $players players"
  "$bin/server_bench_seed" "$url" "$players" "$work/tokens-$name.txt"
  echo "== $name: server on cores ${SERVER_CPUS:-all}"
  local port
  port=$(free_port)
  "${pin[@]}" "$bin/pelmora-server" --listen 127.0.0.1 --port "$port" --database "$url" --data-dir "$work" \
    --threads $((connections + 16)) --db-connections 16 >"$work/server-$name.log" 2>&1 &
  server_pid=$!
  for _ in $(seq 100); do curl -fs "http://127.0.0.1:$port/health" >/dev/null 2>&1 && break; sleep 0.1; done
  echo "== $name: syncs"
  "${client_pin[@]}" wrk -t4 -c"$connections" -d"${seconds}s" --latency -s "$here/sync.lua" "http://127.0.0.1:$port" \
    -- "$work/tokens-$name.txt" 4 | grep -E "Requests/sec|99%|Non-2xx|Socket errors"
  echo "== $name: leaderboard reads"
  "${client_pin[@]}" wrk -t4 -c"$connections" -d"${seconds}s" --latency -s "$here/leaderboard.lua" "http://127.0.0.1:$port" \
    -- "$work/tokens-$name.txt" | grep -E "Requests/sec|99%|Non-2xx|Socket errors"
  kill "$server_pid"
  wait "$server_pid" 2>/dev/null || true
  server_pid=""
}

stores=${STORES:-sqlite postgresql}
[[ " $stores " == *" sqlite "* ]] && run_store sqlite "sqlite:$work/load.db"
[[ " $stores " == *" postgresql "* ]] && scripts/pg-test-cluster start "$work/pg.state"
if [ -f "$work/pg.state" ]; then
  admin=$(sed -n 's/^url=//p' "$work/pg.state")
  psql_bin=${PELMORA_PG_BIN:-/usr/lib/postgresql/15/bin}
  psql "$admin" -qc "CREATE DATABASE pelmora_load" 2>/dev/null || "$psql_bin/psql" "$admin" -qc "CREATE DATABASE pelmora_load"
  run_store postgresql "${admin%/*}/pelmora_load"
fi
