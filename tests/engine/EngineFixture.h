// A clean engine for each test, with a helper to run frames of 1/60 s.
#pragma once

#include <gtest/gtest.h>

#include "engine/Engine.h"

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Engine::Get().Reset(); }
  void TearDown() override { engine::Engine::Get().Reset(); }
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::Engine::Get().Frame(1.0 / 60.0);
  }
  // Registers a scene built by `builder` and loads it at once.
  static engine::Scene& LoadBuilt(const std::string& name, engine::SceneManager::Builder builder) {
    auto& scenes = engine::Engine::Get().scenes();
    scenes.Register(name, std::move(builder));
    scenes.LoadScene(name);
    scenes.ApplyPendingLoads();
    return *scenes.ActiveScene();
  }
};
