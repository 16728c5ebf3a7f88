#!/usr/bin/env bash
# Load benchmark of pelmora-server with wrk on loopback: seeds a store with players, then
# measures syncs per second and leaderboard reads per second with their p99 latency, on
# SQLite and (when the cluster script finds PostgreSQL) on PostgreSQL, and on SQLite the same
# against an anchor server (AnchorServer.cpp) in the same run, printed as ratios: the two are
# measured by turns, twice each, so that a shared machine's drift weighs on both alike.
#   bench/server/load.sh [BUILD-DIR] [PLAYERS] [SECONDS] [CONNECTIONS]
# BUILD-DIR defaults to build/release; build the targets pelmora-server, server_bench_seed and
# server_bench_anchor. STORES="sqlite postgresql" names the stores to measure. Syncs are
# measured as fast as the server answers (every connection always waiting), at a steady
# STEADY_RATE syncs/s (default 5000) sent on a fixed schedule, where the latency shows the
# server's own delays rather than the queue, and as fast as answered without and then while
# SLOW_CLIENTS (default 200) connections from another loopback address send their heads a line
# every 4 s, by turns, twice each. Every sync carries a sequence
# number above any sent before, and a run fails when the server ignored more than 0.1% of them.
# SERVER_CPUS=2,3 pins the server to those cores (taskset), to stand in for a smaller machine
# (core 0 takes much of the machine's interrupt work, so it is best left out); wrk then runs on
# CLIENT_CPUS (default 4-7), so it takes none of the server's, and PostgreSQL on PG_CPUS
# (default 8,9), as a database machine of its own would be. SERVER2_CPUS=10,11 adds a run of
# two servers on the one PostgreSQL database, the second on those cores. The
# PostgreSQL cluster syncs its log to the disk on every commit, as a real one does, and holds
# the whole table in its buffers, as one tuned for the server would; PG_TUNING adds options
# (e.g. "-c max_wal_size=4GB -c wal_compression=on").
# MODES="syncs rounds" names what is measured: the syncs and leaderboard reads above, and machine
# tournament rounds (rounds.lua: each seeded player plays a start and then its action with the
# start's round id), as fast as answered against the anchor's same pair by turns, and at a steady
# ROUND_RATE rounds/s (default 2000, two requests each) for the latency. SERVER_ARGS adds options
# to every pelmora-server started (e.g. "--workers 8").
set -euo pipefail
cd "$(dirname "$0")/../.."

build=${1:-build/release}
players=${2:-100000}
seconds=${3:-10}
connections=${4:-64}
STEADY_RATE=${STEADY_RATE:-5000}
ROUND_RATE=${ROUND_RATE:-2000}
MODES=${MODES:-syncs rounds}
SLOW_CLIENTS=${SLOW_CLIENTS:-200}
tokens=""
bin=$build/bin
here=bench/server
work=$(mktemp -d "${TMPDIR:-/tmp}/pelmora-load.XXXXXX")
server_pid=""
anchor_pid=""
anchor_port=""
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
  [ -n "$anchor_pid" ] && kill "$anchor_pid" 2>/dev/null && wait "$anchor_pid" 2>/dev/null || true
  scripts/pg-test-cluster stop "$work/pg.state" || true
  rm -rf "$work"
}
trap cleanup EXIT

free_port() {
  python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1]); s.close()'
}

# measure PORT SECONDS SCRIPT ARGS...: one wrk run; prints the rate, the latency percentiles and
# the syncs the server ignored, and fails when more than 0.1% were.
measure() {
  local port=$1 duration=$2 script=$3
  shift 3
  local args=("$@")
  [ "$script" = sync.lua ] && args+=("$(($(date +%s%N) / 1000))" "${SYNC_DEVICE:-seed}")
  "${client_pin[@]}" wrk -t4 -c"$connections" -d"${duration}s" --latency -s "$here/$script" \
    "http://127.0.0.1:$port" -- "${args[@]}" >"$work/wrk-$port.out"
  grep -E "Answers/sec|^ +(50|90|99)%|Non-2xx|Socket errors|Ignored syncs|Rounds played" "$work/wrk-$port.out"
  rate "$work/wrk-$port.out" >"$work/last.rate"
  local ignored
  ignored=$(sed -n 's/^Ignored syncs: .*(\(.*\)%)$/\1/p' "$work/wrk-$port.out")
  if [ -n "$ignored" ] && awk -v p="$ignored" 'BEGIN { exit !(p > 0.1) }'; then
    echo "FAIL: ${ignored}% of the syncs were ignored (at most 0.1% may be)" >&2
    exit 1
  fi
}

