// The text-level JSON of every wire record, compiled once here for the game and the server.
#include "engine/JsonRecord.h"
#include "online/records/DashboardHeader.h"
#include "online/records/FeedbackHeader.h"
#include "online/records/Gift.h"
#include "online/records/OtherPlayerHeader.h"
#include "online/records/ReceivedGiftsHeader.h"
#include "online/records/TournamentRanking.h"
#include "online/records/TournamentRound.h"
#include "online/records/TournamentSeedAnswer.h"
#include "online/records/UserRegistrationHeader.h"
#include "online/records/UserSession.h"

// Each line here has the JSON text code for one record type compiled in this file, so the game and
// the server share a single definition instead of building it wherever a record is used. The keys
// themselves are not chosen here: a record such as UserSession lists them in its own Fields(), and
// a key is changed there. A new wire record needs its header included and a line of its own.
ENGINE_JSON_RECORD(online::DashboardHeader);
ENGINE_JSON_RECORD(online::DashboardPayload);
ENGINE_JSON_RECORD(online::FeedbackHeader);
ENGINE_JSON_RECORD(online::FeedbackPayload);
ENGINE_JSON_RECORD(online::Gift);
ENGINE_JSON_RECORD(online::GiftsPayload);
ENGINE_JSON_RECORD(online::OtherPlayerHeader);
ENGINE_JSON_RECORD(online::ReceivedGiftsHeader);
// No include above names this type's header, so it arrives through one of the other record
// headers.
ENGINE_JSON_RECORD(online::RegisterUserPayload);
ENGINE_JSON_RECORD(online::TournamentRankRow);
ENGINE_JSON_RECORD(online::TournamentRanking);
ENGINE_JSON_RECORD(online::TournamentAction);
ENGINE_JSON_RECORD(online::TournamentRoundAnswer);
ENGINE_JSON_RECORD(online::TournamentRoundRequest);
ENGINE_JSON_RECORD(online::TournamentSeedAnswer);
ENGINE_JSON_RECORD(online::TournamentSeedRequest);
ENGINE_JSON_RECORD(online::UserRegistrationHeader);
ENGINE_JSON_RECORD(online::UserSession);
