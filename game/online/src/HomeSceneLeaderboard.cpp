// The leaderboard screen: rows made from the template under the scroll view's content.
#include "online/HomeSceneLeaderboard.h"

#include "core/CommonExtensions.h"
#include "core/LocalPlayer.h"
#include "core/ValueText.h"
#include "online/CoreWebAPI.h"
#include "platform/HubFx.h"
#include "SceneRefs.h"

namespace online {
namespace {

// Fills a ranking list whenever the screen is enabled. OnEnable shows the empty line and the
// player's own row from LocalPlayer, then asks CoreWebAPI for the dashboard; the answer goes to
// PopulateScrollView, which appends one template copy per row and rewrites the own row with the
// rank received. Rows are appended, not replaced, so OnDisable has to destroy them before the next
// opening. Awake must have found the objects first.
engine::Text* TextOfChild(engine::GameObject* parent, std::size_t index) {
  auto* child = parent ? parent->GetChild(index) : nullptr;
  return child ? child->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

void HomeSceneLeaderboard::Awake() {
  rowTemplate = gameObject().FindChild("RowTemplate");
  content = gameObject().FindChild("Board/Frame/ScrollView/Content");
  ownRow = gameObject().FindChild("Board/Frame/OwnRowHolder/OwnRow");
  emptyLine = gameObject().FindChild("Board/Frame/EmptyLine");
}

void HomeSceneLeaderboard::OnEnable() {
  isActive = true;
  if (emptyLine) emptyLine->SetActive(true);
  ShowOwnRowUnranked();
  StartCoroutine(CoreWebAPI::Get().UpdateDashboard([this](const DashboardHeader& result) { PopulateScrollView(result); }));
}

void HomeSceneLeaderboard::OnDisable() {
  Hide();
  if (content)
    for (std::size_t i = 0; i < content->childCount(); ++i) engine::GameObject::Destroy(content->GetChild(i));
  SetOwnRow("", "", "", "");
}

void HomeSceneLeaderboard::Hide() {
  isActive = false;
  platform::HubFx::Click();
  gameObject().SetActive(false);
}

void HomeSceneLeaderboard::PopulateScrollView(const DashboardHeader& result) {
  if (!content || !rowTemplate) return;
  std::int32_t number = 0;
  for (const auto& row : result.payload) {
    auto coins = core::ValueText::ParseInt64(row.balance);
    // Breaking before the copy is made leaves no half-filled row and keeps number equal to the
    // place in the payload: balances 900, x, 500 give one row, numbered 1.
    if (!coins) break;  // a row without a whole balance ends the list
    auto& copy = engine::GameObject::Instantiate(*rowTemplate, content);
    copy.SetName("Row" + std::to_string(++number));
    copy.SetActive(true);
    // The indexes used below are positions in the template's child order, so rearranging the
    // template's cells means changing them here too.
    auto* cells = copy.GetChild(0);
    detail::SetText(TextOfChild(cells, 2), row.username);
    detail::SetText(TextOfChild(cells, 4), row.level);
    detail::SetText(TextOfChild(cells, 5), core::CommonExtensions::ToKMBT(*coins));
    detail::SetText(TextOfChild(cells, 6), std::to_string(number));
  }
  // OnEnable turned this line on, so it stays up until an answer brings at least one usable row.
  if (emptyLine) emptyLine->SetActive(number == 0);
  using core::LocalPlayer;
  // "0": not ranked this week (no sync yet), shown as the statistics screen shows it.
  SetOwnRow(result.message == "0" ? "--" : result.message, LocalPlayer::Get().name,
            std::to_string(LocalPlayer::Get().level.get()), core::CommonExtensions::ToKMBT(LocalPlayer::Get().balance));
}

void HomeSceneLeaderboard::ShowOwnRowUnranked() {
  using core::LocalPlayer;
  SetOwnRow("--", LocalPlayer::Get().name, std::to_string(LocalPlayer::Get().level.get()),
            core::CommonExtensions::ToKMBT(LocalPlayer::Get().balance));
}

// The arguments run rank, name, level, balance, but the row's children 1 to 4 hold name, level,
// balance, rank.
void HomeSceneLeaderboard::SetOwnRow(const std::string& rank, const std::string& name, const std::string& level,
                                     const std::string& balance) {
  detail::SetText(TextOfChild(ownRow, 1), name);
  detail::SetText(TextOfChild(ownRow, 2), level);
  detail::SetText(TextOfChild(ownRow, 3), balance);
  detail::SetText(TextOfChild(ownRow, 4), rank);
}

}  // namespace online
