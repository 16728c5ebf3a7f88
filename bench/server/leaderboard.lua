-- wrk script: weekly leaderboard reads for random seeded players.
local ids = {}

function init(args)
  for line in io.lines(args[1]) do
    ids[#ids + 1] = line:match("(%d+) ")
  end
  math.randomseed(os.time() + tonumber(tostring({}):sub(8), 16))
end

function request()
  return wrk.format("GET", "/userleaderboard/15/" .. ids[math.random(#ids)])
end
