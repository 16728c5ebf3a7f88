// The table's view: finding its scene objects, the bet and win texts, the control buttons, the
// spot and rack highlights, the result texts and the player strip.
#include <algorithm>
#include <utility>

#include "StackPlate.h"
#include "TableChildren.h"
#include "core/CommonExtensions.h"
#include "core/LocalPlayer.h"
#include "crazy4/OfflineTable.h"
#include "crazy4/ScoringCards.h"
#include "engine/Button.h"
#include "platform/PlatformLinks.h"

namespace crazy4 {

using core::LocalPlayer;

// Ties the table's logic to the scene: objects are looked up by name and held in members, clicks
// are passed on to the table's handlers, and the other functions write texts, colours and
// visibility. Cards, bets and the tournament stack are read from round_, the balance and profile
// from LocalPlayer. FindSceneObjects has to run before BindButtons, which walks the parents it
// stored, and SetPictures before LoadProfilePicture, which picks from the avatars. Missing
// children are skipped, so an incomplete layout leaves that text or highlight as it was.
void OfflineTable::SetPictures(Pictures pictures) {
  TableSprites = std::move(pictures.felts);
  AvtarSprite = std::move(pictures.avatars);
  motion.tableChipsTypes = std::move(pictures.chips);
  motion.TableCards = std::move(pictures.cards);
}

void OfflineTable::FindSceneObjects() {
  auto find = [](const char* name) { return engine::GameObject::Require(name); };
  BetsRootParent = find("BetsRootParent");
  TableBetPositions = find("TableBetPositions");
  ControlButtons = find("ControlButtons");
  AnimatedAnteChipParent = find("AnimatedAnteChipParent");
  AnimatedSuperChipParent = find("AnimatedSuperChipParent");
  AnimatedPlayChipParent = find("AnimatedPlayChipParent");
  AnimatedQueensChipParent = find("AnimatedQueensChipParent");
  BetTxtParent = find("BetTxtParent");
  WinTxtParent = find("WinTxtParent");
  ResultTxtParent = find("ResultTxtParent");
  tableHighlighters = find("tableHighlighters");
  PlayerCards = find("PlayerCards");
  DealerCards = find("DealerCards");
  tableImage = ComponentAt<engine::Image>(find("tableImage"));
  table = ComponentAt<engine::Image>(find("table"));
  PlayerBalance = ComponentAt<engine::Text>(find("PlayerBalance"));
  Playerlevel = ComponentAt<engine::Text>(find("Playerlevel"));
  PlayerName = ComponentAt<engine::Text>(find("PlayerName"));
  PlayerImage = ComponentAt<engine::Image>(find("PlayerImage"));
  PlayerLevelProgress = ComponentAt<engine::Image>(find("PlayerLevelProgress"));
  TotalBets = ComponentAt<engine::Text>(find("TotalBets"));
  TotalWins = ComponentAt<engine::Text>(find("TotalWins"));
  BalancePanel = find("BalancePanel");
  BalanceCoin = find("BalanceCoin");
  TournamentPlate = find("TournamentPlate");
  TournamentNotice = find("TournamentNotice");

  motion.chipsAnimationLayer = find("chipsAnimationLayer");
  motion.movingChipTemplate = find("movingChipTemplate");
  motion.movingCardTemplate = find("movingCardTemplate");
  // Copied from the member, as ControlButtons is below, so both lines must stay after the lookups
  // that set them.
  motion.BetsRootParent = BetsRootParent;
  motion.stackImage = find("stackImage");
  motion.CardImage = find("CardImage");
  motion.ControlButtons = ControlButtons;
}

// Rack child i is labelled with chip value i, so the scene's order has to match ChipValues. The
// listeners capture this, so the table has to outlive them.
void OfflineTable::BindButtons() {
  for (std::size_t i = 0; BetsRootParent && i < BetsRootParent->childCount(); ++i) {
    engine::GameObject* chip = BetsRootParent->GetChild(i);
    // A child beyond the chip values keeps its text but still gets its click listener.
    if (auto* label = ComponentAt<engine::Text>(chip->FindChild("Label")); label && i < round_.ChipValues().size())
      label->text = core::CommonExtensions::ToKMBT(round_.ChipValues()[i]);
    if (auto* button = chip->GetComponent<engine::Button>())
      button->AddListener([this, name = chip->name()] { OnChipClicked(name); });
  }
  // The handler is copied into each listener, since the parameter itself is gone when bindChildren
  // returns.
  auto bindChildren = [](engine::GameObject* parent, auto handler) {
    for (std::size_t i = 0; parent && i < parent->childCount(); ++i)
      if (auto* button = parent->GetChild(i)->GetComponent<engine::Button>())
        button->AddListener([handler, name = parent->GetChild(i)->name()] { handler(name); });
  };
  bindChildren(TableBetPositions, [this](const std::string& name) { OnButtonClicked(name); });
  bindChildren(ControlButtons, [this](const std::string& name) { ControlButtonClicked(name); });
}

// Lights the first child of one rack chip and clears the others in the same pass; a number that
// matches no chip, such as -1, clears them all.
void OfflineTable::SetRackHighlight(std::int32_t chip) {
  for (std::size_t i = 0; BetsRootParent && i < BetsRootParent->childCount(); ++i)
    if (auto* highlight = ComponentAt<engine::Image>(Child(BetsRootParent->GetChild(i), 0)))
      highlight->color = static_cast<std::int32_t>(i) == chip ? engine::Color::White() : engine::Color::Clear();
}

void OfflineTable::RefreshBalance() {
  // In the tournament only the plate is written, and PlayerBalance keeps its old text.
  if (tournament) return ShowStackPlate(TournamentPlate, true, round_.Stack());
  if (PlayerBalance) PlayerBalance->text = "$" + core::CommonExtensions::ToMBT(LocalPlayer::Get().balance);
}

void OfflineTable::updateBets() {
  if (TotalBets) TotalBets->text = Settlement::Dollars(round_.TotalBet());
}

void OfflineTable::updateUI() {
  RefreshBalance();
  if (Playerlevel) Playerlevel->text = "Level: " + std::to_string(LocalPlayer::Get().level.get());
  if (PlayerName) PlayerName->text = LocalPlayer::Get().name;
  // The progress is a percentage: 45 fills 0.45 of the bar, and values above 100 are held at 1.
  if (PlayerLevelProgress)
    PlayerLevelProgress->fillAmount = std::min(LocalPlayer::Get().levelProgress.get() / 100.f, 1.f);
}

// The chosen avatar, or the first one for a guest who chose none (as the default); a signed-in
// player's picture replaces it once downloaded, and a failed download keeps the avatar.
void OfflineTable::LoadProfilePicture() {
  if (!PlayerImage) return;
  const std::int32_t avatar = LocalPlayer::Get().AvatarIndex;
  // The sign is tested before the cast, which would turn -1 into a huge index; with 4 avatars,
  // both -1 and 4 fall back to picture 0.
  const bool chosen = avatar >= 0 && static_cast<std::size_t>(avatar) < AvtarSprite.size();
  if (!AvtarSprite.empty()) PlayerImage->sprite = AvtarSprite[chosen ? static_cast<std::size_t>(avatar) : 0];
  PlayerImage->color = engine::Color::White();
  if (LocalPlayer::Get().isLoggedIn && !LocalPlayer::Get().ProfileUrl.empty()) StartCoroutine(DownloadProfilePicture());
}

engine::Routine OfflineTable::DownloadProfilePicture() {
  // Lives in the coroutine's frame, so the pointer handed to the download stays valid while the
  // routine is suspended.
  std::string sprite;
  co_await platform::PlatformLinks::Get().DownloadPicture(LocalPlayer::Get().ProfileUrl, &sprite);
  if (!sprite.empty() && PlayerImage) PlayerImage->sprite = sprite;
}

// Each row of kShown is one state of the buttons: 0 hides them, 1 is betting, 2 the decision, 3
// the choice after a round. A number outside 0 to 3 changes nothing.
void OfflineTable::RevealButton(int number) {
  static constexpr std::array<std::string_view, 7> kNames{"Deal", "Undo", "bet1", "bet3", "Fold", "Clear", "Rebet"};
  static constexpr std::array<std::array<bool, 7>, 4> kShown{{
      {false, false, false, false, false, false, false},
      {true, true, false, false, false, false, false},
      {false, false, true, true, true, false, false},
      {false, false, false, false, false, true, true},
  }};
  if (!ControlButtons || number < 0 || number > 3) return;
  const auto& shown = kShown[static_cast<std::size_t>(number)];
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    engine::GameObject* button = ControlButtons->FindChild(kNames[i]);
    if (!button) continue;
    if (kNames[i] == "bet3") {
      // PlayerHand needs five cards, so the count is tested first; with fewer, bet3 keeps its
      // current state. In row 2 it appears only for a hand that may triple.
      if (round_.Cards().size() >= 5) button->SetActive(shown[i] && TableRound::AllowsTripleBet(round_.PlayerHand()));
      continue;
    }
    button->SetActive(shown[i]);
  }
}

