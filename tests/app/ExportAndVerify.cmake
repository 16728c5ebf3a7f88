# The two round-history commands as a player runs them: pelmora plays a seeded headless round into
# a fresh data folder, `pelmora --export-history` writes it as a JSON line without a window, and
# pelmora-verify agrees with it (exit 0), refuses it with its win altered (exit 1) and a missing
# file (exit 2). Run as
#   cmake -DPELMORA=<pelmora> -DVERIFY=<pelmora-verify> -DWORK=<scratch folder> -P ExportAndVerify.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/play.txt" "seed 7\nwait 4\ntap VideoPoker\nwait 1\ntap JacksOrBetter\ntap 1000\nwait 0.6\n"
                              "tap Deal\nwait 3.2\ntap Draw\nwait 0.2\ntap Draw Anyway\nwait 3.2\nquit\n")
execute_process(COMMAND "${PELMORA}" --headless --network-off --data-dir "${WORK}/data" --script "${WORK}/play.txt"
                RESULT_VARIABLE played OUTPUT_QUIET ERROR_QUIET)
if(NOT played EQUAL 0)
  message(FATAL_ERROR "the headless round ended with ${played}")
endif()

execute_process(COMMAND "${PELMORA}" --export-history "${WORK}/rounds.jsonl" --data-dir "${WORK}/data"
                RESULT_VARIABLE exported)
file(STRINGS "${WORK}/rounds.jsonl" lines)
list(LENGTH lines count)
if(NOT exported EQUAL 0 OR NOT count EQUAL 1 OR NOT lines MATCHES "\"game\":\"jacks\".*\"seed\":\"[0-9a-f]+\",\"nonce\":0")
  message(FATAL_ERROR "the export (exit ${exported}) holds ${count} lines: ${lines}")
endif()

function(ExpectVerify file expected)
  execute_process(COMMAND "${VERIFY}" "${file}" RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL expected)
    message(FATAL_ERROR "pelmora-verify ${file} exited ${code}, not ${expected}: ${out}${err}")
  endif()
endfunction()
ExpectVerify("${WORK}/rounds.jsonl" 0)
string(REGEX REPLACE "\"win\":[0-9]+" "\"win\":999999" altered "${lines}")
file(WRITE "${WORK}/altered.jsonl" "${altered}\n")
ExpectVerify("${WORK}/altered.jsonl" 1)
ExpectVerify("${WORK}/missing.jsonl" 2)
file(REMOVE_RECURSE "${WORK}")
