// A clean engine, an in-memory preference store, an unloaded profile and an empty folder
// standing in for the old preference file's root, for each test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "core/LocalPlayer.h"
#include "engine/EngineFixture.h"
#include "engine/PlayerPrefs.h"

class ProfileTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::PlayerPrefs::OpenInMemory();
    core::LocalPlayer::ResetToUnloaded();
    legacyRoot_ = std::filesystem::temp_directory_path() /
                  ("pelmora-legacy-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(legacyRoot_);
    core::LocalPlayer::SetLegacyPrefsRoot(legacyRoot_.string() + "/");
  }
  void TearDown() override {
    core::LocalPlayer::ResetToUnloaded();
    engine::PlayerPrefs::Close();
    std::filesystem::remove_all(legacyRoot_);
    EngineTest::TearDown();
  }
  // Writes the old preference file of the earlier edition with `xml` as its content.
  void WriteLegacyFile(const std::string& xml) {
    auto folder = legacyRoot_ / core::LocalPlayer::kLegacyPackage / "shared_prefs";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "pref.xml") << xml;
  }
  // A new run of the app on the same store: the profile forgets everything and loads again.
  static void Relaunch() {
    core::LocalPlayer::ResetToUnloaded();
    core::LocalPlayer::Get().LoadLocalPlayer();
  }
  std::filesystem::path legacyRoot_;
};
