// Until the online client installs its request, asking for the rank sends nothing.
#include "core/RankRequest.h"

namespace core {
namespace {

class SilentRankRequest final : public RankRequest {
 public:
  void RequestOwnRank(const std::string&, std::function<void()>) override {}
};

std::unique_ptr<RankRequest>& Installed() {
  static std::unique_ptr<RankRequest> installed = std::make_unique<SilentRankRequest>();
  return installed;
}

}  // namespace

RankRequest& RankRequest::Current() { return *Installed(); }

void RankRequest::Install(std::unique_ptr<RankRequest> request) {
  Installed() = request ? std::move(request) : std::make_unique<SilentRankRequest>();
}

}  // namespace core
