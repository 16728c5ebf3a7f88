# Quitting the game at a machine or the table after a round: the next start opens the hub on the
# review of those rounds. Each way is played into a fresh data folder by one headless run, and a
# second run on that folder looks at the review. Run as
#   cmake -DPELMORA=<pelmora> -DWORK=<scratch folder> -P ReviewAfterQuitting.cmake
cmake_minimum_required(VERSION 3.25)

set(machine "tap VideoPoker\nwait 1\ntap JacksOrBetter\ntap 1000\nwait 0.6\n"
            "tap Deal\nwait 3.2\ntap Draw\nwait 0.2\ntap Draw Anyway\nwait 3.2\n")
set(table "tap Crazy4Poker\nwait 1\ntap Table0/PlayButton\nwait 1\ntap AnteBox\nwait 1\n"
          "tap Deal\nwait 3\ntap Fold\nwait 0.2\ntap Anyway\nwait 6\n")

function(RunScript name text)
  file(WRITE "${WORK}/${name}.txt" "${text}")
  execute_process(COMMAND "${PELMORA}" --headless --network-off --data-dir "${WORK}/data" --script "${WORK}/${name}.txt"
                  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_QUIET)
  if(NOT code EQUAL 0 OR out MATCHES "\"ok\":false")
    message(FATAL_ERROR "the headless run ${name} ended with ${code}: ${out}")
  endif()
  set(answers "${out}" PARENT_SCOPE)
endfunction()

foreach(place machine table)
  file(REMOVE_RECURSE "${WORK}")
  file(MAKE_DIRECTORY "${WORK}")
  string(REPLACE ";" "" steps "${${place}}")
  RunScript(play-${place} "seed 7\nwait 4\n${steps}quit\n")
  RunScript(restart-${place} "wait 4\ndump SessionReviewPanel\ndump SessionReviewPanel/Board/Value0\nquit\n")
  if(NOT answers MATCHES "\"name\":\"SessionReviewPanel\",\"active\":true")
    message(FATAL_ERROR "after quitting at the ${place} no review shows at the next start: ${answers}")
  endif()
  if(NOT answers MATCHES "\"name\":\"Value0\",\"active\":true,\"rect\":\\[[^]]*\\],\"text\":\"1\"")
    message(FATAL_ERROR "the review after quitting at the ${place} does not count its one round: ${answers}")
  endif()
  # A third start has nothing new to review.
  RunScript(again-${place} "wait 4\ndump SessionReviewPanel\nquit\n")
  if(NOT answers MATCHES "\"name\":\"SessionReviewPanel\",\"active\":false")
    message(FATAL_ERROR "the review of the ${place} shows again at a later start: ${answers}")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
