// The JSON of the server's own replies and requests, compiled once here.
#include "server/Replies.h"

#include "engine/JsonRecord.h"

ENGINE_JSON_RECORD(server::Reply);
ENGINE_JSON_RECORD(server::GiftCreatedReply);
ENGINE_JSON_RECORD(server::LimitReply);
ENGINE_JSON_RECORD(server::RegistrationRequest);
