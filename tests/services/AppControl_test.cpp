// App control: the engine's quit request and the build's version.
#include <gtest/gtest.h>

#include <regex>

#include "engine/Engine.h"
#include "services/EngineAppControl.h"

namespace {

TEST(EngineAppControl, QuitGoesThroughTheEngine) {
  // The engine is shared by the whole process, so this first check needs that nothing asked it to
  // quit earlier.
  services::EngineAppControl app;
  EXPECT_FALSE(app.QuitRequested());
  app.RequestQuit();
  EXPECT_TRUE(app.QuitRequested());
  EXPECT_TRUE(engine::Engine::Get().QuitRequested());
}

TEST(EngineAppControl, VersionIsTheBuildsVersion) {
  services::EngineAppControl app;
  // The whole string must match: 1.2.3 passes, 1.2 does not.
  EXPECT_TRUE(std::regex_match(app.AppVersion(), std::regex("[0-9]+\\.[0-9]+\\.[0-9]+"))) << app.AppVersion();
}

}  // namespace
