// The game server's addresses: the base URL followed by each route's path, and the
// connectivity probe, which is not under the base URL. Configured once at start.
#pragma once

#include <string>

namespace online {

class WebUrls {
 public:
  WebUrls() = delete;

  static inline constexpr const char* kAppId = "15";

  static inline std::string Production;
  static inline std::string usercreate, urlFeedback, urlSendGift, urlDashboard, urlGetServerID, urlConsumeGift,
      urlUpdateSession, urlReceivedGifts, urlFeedbackChat, urlSocialLeaderboard, urlGetTournmentLeaderboard,
      urlGEtOtherplayerData, urlCheckAppleId, urlForPing;
  // The weekly tournament's routes: the player's seeds, and the standings.
  static inline std::string urlTournamentSeed, urlTournamentRanking;
  // The tournament's rounds: started here, ended at "/{id}/act", read at "/{id}" and "/open".
  static inline std::string urlTournamentRounds;

  // Production = scheme + "://" + host + ":" + port + "/", every route under it; urlForPing =
  // probe. The scheme is "http", or "https" where the server speaks TLS, so the player's token
  // never crosses a network in the clear.
  static void Configure(const std::string& host, int port, const std::string& probe,
                        const std::string& scheme = "http");
  // `id` as one percent-encoded path segment: letters, digits, "-", "_", "." and "~" stay.
  static std::string PathSegment(const std::string& id);
};

}  // namespace online
