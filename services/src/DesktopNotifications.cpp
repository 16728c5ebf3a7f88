// The desktop notification schedule: a JSON file written whole through a temporary file and a
// rename (so a crash leaves the old schedule or the new one, never half of one), and the
// notify-send and gdbus runs that show and close notifications.
#include "services/DesktopNotifications.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/Log.h"

// Keeps channels, pending notifications and the ids of shown ones in three lists, loaded by the
// constructor and saved again by the methods that change them. Schedule only records an entry; the
// notifier is asked to show it when ShowDue runs and finds its local time reached, so the owner
// has to keep calling ShowDue. The notifier's ids go into shown_ and into the file, which lets a
// later run close what an earlier one put up. Fire times are wall-clock values without a zone,
// compared as plain second counts.
extern char** environ;

namespace services {
namespace {

using Json = nlohmann::ordered_json;

// Runs `program` with `args` (no shell) and answers its standard output, or nullopt when it
// could not be run or failed.
std::optional<std::string> Run(const std::vector<std::string>& args) {
  int out[2];
  if (pipe(out) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // In the child, standard output becomes the pipe's write end; only after that copy can both
  // original descriptors be closed.
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, out[1]);
  std::vector<char*> argv;
  for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's copy of the write end must go before reading, or read would never report the end
  // of the output.
  close(out[1]);
  std::string output;
  if (spawned == 0) {
    char buffer[256];
    ssize_t n = 0;
    // Reading to the end before waitpid keeps a talkative child from blocking on a full pipe; a
    // read interrupted by a signal is tried again.
    while ((n = read(out[0], buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR))
      if (n > 0) output.append(buffer, static_cast<size_t>(n));
  }
  close(out[0]);
  if (spawned != 0) return std::nullopt;
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return output;
}

std::string FormatLocal(const LocalDateTime& t) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  return text;
}

// The extra %c catches trailing text: "2024-05-01T09:30:00" fills six fields and is accepted,
// while the same text with a Z behind it fills seven and is refused.
std::optional<LocalDateTime> ParseLocal(const std::string& text) {
  LocalDateTime t;
  char tail = 0;
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &t.year, &t.month, &t.day, &t.hour, &t.minute,
                  &t.second, &tail) != 6)
    return std::nullopt;
  return t;
}

}  // namespace

std::uint32_t NotifySendNotifier::Show(const NotificationChannel& channel, const Notification& notification) {
  // Importance 4 and above is the platform's "high", an urgent desktop notification.
  std::string urgency = channel.importance >= 4 ? "critical" : (channel.importance >= 3 ? "normal" : "low");
  // The "--" ends the options, so a title that starts with a dash is still taken as text. Run
  // waits for notify-send to exit, and so does the caller.
  auto output = Run({"notify-send", "--print-id", "--app-name=" + channel.name, "--urgency=" + urgency,
                     "--icon=" + notification.smallIcon, "--", notification.title, notification.text});
  if (!output) {
    engine::Log::Debug("The desktop notification could not be shown (is notify-send installed?)");
    return 0;
  }
  // With --print-id the output is the new id, so "42" and a line end give 42; text without a
  // leading number gives 0, which ShowDue treats as not shown.
  unsigned long id = std::strtoul(output->c_str(), nullptr, 10);
  return static_cast<std::uint32_t>(id);
}

void NotifySendNotifier::Close(std::uint32_t id) {
  Run({"gdbus", "call", "--session", "--dest", "org.freedesktop.Notifications", "--object-path",
       "/org/freedesktop/Notifications", "--method", "org.freedesktop.Notifications.CloseNotification",
       std::to_string(id)});
}

// Counts seconds from 1970-01-01 on the local clock, so 1970-01-02T01:00:00 gives 86400 + 3600 =
// 90000. It is no Unix time unless the UTC offset is zero; compare it only with other results of
// this function.
std::int64_t LocalSeconds(const LocalDateTime& t) {
  using namespace std::chrono;
  sys_days day = year{t.year} / month{static_cast<unsigned>(t.month)} / static_cast<unsigned>(t.day);
  return day.time_since_epoch().count() * 86400LL + t.hour * 3600LL + t.minute * 60LL + t.second;
}

LocalDateTime LocalNow(const engine::Clock& clock) {
  using namespace std::chrono;
  return SplitLocal(floor<seconds>(clock.Now()) + minutes{clock.UtcOffsetMinutes()});
}

DesktopNotifications::DesktopNotifications(std::filesystem::path file, const engine::Clock& clock,
                                           DesktopNotifier& notifier)
    : file_(std::move(file)), clock_(clock), notifier_(notifier) {
  Read();
}

