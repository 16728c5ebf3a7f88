// A whole game in-process for end-to-end flows: a fresh engine, an in-memory profile store,
// every scene of the catalog, a fixed seed and clock, and the automation driver to play it.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "app/HeadlessDriver.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/StackedCards.h"
#include "engine/Text.h"
#include "scenes/SceneCatalog.h"

class GameFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& engine = engine::Engine::Get();
    engine.Reset();
    engine::StackedCards::Clear();
    engine::PlayerPrefs::OpenInMemory();
    scenes::SceneCatalog::RegisterAll(engine.scenes());
    engine::Random::Seed(1);
    using namespace std::chrono;
    engine.clock().SetNow(sys_days{2026y / 12 / 23} + 17h, 60);
  }
  void TearDown() override { engine::Engine::Get().Reset(); }

  // Runs one driver command and fails the test when it answers an error.
  engine::json::Json Do(const std::string& line) {
    auto answer = driver.Execute(line);
    EXPECT_TRUE(answer.value("ok", false)) << line << " -> " << answer.dump();
    return answer;
  }
  // The text of a Text component at `path`, or "<missing>".
  static std::string TextAt(const std::string& path) {
    auto* object = engine::GameObject::Find(path);
    auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : "<missing>";
  }

  app::HeadlessDriver driver;
};
