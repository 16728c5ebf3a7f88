// The rank panel. Rows are copies of the ranking element; the detail card reads the rows of
// the last answer.
#include "online/HomeSceneRank.h"

#include <chrono>
#include <cstdio>

#include "core/CommonExtensions.h"
#include "core/DateTimeText.h"
#include "core/LocalPlayer.h"
#include "core/TournamentDesk.h"
#include "core/ValueText.h"
#include "engine/Log.h"
#include "engine/ScrollView.h"
#include "engine/Time.h"
#include "online/CoreWebAPI.h"
#include "platform/HubFx.h"
#include "SceneRefs.h"

namespace online {
namespace {

using core::LocalPlayer;
using detail::MarkChosenTab;
using detail::SetText;
using detail::Show;

// Runs the rank panel: its tabs, the weekly list, the player's own row, the countdown and the
// detail card. Display resets the panel and asks for the ranking; OnRankingReady keeps the payload
// in Playerinfo, builds the rows and starts the clock, and a row's click comes to
// OnPlayerInfoClick, which reads Playerinfo by rank on the weekly tab. istournment says which tab
// is open and steers the header amount, the clock and the card. isActive keeps the clock running,
// and isDataLoaded drives the loading text through Update.
constexpr const char* kFriendsInvite =
    "To use this feature you need to login with Facebook, would you like to login now?";

bool SignedIn() { return LocalPlayer::Get().isLoggedIn; }

}  // namespace

void HomeSceneRank::Awake() {
  auto& root = gameObject();
  auto find = [&root](std::string_view name) { return detail::FindDeep(root, name); };
  auto text = [&root](std::string_view name) { return detail::ComponentNamed<engine::Text>(root, name); };
  auto image = [&root](std::string_view name) { return detail::ComponentNamed<engine::Image>(root, name); };
  panel = find("Panel");
  loadingtext = find("loadingtext");
  TabsImage = image("Tabs");
  TabsObject = {find("Weekly"), find("Tournament")};
  tabButtons = {find("WeeklyTab"), find("TournamentTab")};
  innerTabButtons = {find("FriendsTab"), find("GlobalTab")};
  WeekelyIneerTabImage = image("InnerTabs");
  WGLobalTab = find("WGLobalTab");
  WSocialTab = find("WSocialTab");
  WGlobalEmptyLine = WGLobalTab ? WGLobalTab->FindChild("EmptyLine") : nullptr;
  WGlobalContainer = find("WGlobalContainer");
  WSocialContainer = find("WSocialContainer");
  TGlobalContainer = find("TGlobalContainer");
  TSocialContainer = find("TSocialContainer");
  rankingElement = find("rankingElement");
  fairPlay = find("FairPlay");
  tournamentPages = {find("TThisWeek"), find("TLastWeek")};
  tournamentTabButtons = {find("ThisWeekTab"), find("LastWeekTab")};
  for (std::size_t i = 0; i < 2; ++i)
    tournamentEmptyLines[i] = tournamentPages[i] ? tournamentPages[i]->FindChild("EmptyLine") : nullptr;
  TLastWeekContainer = find("TLastWeekContainer");
  localRank = detail::ComponentNamed<RankElement>(root, "localRank");
  Tournmentrank = detail::ComponentNamed<RankElement>(root, "Tournmentrank");
  timeLeftText = text("timeLeftText");
  dayLeftText = text("dayLeftText");
  balance = text("balance");
  balanceCaption = text("balanceCaption");
  // Lines of the detail card that ShowTab hides on the tournament tab, where SetTournamentCard
  // fills only name, stack and rank.
  for (const char* line : {"otherPlayerLevel", "otherRoundsPlayedNo", "otherRoundsPlayedNoCaption", "otherHandsWonNO",
                           "otherHandsWonNOCaption", "otherRewardsCompleteNo", "otherRewardsCompleteNoCaption"})
    if (auto* object = find(line)) profileCardLines.push_back(object);
  otherplayerRank = text("otherplayerRank");
  otherPlayerName = text("otherPlayerName");
  otherPlayerLevel = text("otherPlayerLevel");
  otherPlayerBalance = text("otherPlayerBalance");
  otherRoundsPlayedNo = text("otherRoundsPlayedNo");
  otherHandsWonNO = text("otherHandsWonNO");
  otherRewardsCompleteNo = text("otherRewardsCompleteNo");
  OtherPlayerImage = image("OtherPlayerImage");
  for (auto* own : {localRank, Tournmentrank})
    if (own) own->PlayerRanke = true;
}

// The flag decides the loading text at every update, so other methods change isDataLoaded, and
// anything they show or hide directly is overwritten here.
void HomeSceneRank::Update() { Show(loadingtext, !isDataLoaded); }

void HomeSceneRank::Display() {
  gameObject().SetActive(true);
  isActive = true;
  isWsocial = true;
  ShowTab(0);  // opens on the weekly ranking
  Show(fairPlay, false);
  isDataLoaded = false;
  previousAvtarid = -1;
  previousfbid.clear();
  Show(panel, true);
  Show(loadingtext, true);
  OtherplayerStats = {};
  Playerinfo.clear();
  DestroyRows(WGlobalContainer);
  // Opened again, the list starts at its top, whatever the player scrolled to before.
  auto* list = WGlobalContainer ? WGlobalContainer->parent() : nullptr;
  if (auto* view = list ? list->GetComponent<engine::ScrollView>() : nullptr) view->SetNormalizedPosition(0);
  onIneerTabClickWeekly(1);
  SetText(timeLeftText, "--:--:--");
  SetText(dayLeftText, "-- Days");
  FillLocalRank(0);
  RequestRanking();
}

void HomeSceneRank::Hide() {
  isActive = false;
  platform::HubFx::Click();
  Show(panel, false);
}

void HomeSceneRank::RequestRanking() {
  StartCoroutine(CoreWebAPI::Get().UpdateDashboard([this](const DashboardHeader& result) { OnRankingReady(result); }));
}

// Called with 0 before the answer, so the row shows the player at once, and again from
// OnRankingReady with the rank received. The account id is passed only when signed in.
void HomeSceneRank::FillLocalRank(std::int32_t rank) {
  if (!localRank) return;
  localRank->SetBlockInfo(rank, SignedIn() ? LocalPlayer::Get().GmailID : std::string(), LocalPlayer::Get().name,
                          std::to_string(LocalPlayer::Get().level.get()),
                          std::to_string(LocalPlayer::Get().balance.get()), LocalPlayer::Get().AvatarIndex, false, "");
}

// A destroyed row can still be among the container's children for a while, which is why
// OnPlayerInfoClick tests IsDestroyed when it counts rows.
void HomeSceneRank::DestroyRows(engine::GameObject* container) {
  if (!container) return;
  for (std::size_t i = 0; i < container->childCount(); ++i) engine::GameObject::Destroy(container->GetChild(i));
}

// Index 1 opens the global list and any other value the friends list. The global branch empties
// the list and hides its empty line before asking, so old rows do not stay up while the new ones
// load.
void HomeSceneRank::onIneerTabClickWeekly(int index) {
  platform::HubFx::Click();
  ClearDetailCard();
  MarkChosenTab(innerTabButtons, index == 1 ? 1 : 0);
  if (index == 1) {
    Show(WGLobalTab, true);
    Show(WSocialTab, false);
    if (WeekelyIneerTabImage) WeekelyIneerTabImage->sprite = IneerTabSprites[1];
    DestroyRows(WGlobalContainer);
    Show(WGlobalEmptyLine, false);
    isDataLoaded = false;
    RequestRanking();
    return;
  }
  Show(WSocialTab, true);
  Show(WGLobalTab, false);
  isWsocial = true;
  if (WeekelyIneerTabImage) WeekelyIneerTabImage->sprite = IneerTabSprites[0];
  // The friends list needs both a connection and a signed-in player. Declining the dialog calls
  // this method again with 1, which puts the global tab back.
  if (!CoreWebAPI::CheckInternet() || !SignedIn()) {
    platform::HubFx::SignInDialog(kFriendsInvite, [this] { StartCoroutine(LoadAfterlogin()); },
                                  [this] { onIneerTabClickWeekly(1); });
    return;
  }
  DestroyRows(WSocialContainer);
  isDataLoaded = false;
}

// Looks at the sign-in state twice: a player already signed in goes on without delay, while
// another gets four seconds for it to change before the toast and the return to the weekly tab.
engine::Routine HomeSceneRank::LoadAfterlogin() {
  co_await engine::WaitForSeconds{SignedIn() ? 0.f : 4.f};
  if (SignedIn()) {
    onTabClick(1);
  } else {
    platform::HubFx::Toast("Sorry someting went wrong,try again.", 1.5f);
    onTabClick(0);
  }
}

void HomeSceneRank::onTabClick(int tabindex) {
  platform::HubFx::Click();
  ShowTab(tabindex == 1 ? 1 : 0);
  if (!istournment) {
    onIneerTabClickWeekly(1);
    return;
  }
  onIneerTabClickTournment(0);
  RequestStandings();
}

// shown must be 0 or 1, because 1 - shown picks the other page and would wrap round for 2.
// istournment has to be set before the card lines and ShowHeaderAmount, which read it.
void HomeSceneRank::ShowTab(std::size_t shown) {
  if (TabsImage) TabsImage->sprite = TabSprites[shown];
  MarkChosenTab(tabButtons, shown);
  Show(TabsObject[shown], true);
  Show(TabsObject[1 - shown], false);
  istournment = shown == 1;
  for (auto* line : profileCardLines) Show(line, !istournment);
  ShowHeaderAmount();
}

void HomeSceneRank::ShowHeaderAmount() {
  SetText(balanceCaption, istournment ? "STACK" : "BALANCE");
  // A negative stack means there is no figure to show and gives dashes; 0 is a real amount and is
  // printed.
  const std::int64_t stack = core::TournamentDesk::Stack();
  if (!istournment) SetText(balance, core::CommonExtensions::ToKMBT(LocalPlayer::Get().balance));
  else SetText(balance, stack >= 0 ? core::CommonExtensions::ToKMBT(stack) : "--");
}

// Only switches pages and asks for nothing, as one standings answer fills both weeks' lists.
void HomeSceneRank::onIneerTabClickTournment(int index) {
  ClearDetailCard();
  const std::size_t shown = index == 1 ? 1 : 0;
  MarkChosenTab(tournamentTabButtons, shown);
  Show(tournamentPages[shown], true);
  Show(tournamentPages[1 - shown], false);
}

void HomeSceneRank::OnRankingBtnClick(const std::string& btnName) {
  platform::HubFx::Click();
  if (btnName != "back") return;
  Show(panel, false);
  isActive = false;
}

void HomeSceneRank::OnRankingReady(const DashboardHeader& result) {
  // The whole payload is kept, in order, so a row numbered 3 finds its record at Playerinfo[2]
  // when clicked. That holds only while the loop below stops at a bad row and does not skip it.
  Playerinfo = result.payload;
  DestroyRows(WGlobalContainer);
  StartCoroutine(SetRankingTime(result.timeleft));
  std::int32_t number = 0;
  if (rankingElement && WGlobalContainer) {
    for (const auto& row : result.payload) {
      if (!core::ValueText::ParseInt64(row.balance)) break;  // a row without a whole balance ends the list
      auto& copy = engine::GameObject::Instantiate(*rankingElement, WGlobalContainer);
      copy.SetName("Rank" + std::to_string(++number));
      copy.SetActive(true);
      auto avatar = row.avatar_id.empty() ? std::optional<std::int32_t>(-1) : core::ValueText::ParseInt32(row.avatar_id);
      if (auto* element = copy.GetComponent<RankElement>())
        element->SetBlockInfo(number, row.userid, row.username, row.level, row.balance, avatar.value_or(-1), false,
                              std::to_string(row.id));
    }
  }
  Show(WGlobalEmptyLine, number == 0);
  FillLocalRank(core::ValueText::ParseInt32(result.message).value_or(0));
  isDataLoaded = true;
}

// Counts down to seven days after weekStart, with whole days split from the clock. With 183845
// seconds left the clock reads 03:04:05 and the day text 2 Days, since 183845 / 86400 is 2 and
// 183845 / 3600 % 24 is 3. A week already over is held at zero, so neither text goes negative.
std::pair<std::string, std::string> HomeSceneRank::TimeLeftTexts(engine::WallTime weekStart, engine::WallTime now) {
  using namespace std::chrono;
  auto remaining = duration_cast<seconds>(weekStart + days(7) - now);
  if (remaining.count() < 0) remaining = seconds(0);
  const auto total = remaining.count();
  char clock[32];
  std::snprintf(clock, sizeof clock, "%02lld:%02lld:%02lld ", static_cast<long long>(total / 3600 % 24),
                static_cast<long long>(total / 60 % 60), static_cast<long long>(total % 60));
  return {clock, std::to_string(total / 86400) + " Days"};
}

// The text is parsed as the start of the week, despite the parameter's name, and TimeLeftTexts
// adds the seven days. It is taken by value because a coroutine may outlive the answer it came
// from.
engine::Routine HomeSceneRank::SetRankingTime(std::string payloadTimeLeft) {
  auto weekStart = core::DateTimeText::Parse(payloadTimeLeft);
  if (!weekStart) {
    engine::Log::Debug("Rank panel: the week's start is not a date-time: " + payloadTimeLeft);
    co_return;
  }
  while (isActive) {
    // The loop keeps running without writing while the tournament tab is open, so the weekly clock
    // returns within about half a second of switching back.
    if (!istournment) {  // the tournament tab counts down to its own end
      auto [clock, days] = TimeLeftTexts(*weekStart, engine::Time::Now());
      SetText(timeLeftText, clock);
      SetText(dayLeftText, days);
    }
    co_await engine::WaitForSeconds{0.5f};
  }
}

// Marks the clicked row and fills the card for it. Types 0 and 1 are the weekly lists and 2 and 3
// the tournament lists, as in the containers array; a type of the other tab is dropped, so type 2
// does nothing while istournment is false. A type outside 0 to 3 is logged and marks no row, but
// the card is still filled.
void HomeSceneRank::OnPlayerInfoClick(std::int32_t Rank, const std::string&, const std::string& Fbid, int type) {
  // A leader's card that opens by itself after its tab was left stays closed.
  if (type >= 0 && type <= 3 && (type >= 2) != istournment) return;
  platform::HubFx::Click();
  const std::array<engine::GameObject*, 4> containers{WGlobalContainer, WSocialContainer, TGlobalContainer,
                                                      TSocialContainer};
  if (type < 0 || type > 3) {
    engine::Log::Debug("selector type was invalid: " + std::to_string(type));
  } else if (auto* container = containers[static_cast<std::size_t>(type)]) {
    std::size_t live = 0;
    for (std::size_t i = 0; i < container->childCount(); ++i) {
      auto* row = container->GetChild(i);
      // Rank counts only live rows. With two destroyed rows followed by A and B, rank 2 marks B,
      // because live is 1 when B is reached. The other live rows' marks are turned off in the same
      // pass.
      if (row->IsDestroyed()) continue;
      auto* frame = row->GetChild(0);
      auto* mark = frame ? frame->FindChild("Selfselect") : nullptr;
      if (mark) mark->SetActive(static_cast<std::int32_t>(live) == Rank - 1);
      ++live;
    }
  }
  // Clears first because both card methods return early on a rank outside their list, which then
  // leaves dashes, not the previous player.
  ClearDetailCard();
  if (istournment) SetTournamentCard(Rank);
  else SetOtherPlayerData(Rank, Fbid);
}

void HomeSceneRank::SetOtherPlayerData(std::int32_t rank, const std::string& FBId) {
  if (rank < 1 || static_cast<std::size_t>(rank) > Playerinfo.size()) return;
  const auto& row = Playerinfo[static_cast<std::size_t>(rank - 1)];
  SetText(otherPlayerName, row.username);
  SetText(otherPlayerLevel, "LEVEL :" + row.level);
  if (auto coins = core::ValueText::ParseInt64(istournment ? row.multibalance : row.balance))
    SetText(otherPlayerBalance, "$" + core::CommonExtensions::ToKMBT(*coins));
  SetText(otherplayerRank, "#" + std::to_string(rank));
  if (!row.userstats.empty()) {
    if (auto stats = engine::json::Read<core::PlayerStatistics>(row.userstats)) OtherplayerStats = *stats;
  }
  SetText(otherRoundsPlayedNo, row.gameplayedOffline);
  SetText(otherHandsWonNO, row.wins);
  SetText(otherRewardsCompleteNo, std::to_string(OtherplayerStats.RewardNo));
  auto avatar = row.avatar_id.empty() ? std::optional<std::int32_t>(-1) : core::ValueText::ParseInt32(row.avatar_id);
  StartCoroutine(ShowCardPicture(FBId, avatar.value_or(-1)));
  previousfbid = FBId;
  previousAvtarid = avatar.value_or(-1);
}

// A social picture is downloaded when RankElement gives an address, and a failed download leaves
// the image untouched. Without an address the built-in avatar follows after two seconds, and an
// avatar with no sprite makes the image transparent.
engine::Routine HomeSceneRank::ShowCardPicture(std::string fbID, std::int32_t avatar) {
  if (!OtherPlayerImage) co_return;
  if (auto address = RankElement::SocialPictureAddress(fbID, avatar); !address.empty()) {
    std::string sprite;
    co_await CoreWebAPI::Get().DownloadPicture(address, &sprite);
    if (sprite.empty()) co_return;
    OtherPlayerImage->sprite = sprite;
    OtherPlayerImage->color = engine::Color::White();
    co_return;
  }
  co_await engine::WaitForSeconds{2};
  if (auto sprite = RankElement::BuiltInAvatar(avatar); !sprite.empty()) {
    OtherPlayerImage->sprite = sprite;
    OtherPlayerImage->color = engine::Color::White();
  } else {
    OtherPlayerImage->sprite.clear();
    OtherPlayerImage->color = engine::Color::Clear();
  }
}

void HomeSceneRank::ClearDetailCard() {
  SetText(otherPlayerName, "----");
  SetText(otherPlayerLevel, "LEVEL : --");
  SetText(otherPlayerBalance, "$----");
  SetText(otherplayerRank, "#--");
  if (OtherPlayerImage) {
    OtherPlayerImage->sprite.clear();
    OtherPlayerImage->color = engine::Color::Clear();
  }
  SetText(otherRoundsPlayedNo, "--");
  SetText(otherHandsWonNO, "$--");
  SetText(otherRewardsCompleteNo, "--");
}

}  // namespace online
