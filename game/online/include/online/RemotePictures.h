// Pictures downloaded at run time (profile photos), kept in memory under sprite ids of their
// own ("remote/<n>") so an Image can show them like any generated sprite; the bytes are kept
// as engine runtime sprites, which the backend decodes.
#pragma once

#include <string>
#include <string_view>

namespace online {

class RemotePictures {
 public:
  RemotePictures() = delete;
  static constexpr std::string_view kPrefix = "remote/";

  // Keeps `bytes` downloaded from `address` and answers their sprite id; every download gets
  // a new id, so a changed picture is never drawn from an older cached copy.
  static std::string Store(const std::string& address, std::string bytes);
  // The bytes of `sprite`, or nullptr for an id not made here.
  static const std::string* Bytes(std::string_view sprite);
  static void Clear();
};

}  // namespace online