void DesktopNotifications::DeleteChannel(std::string_view channelId) {
  std::erase_if(channels_, [&](const NotificationChannel& c) { return c.id == channelId; });
  // As on a phone, deleting a channel drops what was scheduled on it.
  std::erase_if(pending_, [&](const Pending& p) { return p.channelId == channelId; });
  Write();
}

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
  // Registering a known id replaces the channel; entries already pending on it stay and will be
  // shown with the new settings.
  std::erase_if(channels_, [&](const NotificationChannel& c) { return c.id == channel.id; });
  channels_.push_back(channel);
  Write();
}

void DesktopNotifications::Schedule(std::string_view channelId, const Notification& notification) {
  if (!FindChannel(channelId)) {
    engine::Log::Warn("A notification was scheduled on the unregistered channel '" + std::string(channelId) +
                      "'; register the channel first");
    return;
  }
  pending_.push_back({std::string(channelId), notification});
  Write();
}

void DesktopNotifications::CancelAllScheduled() {
  pending_.clear();
  Write();
}

void DesktopNotifications::CancelAllDisplayed() {
  for (std::uint32_t id : shown_) notifier_.Close(id);
  shown_.clear();
  Write();
}

void DesktopNotifications::CancelAll() {
  // CancelAllDisplayed ends with Write, which saves the emptied pending list too.
  pending_.clear();
  CancelAllDisplayed();
}

void DesktopNotifications::ShowDue() {
  std::int64_t now = LocalSeconds(LocalNow(clock_));
  auto due = [now](const Pending& p) { return LocalSeconds(p.notification.fireAt) <= now; };
  // With nothing due, the file is left alone instead of being rewritten on each call.
  if (std::none_of(pending_.begin(), pending_.end(), due)) return;
  std::vector<Pending> keep;
  for (auto& entry : pending_) {
    if (!due(entry)) {
      keep.push_back(std::move(entry));
      continue;
    }
    const NotificationChannel* channel = FindChannel(entry.channelId);
    // Read does not check that a pending entry's channel exists, so the lookup can fail; such an
    // entry is dropped.
    if (!channel) continue;
    // An id of 0 is not recorded, and the entry leaves pending_ all the same, so a failed
    // notification is not tried again.
    if (std::uint32_t id = notifier_.Show(*channel, entry.notification)) shown_.push_back(id);
  }
  pending_ = std::move(keep);
  Write();
}

const NotificationChannel* DesktopNotifications::FindChannel(std::string_view id) const {
  for (const auto& channel : channels_)
    if (channel.id == id) return &channel;
  return nullptr;
}

void DesktopNotifications::Read() {
  std::ifstream in(file_);
  if (!in) return;
  Json root = Json::parse(in, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    engine::Log::Warn("The notification schedule " + file_.filename().string() +
                      " could not be read; starting with an empty schedule");
    return;
  }
  try {
    for (const auto& c : root.value("channels", Json::array()))
      channels_.push_back({c.at("id").get<std::string>(), c.at("name").get<std::string>(),
                           c.at("description").get<std::string>(), c.at("importance").get<int>()});
    for (const auto& p : root.value("pending", Json::array())) {
      auto fireAt = ParseLocal(p.at("fireAt").get<std::string>());
      // An unreadable time costs only this entry; a missing field or a wrong type throws and
      // empties all three lists.
      if (!fireAt) continue;
      pending_.push_back({p.at("channel").get<std::string>(),
                          {p.at("title").get<std::string>(), p.at("text").get<std::string>(),
                           p.at("smallIcon").get<std::string>(), p.at("largeIcon").get<std::string>(), *fireAt}});
    }
    for (const auto& id : root.value("shown", Json::array())) shown_.push_back(id.get<std::uint32_t>());
  } catch (const Json::exception&) {
    engine::Log::Warn("The notification schedule " + file_.filename().string() +
                      " has entries of the wrong shape; starting with an empty schedule");
    channels_.clear();
    pending_.clear();
    shown_.clear();
  }
}

void DesktopNotifications::Write() const {
  Json root{{"channels", Json::array()}, {"pending", Json::array()}, {"shown", shown_}};
  for (const auto& c : channels_)
    root["channels"].push_back(
        {{"id", c.id}, {"name", c.name}, {"description", c.description}, {"importance", c.importance}});
  for (const auto& p : pending_) {
    const Notification& n = p.notification;
    root["pending"].push_back({{"channel", p.channelId},
                               {"title", n.title},
                               {"text", n.text},
                               {"smallIcon", n.smallIcon},
                               {"largeIcon", n.largeIcon},
                               {"fireAt", FormatLocal(n.fireAt)}});
  }
  std::filesystem::path temporary = file_;
  // The temporary file sits beside the real one, so the rename stays within one file system.
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::trunc);
    out << root.dump();
    // Flushing here brings write errors out before the rename; on failure the old schedule stays
    // in place.
    if (!out.flush()) {
      engine::Log::Warn("The notification schedule could not be written to " + temporary.string());
      return;
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, file_, error);
  if (error) engine::Log::Warn("The notification schedule could not be saved: " + error.message());
}

}  // namespace services
