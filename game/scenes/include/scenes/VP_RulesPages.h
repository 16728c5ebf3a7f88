// The machine's rules pages: one readable page per five-card machine inside "Rules Pages", and
// the three pages of Three Way Action with their page buttons inside "Three Way Rules".
#pragma once

#include "engine/GameObject.h"

namespace videopoker {
class UIManager;
}

namespace scenes::vp {

void RulesPages(engine::GameObject& parent, videopoker::UIManager& screen, float x, float y, float w, float h);

}  // namespace scenes::vp
