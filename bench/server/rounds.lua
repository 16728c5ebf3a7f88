-- wrk script: machine tournament rounds of the seeded players, each a start (POST
-- /tournament/rounds) and then its action (POST /tournament/rounds/{id}/act) with the id from the
-- start's answer, as a player's game plays them. Script arguments: the tokens file, the number of
-- threads, and a rate in rounds per second for the whole run or 0 for as fast as answered. The
-- players are split among the threads; a player is taken again only after the action of its last
-- round was answered, so none of its requests is ever refused for an open round. wrk does not say
-- which connection an answer came on, so answers are told apart by their client seed, which the
-- seeding made "bench-ID" for every player (the X-Bench-Player header gives the anchor the same).
dofile(debug.getinfo(1, "S").source:sub(2):match("^(.-)[^/]*$") .. "window.lua")
window.counts_answers = true

local threads = window.threads

local players = {}   -- by id: { id, token }
local free = {}      -- players with no round in flight, first in first out
local free_first, free_last = 1, 0
local acts = {}      -- started rounds waiting for their action: { player, round id }
local acts_first, acts_last = 1, 0
local interval = 0   -- milliseconds between this thread's rounds; 0 for as fast as answered
local next_slot = 0

local function push_free(p)
  free_last = free_last + 1
  free[free_last] = p
end

function init(args)
  local count = tonumber(args[2] or "1")
  local rate = tonumber(args[3] or "0")
  if rate > 0 then interval = 1000 * count / rate end
  local mine = window.players_of_thread(args[1], count)
  math.randomseed(os.time() + thread_number * 7919)
  for i = #mine, 2, -1 do
    local j = math.random(i)
    mine[i], mine[j] = mine[j], mine[i]
  end
  for _, p in ipairs(mine) do
    players[p.id] = p
    push_free(p)
  end
end

local start_body = '{"game":"jacks","stake":100,"multiplier":1}'
local act_body = '{"hold":[0,1]}'

local function headers(p)
  return {
    ["Authorization"] = "Bearer " .. p.token,
    ["X-Bench-Player"] = p.id,
    ["Content-Type"] = "application/json",
  }
end

-- An action when a start was answered, else a new round of the next free player. With no
-- player free (more connections than players) the request is a health check, not counted.
function request()
  window.sent()
  if acts_first <= acts_last then
    local act = acts[acts_first]
    acts[acts_first] = nil
    acts_first = acts_first + 1
    return wrk.format("POST", "/tournament/rounds/" .. act.round .. "/act", headers(act.player), act_body)
  end
  if free_first <= free_last then
    local p = free[free_first]
    free[free_first] = nil
    free_first = free_first + 1
    return wrk.format("POST", "/tournament/rounds", headers(p), start_body)
  end
  return wrk.format("GET", "/health")
end

-- With a rate, a round's start waits for its slot on a fixed schedule (a missed slot is not made
-- up later); its action goes at once, as a player's game sends it.
function delay()
  if interval == 0 or acts_first <= acts_last then return 0 end
  local now = window.now_ms()
  if next_slot < now then next_slot = now end
  local wait = next_slot - now
  next_slot = next_slot + interval
  return wait
end

failed = 0
left_open = 0
rounds = 0
function response(status, headers, body)
  window.answered()
  local seed = body:match('"clientSeed":"bench%-(%d+)"')
  local p = seed and players[seed]
  if not p then  -- a refusal (the player stays out of the run) or a health check
    -- A round an earlier run left in flight is still open: its player sits this run out.
    if status == 409 and body:find("still open", 1, true) then
      left_open = left_open + 1
    elseif status ~= 200 then
      failed = failed + 1
    end
    return
  end
  if status ~= 200 then
    failed = failed + 1
    push_free(p)
  elseif body:find('"state":"open"', 1, true) then
    acts_last = acts_last + 1
    acts[acts_last] = { player = p, round = body:match('"id":(%d+)') }
  else
    rounds = rounds + 1
    push_free(p)
  end
end

function done(summary, latency, requests)
  local all, bad, open = 0, 0, 0
  for _, thread in ipairs(threads) do
    all = all + thread:get("rounds")
    bad = bad + thread:get("failed")
    open = open + thread:get("left_open")
  end
  io.write(string.format("Rounds played: %d; failed answers: %d; players out with a round left open: %d\n",
    all, bad, open))
  window.report(threads)
end
