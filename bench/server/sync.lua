-- wrk script: syncs of random seeded players, as their devices send them. The players are split
-- among the wrk threads (script arguments: the tokens file, the number of threads and an
-- optional pause in milliseconds between a connection's requests), so each player's device
-- ("seed", the one the seeding made) sends growing sequence numbers, as a game's does, and
-- every sync is stored. With a pause, the connections offer a steady rate below saturation.
local players = {}
local sequence = 0
local body = '{"username":"Bench","userstats":"{\\"RoundsPlayed\\":120}","email":"","balance":"%d",' ..
  '"appid":"15","level":"12","userid":"0","avatar_id":"1"}'

local threads = 0
function setup(thread)
  threads = threads + 1
  thread:set("thread_number", threads)
end

local pause = 0
function init(args)
  local count = tonumber(args[2] or "1")
  pause = tonumber(args[3] or "0")
  local index = 0
  for line in io.lines(args[1]) do
    local id, token = line:match("(%d+) (%x+)")
    if index % count == thread_number - 1 then players[#players + 1] = { id = id, token = token } end
    index = index + 1
  end
  math.randomseed(os.time() + thread_number * 7919)
  sequence = os.time() * 1000
end

function request()
  local p = players[math.random(#players)]
  sequence = sequence + 1
  return wrk.format("PATCH", "/usersession/" .. p.id, {
    ["Authorization"] = "Bearer " .. p.token,
    ["X-Device"] = "seed",
    ["X-Sync-Seq"] = tostring(sequence),
    ["Content-Type"] = "application/json",
  }, string.format(body, math.random(0, 10000000)))
end

function delay()
  return pause
end
