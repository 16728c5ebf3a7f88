// Every scene of the catalog loads and runs its first seconds with each object its controllers
// look for present: a layout object renamed or removed fails here, naming it, instead of
// silently leaving a screen unupdated.
#include "GameFixture.h"

namespace {

class EveryScene : public GameFixture {};

TEST_F(EveryScene, LoadsWithEveryObjectItsControllersLookFor) {
  auto& scenes = engine::Engine::Get().scenes();
  ASSERT_GE(scenes.BuildOrder().size(), 2u);
  for (const auto& name : scenes.BuildOrder()) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(scenes.LoadScene(name));
    Do("wait 3");
    EXPECT_EQ(scenes.ActiveSceneName(), name) << "the scene moved on by itself";
    EXPECT_EQ(scenes.MissingObjects(), std::vector<std::string>{});
  }
}

TEST_F(EveryScene, AMissingObjectIsNamed) {
  Do("wait 1");
  EXPECT_EQ(engine::GameObject::Require("NoSuchObjectInAnyLayout"), nullptr);
  EXPECT_EQ(engine::Engine::Get().scenes().MissingObjects(), std::vector<std::string>{"NoSuchObjectInAnyLayout"});
  engine::Engine::Get().Reset();  // so that the fixture's own check sees a clean record
  EXPECT_TRUE(engine::Engine::Get().scenes().MissingObjects().empty());
}

}  // namespace
