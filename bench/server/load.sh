#!/usr/bin/env bash
# Load benchmark of pelmora-server with wrk on loopback: seeds a store with players, then
# measures syncs per second and leaderboard reads per second with their p99 latency, on
# SQLite and (when the cluster script finds PostgreSQL) on PostgreSQL.
#   bench/server/load.sh [BUILD-DIR] [PLAYERS] [SECONDS] [CONNECTIONS]
# BUILD-DIR defaults to build/release; build the targets pelmora-server and server_bench_seed.
# STORES="sqlite postgresql" names the stores to measure. Syncs are measured twice: as fast as
# the server answers (every connection always waiting), and at a steady rate below that, each
# connection pausing SYNC_PAUSE_MS (default 7) between requests: about 5,000 syncs/s with 64
# connections, where the latency shows the server's own delays rather than the queue.
# SERVER_CPUS=2,3 pins the server to those cores (taskset), to stand in for a smaller machine
# (core 0 takes much of the machine's interrupt work, so it is best left out); wrk then runs on
# CLIENT_CPUS (default 4-7), so it takes none of the server's, and PostgreSQL on PG_CPUS
# (default 8,9), as a database machine of its own would be. The
# PostgreSQL cluster syncs its log to the disk on every commit, as a real one does, and holds
# the whole table in its buffers, as one tuned for the server would; PG_TUNING adds options
# (e.g. "-c max_wal_size=4GB -c wal_compression=on").
set -euo pipefail
cd "$(dirname "$0")/../.."

build=${1:-build/release}
players=${2:-100000}
seconds=${3:-10}
connections=${4:-64}
SYNC_PAUSE_MS=${SYNC_PAUSE_MS:-7}
bin=$build/bin
here=bench/server
work=$(mktemp -d "${TMPDIR:-/tmp}/pelmora-load.XXXXXX")
server_pid=""
pin=()
client_pin=()
pg_pin=()
if [ -n "${SERVER_CPUS:-}" ]; then
  pin=(taskset -c "$SERVER_CPUS")
  client_pin=(taskset -c "${CLIENT_CPUS:-4-7}")
  pg_pin=(taskset -c "${PG_CPUS:-8,9}")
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

# measure PORT SECONDS SCRIPT ARGS...: one wrk run; prints the rate and the latency percentiles.
measure() {
  local port=$1 duration=$2 script=$3
  shift 3
  "${client_pin[@]}" wrk -t4 -c"$connections" -d"${duration}s" --latency -s "$here/$script" \
    "http://127.0.0.1:$port" -- "$@" | grep -E "Requests/sec|^ +(50|90|99)%|Non-2xx|Socket errors"
}

run_store() {
  local name=$1 url=$2
  echo "== $name: seeding $players players"
  "$bin/server_bench_seed" "$url" "$players" "$work/tokens-$name.txt"
  # The seeded pages reach the disk before the clock starts, rather than in the middle of a run.
  sync
  [[ $url == postgresql://* ]] && psql "$url" -qc CHECKPOINT
  echo "== $name: server on cores ${SERVER_CPUS:-all}"
  local port
  port=$(free_port)
  "${pin[@]}" "$bin/pelmora-server" --listen 127.0.0.1 --port "$port" --database "$url" --data-dir "$work" \
    --threads $((connections + 16)) --db-connections 16 >"$work/server-$name.log" 2>&1 &
  server_pid=$!
  for _ in $(seq 100); do curl -fs "http://127.0.0.1:$port/health" >/dev/null 2>&1 && break; sleep 0.1; done
  local tokens=$work/tokens-$name.txt
  measure "$port" 2 sync.lua "$tokens" 4 >/dev/null  # warm-up
  echo "== $name: syncs, as fast as they are answered"
  measure "$port" "$seconds" sync.lua "$tokens" 4
  echo "== $name: syncs at a steady rate (each connection pauses ${SYNC_PAUSE_MS}ms between requests)"
  measure "$port" "$seconds" sync.lua "$tokens" 4 "$SYNC_PAUSE_MS"
  echo "== $name: leaderboard reads, as fast as they are answered"
  measure "$port" "$seconds" leaderboard.lua "$tokens"
  kill "$server_pid"
  wait "$server_pid" 2>/dev/null || true
  server_pid=""
}

stores=${STORES:-sqlite postgresql}
[[ " $stores " == *" sqlite "* ]] && run_store sqlite "sqlite:$work/load.db"
[[ " $stores " == *" postgresql "* ]] &&
  PELMORA_PG_OPTIONS="-c fsync=on -c synchronous_commit=on -c shared_buffers=1GB ${PG_TUNING:-}" \
    "${pg_pin[@]}" scripts/pg-test-cluster start "$work/pg.state"
if [ -f "$work/pg.state" ]; then
  admin=$(sed -n 's/^url=//p' "$work/pg.state")
  psql_bin=${PELMORA_PG_BIN:-/usr/lib/postgresql/15/bin}
  psql "$admin" -qc "CREATE DATABASE pelmora_load" 2>/dev/null || "$psql_bin/psql" "$admin" -qc "CREATE DATABASE pelmora_load"
  run_store postgresql "${admin%/*}/pelmora_load"
fi
