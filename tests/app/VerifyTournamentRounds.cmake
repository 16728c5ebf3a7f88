# pelmora-verify on tournament round records (TournamentRounds.jsonl: a Jacks or Better and a
# table round whose server seed is revealed, and one whose seed is still secret; the seed's
# SHA-256 and the round key were checked by hand with sha256sum and openssl): exit 0 with the
# waiting round listed, and exit 1 naming the round for each forgery. Run as
#   cmake -DVERIFY=<pelmora-verify> -DFIXTURE=<TournamentRounds.jsonl> -DWORK=<scratch folder> -P VerifyTournamentRounds.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(STRINGS "${FIXTURE}" lines)
list(GET lines 0 machine)
list(GET lines 1 table)

function(ExpectVerify file expected wanted)
  execute_process(COMMAND "${VERIFY}" "${file}" RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(FIND "${out}${err}" "${wanted}" at)
  if(NOT code EQUAL expected OR at EQUAL -1)
    message(FATAL_ERROR "pelmora-verify ${file} exited ${code} (wanted ${expected} and '${wanted}'): ${out}${err}")
  endif()
endfunction()

ExpectVerify("${FIXTURE}" 0 "2 rounds agree with the rules; 1 tournament round waits for its server seed to be revealed")
ExpectVerify("${FIXTURE}" 0 "line 3 (tournament round 9)")

# Each forgery: the round's line with `from` replaced by `to`, refused naming `named`.
set(number 0)
function(ExpectForgeryRefused line from to named)
  string(REPLACE "${from}" "${to}" forged "${line}")
  if(forged STREQUAL line)
    message(FATAL_ERROR "the forgery '${from}' changed nothing")
  endif()
  math(EXPR number "${number} + 1")
  set(number ${number} PARENT_SCOPE)
  file(WRITE "${WORK}/forged${number}.jsonl" "${forged}\n")
  ExpectVerify("${WORK}/forged${number}.jsonl" 1 "${named}")
endfunction()
ExpectForgeryRefused("${machine}" "\"serverSeed\":\"eb1e" "\"serverSeed\":\"eb1f"
                     "line 1 (tournament round 7): the server seed's SHA-256")
ExpectForgeryRefused("${machine}" "\"clientSeed\":\"fixture\"" "\"clientSeed\":\"fixturf\""
                     "line 1 (tournament round 7): the round's seed")
ExpectForgeryRefused("${machine}" "\"5D\",\"8H\"" "\"JS\",\"8H\"" "line 1 (tournament round 7): the draw")
ExpectForgeryRefused("${table}" "\"queensUp\":180" "\"queensUp\":900"
                     "line 1 (tournament round 8): the Ante and Play, Super Bonus, Queens Up credits")
file(REMOVE_RECURSE "${WORK}")
