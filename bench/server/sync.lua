-- wrk script: syncs of random seeded players, each with a growing sequence number.
local players = {}
local sequence = 0
local body = '{"username":"Bench","userstats":"{\\"RoundsPlayed\\":120}","email":"","balance":"%d",' ..
  '"appid":"15","level":"12","userid":"0","avatar_id":"1"}'

function init(args)
  for line in io.lines(args[1]) do
    local id, token = line:match("(%d+) (%x+)")
    players[#players + 1] = { id = id, token = token }
  end
  math.randomseed(os.time() + tonumber(tostring({}):sub(8), 16))
  sequence = os.time() * 1000
end

function request()
  local p = players[math.random(#players)]
  sequence = sequence + 1
  return wrk.format("PATCH", "/usersession/" .. p.id, {
    ["Authorization"] = "Bearer " .. p.token,
    ["X-Device"] = "bench-" .. tostring(math.random(1, 1000000)),
    ["X-Sync-Seq"] = tostring(sequence),
    ["Content-Type"] = "application/json",
  }, string.format(body, math.random(0, 10000000)))
end
