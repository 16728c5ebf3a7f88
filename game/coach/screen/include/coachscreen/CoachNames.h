// Names of the coach's objects on the machine screen, shared by the layout and the controller.
#pragma once

namespace coach::names {

inline constexpr const char* kCoach = "Coach";  // the root object holding the controller
inline constexpr const char* kHint = "Hint";
inline constexpr const char* kHintPanel = "Coach Panel";
inline constexpr const char* kAdvice = "Advice";
inline constexpr const char* kHintMark = "Hint Mark";  // a child of each of Card1..Card5
inline constexpr const char* kWarning = "Coach Warning";
inline constexpr const char* kYourHold = "Your Hold";
inline constexpr const char* kBestHold = "Best Hold";
inline constexpr const char* kCost = "Cost";
inline constexpr const char* kDrawAnyway = "Draw Anyway";
inline constexpr const char* kChangeHold = "Change Hold";

}  // namespace coach::names
