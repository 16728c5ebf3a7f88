-- wrk script: weekly leaderboard reads for random seeded players. Script arguments: the tokens
-- file and an optional pause in milliseconds between a connection's requests.
dofile(debug.getinfo(1, "S").source:sub(2):match("^(.-)[^/]*$") .. "window.lua")
local ids = {}

local threads = window.threads

local pause = 0
function init(args)
  pause = tonumber(args[2] or "0")
  for line in io.lines(args[1]) do
    ids[#ids + 1] = line:match("(%d+) ")
  end
  math.randomseed(os.time() + tonumber(tostring({}):sub(8), 16))
end

function request()
  window.sent()
  return wrk.format("GET", "/userleaderboard/15/" .. ids[math.random(#ids)])
end

function delay()
  return pause
end

function done()
  window.report(threads)
end
