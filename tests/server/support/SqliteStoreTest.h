// The fixture of the tests that run against a real SQLite store: a fresh database file in a
// folder of its own for each test, removed after it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ServerProcess.h"
#include "server/Storage.h"

namespace servertest {

class SqliteStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = MakeTempDir();
    url_ = "sqlite:" + dir_ + "/store.db";
    std::string error;
    storage_ = server::OpenStorage(url_, 2, &error);
    ASSERT_TRUE(storage_) << error;
  }
  void TearDown() override {
    storage_.reset();
    RemoveTree(dir_);
  }

  std::string dir_;
  std::string url_;  // for a second store on the same database
  std::unique_ptr<server::Storage> storage_;
};

}  // namespace servertest
