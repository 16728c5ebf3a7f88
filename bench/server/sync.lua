-- wrk script: syncs of the seeded players in a shuffled round, as their devices send them. The players are split
-- among the wrk threads (script arguments: the tokens file, the number of threads, a rate in
-- syncs per second for the whole run or 0 for as fast as answered, the first sequence number
-- and the device id, default "seed", the one the seeding made), so each player's device sends
-- growing sequence numbers, as a game's does, and every sync is stored. With a rate, each
-- thread sends its share on a fixed schedule (a connection waits for the next free slot), so
-- the server is offered that rate as long as it keeps up. load.sh passes the wall clock in microseconds as the first number, which
-- no thread's count of syncs can overtake, so a later run never resends a stored number; the
-- syncs the server ignored anyway are counted and reported.
local players = {}
local sequence = 0
local body = '{"username":"Bench","userstats":"{\\"RoundsPlayed\\":120}","email":"","balance":"%d",' ..
  '"appid":"15","level":"12","userid":"0","avatar_id":"1"}'

dofile(debug.getinfo(1, "S").source:sub(2):match("^(.-)[^/]*$") .. "window.lua")
local now_ms = window.now_ms
window.counts_answers = true

local threads = window.threads

local interval = 0 -- milliseconds between this thread's syncs; 0 for as fast as answered
local next_slot = 0
local device = "seed"
function init(args)
  local count = tonumber(args[2] or "1")
  local rate = tonumber(args[3] or "0")
  if rate > 0 then interval = 1000 * count / rate end
  players = window.players_of_thread(args[1], count)
  device = args[5] or "seed"
  -- Another device's clients (the second server's, in load.sh) take the players in another
  -- order, so that a player's two devices do not sync in lock-step.
  local device_seed = 0
  for i = 1, #device do device_seed = (device_seed * 31 + device:byte(i)) % 1000003 end
  math.randomseed(os.time() + thread_number * 7919 + device_seed * 104729)
  -- A shuffled round: a player comes again only after all the thread's others, so two of its
  -- syncs are never in flight at once (they could be applied out of order and one ignored).
  for i = #players, 2, -1 do
    local j = math.random(i)
    players[i], players[j] = players[j], players[i]
  end
  sequence = tonumber(args[4] or "0")
end

local next_player = 0
function request()
  next_player = next_player % #players + 1
  local p = players[next_player]
  sequence = sequence + 1
  window.sent()
  return wrk.format("PATCH", "/usersession/" .. p.id, {
    ["Authorization"] = "Bearer " .. p.token,
    ["X-Device"] = device,
    ["X-Sync-Seq"] = string.format("%.0f", sequence),
    ["Content-Type"] = "application/json",
  }, string.format(body, math.random(0, 10000000)))
end

-- A slot missed while every connection waited is not made up for later, so a slow moment
-- does not turn into a burst.
function delay()
  if interval == 0 then return 0 end
  local now = now_ms()
  if next_slot < now then next_slot = now end
  local wait = next_slot - now
  next_slot = next_slot + interval
  return wait
end

ignored = 0
function response(status, headers, body)
  window.answered()
  if body:find('"ignored', 1, true) then ignored = ignored + 1 end
end

function done(summary, latency, requests)
  local all, skipped = 0, 0
  for _, thread in ipairs(threads) do
    all = all + thread:get("answered")
    skipped = skipped + thread:get("ignored")
  end
  io.write(string.format("Ignored syncs: %d of %d (%.3f%%)\n", skipped, all, all > 0 and 100 * skipped / all or 0))
  window.report(threads)
end