void OfflineTable::ShowHighlighter(int index, bool canHighlight) {
  // A negative index becomes a huge one in the cast and fails Child's range check, so nothing
  // happens.
  if (auto* highlight = Child(tableHighlighters, static_cast<std::size_t>(index))) highlight->SetActive(canHighlight);
}

void OfflineTable::SetBetText(Spot spot, const std::string& text) {
  // The spot serves as the child index, so the order of its values has to match the labels in the
  // scene.
  if (auto* label = ComponentAt<engine::Text>(Child(BetTxtParent, spot))) label->text = text;
}

void OfflineTable::SetWinText(Spot spot, const std::string& text) {
  if (auto* label = ComponentAt<engine::Text>(Child(WinTxtParent, spot))) label->text = text;
}

// Image i has to show hand[i]. Cards in the scoring set become opaque and the others half
// transparent: with two cards in the set, the other three drop to 0.5.
void OfflineTable::HighlightHand(engine::GameObject* cards, Hand hand, std::int32_t score) {
  const std::vector<Model::Cards> set = ScoringCards::getCards(hand, score);
  // Without a scoring set the hand is not dimmed; the images keep their present alpha.
  if (set.empty()) return;
  for (std::size_t i = 0; i < hand.size(); ++i) {
    auto* image = ComponentAt<engine::Image>(Child(cards, i));
    if (!image) continue;
    // Matched by rank and suit, as the set holds cards and not their positions in the hand.
    const bool inSet = std::any_of(set.begin(), set.end(), [&](const Model::Cards& card) {
      return card.index == hand[i].index && card.suit == hand[i].suit;
    });
    image->color.a = inSet ? 1.f : 0.5f;
  }
}

void OfflineTable::ShowResultMessage(const std::string& message) {
  // The message is the third child, so at least three are needed before GetChild(2) may be called.
  if (ResultTxtParent && ResultTxtParent->childCount() > 2) ResultTxtParent->GetChild(2)->SetActive(true);
  if (auto* text = FirstChildText(ResultTxtParent, 2)) text->text = message;
}

}  // namespace crazy4
