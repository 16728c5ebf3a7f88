// A SQLite store of the server's own in a temporary folder, for the server's benchmarks: made
// under PELMORA_BENCH_DIR (or the system's temporary folder) and removed with the object.
#pragma once

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "server/Storage.h"

class TempStore {
 public:
  TempStore() {
    const char* base = getenv("PELMORA_BENCH_DIR");
    std::string pattern =
        ((base ? std::filesystem::path(base) : std::filesystem::temp_directory_path()) / "pelmora-bench.XXXXXX")
            .string();
    dir_ = mkdtemp(pattern.data()) ? pattern : "";
    std::string error;
    storage = server::OpenStorage("sqlite:" + dir_ + "/bench.db", 8, &error);
    if (!storage) {
      fprintf(stderr, "cannot open the bench store in %s: %s\n", dir_.c_str(), error.c_str());
      abort();
    }
  }
  ~TempStore() {
    storage.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  TempStore(const TempStore&) = delete;
  TempStore& operator=(const TempStore&) = delete;

  // The database file, for a connection of the benchmark's own.
  std::string Path() const { return dir_ + "/bench.db"; }

  std::unique_ptr<server::Storage> storage;

 private:
  std::string dir_;
};
