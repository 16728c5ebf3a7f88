// Addresses of the game server's routes under the configured base URL.
#include "online/WebUrls.h"

#include "engine/PercentEncode.h"

namespace online {

// Builds the game server's route addresses once from scheme, host and port, and encodes ids for
// use inside an address. The routes are finished strings, so Configure has to run before they are
// read, and changing Production alone later would not alter them.
void WebUrls::Configure(const std::string& host, int port, const std::string& probe, const std::string& scheme) {
  // Ends in a slash, so the route names below start without one.
  Production = scheme + "://" + host + ":" + std::to_string(port) + "/";
  usercreate = Production + "usercreate";
  urlFeedback = Production + "feedback";
  urlSendGift = Production + "creategift";
  urlDashboard = Production + "userleaderboard/15/";
  urlGetServerID = Production + "useremaillogin/15/";
  urlConsumeGift = Production + "giftpatch/";
  urlUpdateSession = Production + "usersession/";
  urlReceivedGifts = Production + "sendgift/15/";
  urlFeedbackChat = Production + "feedbackhistory/15/";
  urlSocialLeaderboard = Production + "socialleaderboard";
  urlGetTournmentLeaderboard = Production + "tournleaderboard/15/";
  urlGEtOtherplayerData = Production + "otherplayer/15/";
  urlCheckAppleId = Production + "useremaillogin/15/";
  urlTournamentSeed = Production + "tournament/seed";
  urlTournamentRanking = Production + "tournament/ranking";
  urlTournamentRounds = Production + "tournament/rounds";
  // Used exactly as given; it does not sit under Production.
  urlForPing = probe;
}

std::string WebUrls::PathSegment(const std::string& id) { return engine::PercentEncode(id); }

}  // namespace online