rate() { awk '/Answers\/sec/ { print $2 }' "$1"; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }

wait_health() {
  for _ in $(seq 300); do curl -fs "http://127.0.0.1:$1/health" >/dev/null 2>&1 && return; sleep 0.1; done
  echo "the server on port $1 did not start" >&2
  exit 1
}

resident_mb() { awk '/VmRSS/ { printf "%d", $2 / 1024 }' "/proc/$1/status"; }

# start_server URL PORT CPUS LOG: pelmora-server in the background; its pid in server_pid.
start_server() {
  local cpus=()
  [ -n "$3" ] && cpus=(taskset -c "$3")
  "${cpus[@]}" "$bin/pelmora-server" --listen 127.0.0.1 --port "$2" --database "$1" --data-dir "$work" \
    --db-connections 16 ${SERVER_ARGS:-} >"$4" 2>&1 &
  server_pid=$!
  wait_health "$2"
}

stop_server() {
  kill "$1"
  wait "$1" 2>/dev/null || true
}

# The anchor: the same kind of work on the same stack, less of it (bench/server/AnchorServer.cpp),
# on the same cores as the server, beside it; each is idle while the other is measured.
start_anchor() {
  local leaderboard_bytes=$1
  anchor_port=$(free_port)
  "${pin[@]}" "$bin/server_bench_anchor" "$anchor_port" "$work/anchor.db" "$players" $((connections + 16)) \
    "$leaderboard_bytes" >"$work/anchor.log" 2>&1 &
  anchor_pid=$!
  wait_health "$anchor_port"
  measure "$anchor_port" 2 sync.lua "$tokens" 4 0 >/dev/null  # warm-up
}

# alternate NAME PORT LABEL ANCHOR-LABEL SCRIPT ARGS...: the server's and (beside it) the anchor's
# figures with the same script, measured by turns, twice each, so that the machine's drift over
# a run (it is shared) weighs on both alike; our_rate and anchor_rate are the sums of each one's
# two rates.
alternate() {
  local name=$1 port=$2 label=$3 anchor_label=$4
  shift 4
  our_rate=0
  anchor_rate=0
  for turn in 1 2; do
    echo "== $name: $label (turn $turn)"
    measure "$port" "$seconds" "$@"
    our_rate=$(awk -v a="$our_rate" -v b="$(cat "$work/last.rate")" 'BEGIN { print a + b }')
    [ -n "$anchor_pid" ] || continue
    echo "== anchor: $anchor_label (turn $turn)"
    measure "$anchor_port" "$seconds" "$@"
    anchor_rate=$(awk -v a="$anchor_rate" -v b="$(cat "$work/last.rate")" 'BEGIN { print a + b }')
  done
}

# slow_turns NAME PORT: syncs without and then with SLOW_CLIENTS slow clients holding connections,
# by turns, twice each; slow_ratio is the sum of the rates with them over the sum without.
slow_turns() {
  local name=$1 port=$2 without=0 with=0 slow_pid
  for turn in 1 2; do
    echo "== $name: syncs, as fast as they are answered, without slow clients (turn $turn)"
    measure "$port" "$seconds" sync.lua "$tokens" 4 0
    without=$(awk -v a="$without" -v b="$(cat "$work/last.rate")" 'BEGIN { print a + b }')
    echo "== $name: syncs, as fast as they are answered, while $SLOW_CLIENTS slow clients hold connections (turn $turn)"
    "${client_pin[@]}" python3 "$here/slow_clients.py" "$port" "$SLOW_CLIENTS" $((seconds + 4)) &
    slow_pid=$!
    sleep 2
    measure "$port" "$seconds" sync.lua "$tokens" 4 0
    with=$(awk -v a="$with" -v b="$(cat "$work/last.rate")" 'BEGIN { print a + b }')
    wait "$slow_pid" || true
  done
  slow_ratio=$(ratio "$with" "$without")
}

