// The machine's rules pages: one readable page per five-card machine inside "Rules Pages", and
// the three pages of Three Way Action with their page buttons inside "Three Way Rules".
#pragma once

#include <functional>

#include "engine/GameObject.h"

namespace videopoker {
class UIManager;
}

namespace scenes::vp {

void RulesPages(engine::GameObject& parent, videopoker::UIManager& screen, float x, float y, float w, float h);
// A close icon in the top-right corner of a machine panel `panelWidth` wide, so a player need
// not guess that the control which opened the panel also closes it.
void CloseControl(engine::GameObject& panel, float panelWidth, std::function<void()> onTap);

}  // namespace scenes::vp
