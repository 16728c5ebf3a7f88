-- Shared by the wrk scripts: each thread counts its answers (or, in a script that does not look
-- at answers, its requests: handing every answer to the script costs wrk more than reading it)
-- over its own time, from its first request to its last count. wrk starts its threads one after another, each once it has read
-- the tokens file, and divides all answers by the time since the last one started, which
-- overstates the rate when the file is long (7,300 a second reported for 5,000 sent at a
-- million players); the sum of the threads' own rates does not.
local ffi = require("ffi")
ffi.cdef [[
  typedef struct { long tv_sec; long tv_nsec; } window_timespec;
  int clock_gettime(int clock, window_timespec* now);
]]
local now = ffi.new("window_timespec")

window = {}

function window.now_ms()
  ffi.C.clock_gettime(1, now) -- CLOCK_MONOTONIC
  return tonumber(now.tv_sec) * 1000 + tonumber(now.tv_nsec) / 1e6
end

-- Read by done() through thread:get, so global in each thread's state.
first_ms = 0
last_ms = 0
answered = 0
window.counts_answers = false

function window.sent()
  local now = window.now_ms()
  if first_ms == 0 then first_ms = now end
  if not window.counts_answers then
    answered = answered + 1
    last_ms = now
  end
end

function window.answered()
  answered = answered + 1
  last_ms = window.now_ms()
end

-- wrk's threads, numbered from 1 in each thread's own state (`thread_number`), for scripts that
-- split the seeded players among them; `window.threads` is what done() reports on.
window.threads = {}
function setup(thread)
  window.threads[#window.threads + 1] = thread
  thread:set("thread_number", #window.threads)
end

-- This thread's share of the players in the tokens file (lines "ID TOKEN"), split among `count`
-- threads: { id, token } in the file's order.
function window.players_of_thread(path, count)
  local mine, index = {}, 0
  for line in io.lines(path) do
    local id, token = line:match("(%d+) (%x+)")
    if index % count == thread_number - 1 then mine[#mine + 1] = { id = id, token = token } end
    index = index + 1
  end
  return mine
end

function window.report(threads)
  local rate, all = 0, 0
  for _, thread in ipairs(threads) do
    local span = thread:get("last_ms") - thread:get("first_ms")
    if span > 0 then rate = rate + thread:get("answered") * 1000 / span end
    all = all + thread:get("answered")
  end
  io.write(string.format("Answers/sec: %.2f (%d counted, each thread over its own time)\n", rate, all))
end