run_store() {
  local name=$1 url=$2
  echo "== $name: seeding $players players"
  "$bin/server_bench_seed" "$url" "$players" "$work/tokens-$name.txt"
  # The seeded pages reach the disk before the clock starts, rather than in the middle of a run.
  sync
  [[ $url == postgresql://* ]] && psql "$url" -qc CHECKPOINT
  tokens=$work/tokens-$name.txt
  echo "== $name: server on cores ${SERVER_CPUS:-all}"
  local port
  port=$(free_port)
  start_server "$url" "$port" "${SERVER_CPUS:-}" "$work/server-$name.log"
  local leaderboard_bytes
  leaderboard_bytes=$(curl -fs "http://127.0.0.1:$port/userleaderboard/15/$(head -c 20 "$tokens" | cut -d' ' -f1)" | wc -c)
  anchor_pid=""
  [ "$name" = sqlite ] && start_anchor "$leaderboard_bytes"
  measure "$port" 2 sync.lua "$tokens" 4 0 >/dev/null  # warm-up
  local sync_rate="" sync_ratio="" read_ratio="" round_ratio=""
  if [[ " $MODES " == *" rounds "* ]]; then
    alternate "$name" "$port" "machine rounds (start, act), as fast as they are answered" \
      "a row inserted, then updated by id, as fast as answered" rounds.lua "$tokens" 4 0
    [ -n "$anchor_pid" ] && round_ratio=$(ratio "$our_rate" "$anchor_rate")
    echo "== $name: machine rounds at a steady $ROUND_RATE a second ($((2 * ROUND_RATE)) requests)"
    measure "$port" "$seconds" rounds.lua "$tokens" 4 "$ROUND_RATE"
  fi
  if [[ " $MODES " == *" syncs "* ]]; then
    alternate "$name" "$port" "syncs, as fast as they are answered" "syncs, as fast as they are answered" \
      sync.lua "$tokens" 4 0
    sync_rate=$(awk -v r="$our_rate" 'BEGIN { print r / 2 }')
    [ -n "$anchor_pid" ] && sync_ratio=$(ratio "$our_rate" "$anchor_rate")
    echo "== $name: syncs at a steady $STEADY_RATE a second"
    measure "$port" "$seconds" sync.lua "$tokens" 4 "$STEADY_RATE"
    alternate "$name" "$port" "leaderboard reads ($leaderboard_bytes bytes), as fast as they are answered" \
      "a fixed leaderboard-sized body, as fast as it is answered" leaderboard.lua "$tokens"
    [ -n "$anchor_pid" ] && read_ratio=$(ratio "$our_rate" "$anchor_rate")
  fi
  if [ -n "$anchor_pid" ]; then
    stop_server "$anchor_pid"
    anchor_pid=""
  fi
  [[ " $MODES " == *" syncs "* ]] && slow_turns "$name" "$port"
  echo "== $name: server memory after the runs: $(resident_mb "$server_pid") MB"
  stop_server "$server_pid"
  server_pid=""
  [[ " $MODES " == *" syncs "* ]] && echo "== $name: with slow clients / without: $slow_ratio"
  if [ -n "$sync_ratio" ]; then
    echo "== ratios to the anchor at $players players: syncs $sync_ratio, leaderboard reads $read_ratio"
  fi
  if [ -n "$round_ratio" ]; then
    echo "== ratio to the anchor at $players players: machine rounds (requests per second) $round_ratio"
  fi
  if [ -n "${SERVER2_CPUS:-}" ] && [ -n "$sync_rate" ] && [[ $url == postgresql://* ]]; then run_two_servers "$url" "$sync_rate"; fi
}

# Two servers on one database, each on its own cores, each driven by half the connections.
run_two_servers() {
  local url=$1 one_rate=$2 port1 port2 pid1 pid2
  port1=$(free_port)
  start_server "$url" "$port1" "${SERVER_CPUS:-}" "$work/server-a.log"
  pid1=$server_pid
  port2=$(free_port)
  start_server "$url" "$port2" "$SERVER2_CPUS" "$work/server-b.log"
  pid2=$server_pid
  echo "== two servers on one PostgreSQL (cores ${SERVER_CPUS:-all} and $SERVER2_CPUS): syncs"
  local half=$((connections / 2)) saved=$connections
  connections=$half
  measure "$port1" "$seconds" sync.lua "$tokens" 4 0 >"$work/two-a.txt" &
  local wrk1=$!
  # The second server's clients are the players' second devices, so neither hides the other's syncs.
  SYNC_DEVICE=second measure "$port2" "$seconds" sync.lua "$tokens" 4 0 >"$work/two-b.txt"
  wait "$wrk1"
  connections=$saved
  local a b
  a=$(rate "$work/two-a.txt")
  b=$(rate "$work/two-b.txt")
  echo "   $a + $b answers/sec; two servers / one: $(ratio "$(awk -v a="$a" -v b="$b" 'BEGIN { print a + b }')" "$one_rate")"
  stop_server "$pid1"
  stop_server "$pid2"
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
