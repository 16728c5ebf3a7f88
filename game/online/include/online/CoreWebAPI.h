// The game server's one client: a persistent object reachable through `instance`, with one
// request routine per server call. A routine sends its request when it first runs, waits for
// the answer across frames, applies it (or hands it to the caller) and ends; a body that is not
// the expected record ends it quietly. Calls on the player's own data carry the device's token.
#pragma once

#include <filesystem>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/HttpClient.h"
#include "engine/Routine.h"
#include "records/DashboardHeader.h"
#include "records/FeedbackPayload.h"
#include "records/Gift.h"
#include "records/GiftsPayload.h"
#include "online/ServerReply.h"
#include "records/RegisterUserPayload.h"
#include "records/TournamentHistory.h"
#include "records/TournamentRanking.h"
#include "records/TournamentRound.h"
#include "records/TournamentSeedAnswer.h"
#include "records/UserSession.h"

namespace services {
class Reachability;
}

namespace online {

class CoreWebAPI : public engine::BehaviourOf<CoreWebAPI> {
 public:
  static inline CoreWebAPI* instance = nullptr;
  // The live client, created as a persistent object when there is none.
  static CoreWebAPI& Get();

  bool isStaging = false;
  std::string urlRegister, urlFeedback, urlSendGift, urlDashboard, urlGetServerID, urlConsumeGift, urlUpdateSession,
      urlReceivedGifts, urlFeedbackChat, urlSocialLeaderBoard, urlGetTournmentLeaderboard, urlGetOtherPlayerdata,
      urlCheckAppleId, urlforPing, urlTournamentSeed, urlTournamentRanking, urlTournamentRounds;

  std::vector<FeedbackPayload> chatlist;  // the conversation of the last history answer
  std::vector<GiftsPayload> RecievGift;   // the gifts of the last gift answer

  const char* TypeName() const override { return "CoreWebAPI"; }
  void Awake() override;
  void OnDestroy() override;

  // --- account operations ---
  // Registers a new guest; on success the server id, the guest name and the token are kept.
  engine::Routine RigsterUser();
  // After the server refused this device's token (the operator deleted the player): registers
  // as a new guest that keeps the local profile, and a name the player chose, then syncs it.
  engine::Routine RegisterAgain();
  // Uploads the profile's server copy with this device's id and next sync number.
  engine::Routine UpdateUserSeesion();
  // Syncs at once when an earlier sync never reached the server (see DeviceCredentials).
  void SendUnsentSync();
  // Asks the server for the signed-in account's copy and restores it whole, or pays the
  // sign-in reward for an account new to the server. `idToken` goes only into the request.
  engine::Routine CheckServerHasGmailID(std::string idToken);
  // Unlinks the account, deletes the server copy, wipes the device and restarts the boot.
  engine::Routine DELETEACCOUNT();
  // Hides the hub's sign-in reward notice after 4 s.
  engine::Routine Fade();

  // --- screens ---
  engine::Routine UpdateDashboard(std::function<void(const DashboardHeader&)> callBackSuccess);
  engine::Routine OtherUserData(std::string otheruserid, std::function<void()> OndataRecieve);
  // `arrived`, when given, says whether the server answered with the conversation.
  engine::Routine FeedbackAllMessage(bool* arrived = nullptr);
  // `sent`, when given, says whether the server took the message.
  // `round`: the record of the round the message is about, as a JSON line, or empty.
  engine::Routine SubmitFeekback(std::string feedbackMessage, bool* sent = nullptr, std::string round = {});
  engine::Routine GetReceivedGifts(std::string userID);
  engine::Routine SendFriendGift(Gift gift);
  engine::Routine ConsumeGift(std::string comsumedGiftID);

  // --- the weekly tournament (each fills `reply`, which must outlive the routine) ---
  // The player's seeds: the commitments, the client seed, the nonce and the last revealed seed.
  engine::Routine TournamentSeed(ServerReply<TournamentSeedAnswer>* reply);
  // Rotates to the next server seed with `clientSeed` ("" lets the server pick one); the answer
  // reveals the seed that was active.
  engine::Routine RotateTournamentSeed(std::string clientSeed, ServerReply<TournamentSeedAnswer>* reply);
  // This week's standings, the player's own rank and stack, and last week's final rows.
  engine::Routine TournamentStandings(ServerReply<TournamentRanking>* reply);
  // Deals a tournament round; ends round `id` with the player's choice; reads the round left
  // open (404 when none is); reads the player's own round `id` as it stands.
  engine::Routine StartTournamentRound(TournamentRoundRequest request, ServerReply<TournamentRoundAnswer>* reply);
  engine::Routine ActOnTournamentRound(std::int64_t id, TournamentAction action,
                                       ServerReply<TournamentRoundAnswer>* reply);
  engine::Routine OpenTournamentRound(ServerReply<TournamentRoundAnswer>* reply);
  engine::Routine ReadTournamentRound(std::int64_t id, ServerReply<TournamentRoundAnswer>* reply);
  // The player's newest `limit` closed rounds (1 to 100), newest first.
  engine::Routine ClosedTournamentRounds(int limit, ServerReply<TournamentHistory>* reply);

  // --- connectivity ---
  // Fetches the probe address; GameVar::isConnected says whether it arrived.
  engine::Routine CheckNetwork();
  // True unless the device reports no network at all; sends nothing.
  static bool CheckInternet();
  // What the client takes from the installation's settings (OnlineSettings).
  struct Settings {
    std::string clientKind = "desktop";  // the feedback's client kind
    std::filesystem::path dataDir;       // where the sign-in import leaves "payload_data.json"; empty writes nothing
    std::shared_ptr<services::Reachability> reachability;  // what CheckInternet asks; null: always reachable
  };
  // Replaces the settings of every client, the live one and those made later.
  static void Configure(Settings settings);
  static const Settings& settings();

  // Downloads a picture; `sprite` gets its id, or stays empty on a network or HTTP error.
  engine::Routine DownloadPicture(std::string address, std::string* sprite);

  // The session record of the profile as it is now (the reward records refreshed first).
  static UserSession BuildSession();

 private:
  static engine::HttpRequestSpec Request(std::string method, std::string url, bool json, bool own);
  // The registration request; `payload` gets the answer when it holds a server id and a token.
  engine::Routine RequestRegistration(RegisterUserPayload* payload);
  // A call on the player's own data answered 401 for the token it carried, which is still this
  // device's: the token is dead, so the device registers again (once, however many calls failed).
  static void CheckTokenRefused(const engine::HttpResponse& answer, const std::string& sentToken);
  // Sends a call on the player's own data, checks the token and reads the reply.
  template <class R>
  static engine::Routine OwnCall(engine::HttpRequestSpec spec, const char* what, ServerReply<R>* reply);

  bool registeringAgain_ = false;
};

}  // namespace online
