// The text-level JSON of every wire record, compiled once here for the game and the server.
#include "engine/JsonRecord.h"
#include "records/DashboardHeader.h"
#include "records/FeedbackHeader.h"
#include "records/Gift.h"
#include "records/OtherPlayerHeader.h"
#include "records/ReceivedGiftsHeader.h"
#include "records/TournamentHistory.h"
#include "records/TournamentRanking.h"
#include "records/TournamentRound.h"
#include "records/TournamentSeedAnswer.h"
#include "records/UserRegistrationHeader.h"
#include "records/UserSession.h"

// Applies ENGINE_JSON_RECORD to each listed record type, envelopes and the row types nested in
// them alike: DashboardHeader holds DashboardPayload rows, for example, and both have a line.
ENGINE_JSON_RECORD(online::DashboardHeader);
ENGINE_JSON_RECORD(online::DashboardPayload);
ENGINE_JSON_RECORD(online::FeedbackHeader);
ENGINE_JSON_RECORD(online::FeedbackPayload);
ENGINE_JSON_RECORD(online::Gift);
ENGINE_JSON_RECORD(online::GiftsPayload);
ENGINE_JSON_RECORD(online::OtherPlayerHeader);
ENGINE_JSON_RECORD(online::ReceivedGiftsHeader);
// This type's header is not included directly above, so its declaration arrives through another
// record's header. RewardTaskFields needs no line for this record, because RegisterUserPayload
// joins the base's fields into its own Fields().
ENGINE_JSON_RECORD(online::RegisterUserPayload);
ENGINE_JSON_RECORD(online::TournamentHistory);
// The row type and the ranking that holds it both come from TournamentRanking.h.
ENGINE_JSON_RECORD(online::TournamentRankRow);
ENGINE_JSON_RECORD(online::TournamentRanking);
ENGINE_JSON_RECORD(online::TournamentAction);
ENGINE_JSON_RECORD(online::TournamentRoundAnswer);
ENGINE_JSON_RECORD(online::TournamentRoundRequest);
ENGINE_JSON_RECORD(online::TournamentSeedAnswer);
ENGINE_JSON_RECORD(online::TournamentSeedRequest);
ENGINE_JSON_RECORD(online::UserRegistrationHeader);
ENGINE_JSON_RECORD(online::UserSession);
