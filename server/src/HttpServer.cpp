// The listener on Asio, and the mapping of requests onto GameApi and the web parts.
#include "server/HttpServer.h"

#include <atomic>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/thread_pool.hpp>
#include <thread>
#include <vector>

#include <sched.h>

#include "engine/Log.h"
#include "server/ConnectionLimit.h"
#include "server/ConsoleAssets.h"
#include "server/HttpConnection.h"
#include "server/HttpRouter.h"
#include "speech/SpeechEndpoint.h"

namespace server {
namespace {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

void SendJson(HttpResponse& response, const ApiAnswer& answer) {
  response.status = answer.status;
  if (answer.retryAfterSeconds > 0) response.SetHeader("Retry-After", std::to_string(answer.retryAfterSeconds));
  response.SetContent(answer.body, "application/json");
}

void SendWeb(HttpResponse& response, const WebAnswer& answer) {
  response.status = answer.status;
  for (const auto& [name, value] : answer.headers) response.SetHeader(name, value);
  response.SetContent(answer.body, answer.contentType);
}

// The query string's and an urlencoded form body's fields; the first value of a name wins.
WebParams ParamsOf(const HttpRequest& request) {
  WebParams params;
  for (const auto& [name, value] : request.params) params.emplace(name, value);
  return params;
}

std::string PathId(const HttpRequest& request) {
  return request.matches.size() > 1 ? request.matches[1] : "";
}

ApiRequest ToApiRequest(const HttpRequest& request) {
  ApiRequest out;
  out.pathId = PathId(request);
  out.body = request.body;
  out.authorization = request.Header("Authorization");
  out.idToken = request.Header("X-Id-Token");
  out.device = request.Header("X-Device");
  out.syncSeq = request.Header("X-Sync-Seq");
  out.remote = request.remoteAddress;
  out.before = request.Param("before");
  out.limit = request.Param("limit");
  return out;
}

// A route answering with a part's handler of the request, as JSON.
template <class Part>
using ApiHandler = ApiAnswer (Part::*)(const ApiRequest&);
template <class Part>
auto ApiRoute(Part& part, ApiHandler<Part> handler) {
  return [&part, handler](const HttpRequest& request, HttpResponse& response) {
    SendJson(response, (part.*handler)(ToApiRequest(request)));
  };
}

// Only the route's first segment is logged: paths may name accounts, and no header is logged.
std::string RouteName(const std::string& path) {
  size_t end = path.find('/', 1);
  return path.substr(0, end == std::string::npos ? std::min<size_t>(path.size(), 40) : end);
}

// Runs `work`; what it throws is logged and goes no further, so that one request's failure
// never ends the process. False when it threw.
template <class Work>
bool Contained(Work& work) {
  try {
    work();
    return true;
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("a request failed: ") + error.what());
  } catch (...) {
    engine::Log::Error("a request failed");
  }
  return false;
}

// Runs an event loop as run() does; a handler that throws is contained and the loop runs on
// (the handler's connection goes with it).
void RunLoop(asio::io_context& context) {
  auto run = [&] { context.run(); };
  while (!Contained(run)) {
  }
}

// The cores this process may run on (a pinned server gets fewer than the machine has).
int UsableCores() {
  cpu_set_t cores;
  if (sched_getaffinity(0, sizeof(cores), &cores) == 0) return std::max(1, CPU_COUNT(&cores));
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

}  // namespace

// One event loop per core, each connection on one of them for its whole life: the thread that
// sees a request ready reads it and starts its route. No route waits on a loop: those that
// wait run on the workers, a sync is answered by its writer once committed, and either hands
// its answer back to the connection's loop. A new connection goes to the loop with the fewest
// connections that have sent a request (then the fewest open): a connection that never sends
// one takes nobody's turn. Connections are accepted on a loop of their own.
struct HttpServer::Listener {
  struct Loop {
    // First, so that they outlive the connections the context ends.
    std::atomic<int> open{0};
    std::atomic<int> active{0};
    asio::io_context context{1};
    asio::executor_work_guard<asio::io_context::executor_type> keepRunning{context.get_executor()};
  };

  explicit Listener(const ServerSettings& settings)
      : limit(settings.connectionsPerAddress),
        proxies(TrustedProxies::Parse(settings.trustedProxies, nullptr).value_or(TrustedProxies{})),
        workers(static_cast<size_t>(settings.workers)) {
    int count = settings.threads > 0 ? settings.threads : UsableCores();
    for (int i = 0; i < count; ++i) loops.push_back(std::make_unique<Loop>());
    acceptor.emplace(acceptLoop);
    rules.owed = &owed;
    if (!proxies.Empty()) rules.trustedProxies = &proxies;
    router.SetOffload([this](std::function<void()> job) {
      asio::post(workers, [job = std::move(job)] { Contained(job); });
    });
  }

  void Accept() {
    acceptor->async_accept([this](boost::system::error_code error, tcp::socket socket) {
      if (error == asio::error::operation_aborted || !acceptor->is_open()) return;
      if (!error) Admit(std::move(socket));
      Accept();
    });
  }

  // Searched from after the last one chosen, so that connections arriving together spread
  // over loops that are equally busy.
  Loop& Quietest() {
    auto load = [](const Loop& loop) { return std::pair{loop.active.load(), loop.open.load()}; };
    size_t best = nextLoop;
    for (size_t step = 1; step < loops.size(); ++step) {
      size_t i = (nextLoop + step) % loops.size();
      if (load(*loops[i]) < load(*loops[best])) best = i;
    }
    nextLoop = (best + 1) % loops.size();
    return *loops[best];
  }

  // A trusted proxy's connections carry many clients' requests, so they are not capped by its
  // address (the proxy caps its own clients').
  void Admit(tcp::socket socket) {
    boost::system::error_code failed;
    socket.set_option(tcp::no_delay(true), failed);
    auto peer = socket.remote_endpoint(failed).address();
    std::shared_ptr<void> ticket = proxies.Contains(peer) ? std::make_shared<int>() : limit.Admit(peer.to_string());
    if (!ticket) return RefuseConnection(socket, 429, "too many connections from this address");
    Loop& loop = Quietest();
    auto protocol = socket.local_endpoint(failed).protocol();
    tcp::socket moved(loop.context, protocol, socket.release(failed));
    if (failed) return;
    ++loop.open;
    std::shared_ptr<void> held(&loop, [ticket = std::move(ticket)](Loop* done) { --done->open; });
    asio::post(loop.context, [this, &loop, moved = std::move(moved), held = std::move(held)]() mutable {
      StartHttpConnection(std::move(moved), tls ? &*tls : nullptr, router, rules, std::move(held), &loop.active);
    });
  }

  // What connections use is declared before the loops, so it outlives their last handlers.
  OwedAnswers owed;
  ConnectionLimit limit;
  TrustedProxies proxies;
  std::optional<asio::ssl::context> tls;
  std::string tlsError;
  HttpRouter router;
  ConnectionRules rules;
  std::vector<std::unique_ptr<Loop>> loops;
  // After the loops: ended first, so the answers of its last jobs still find their loops.
  asio::thread_pool workers;
  asio::io_context acceptLoop{1};
  std::optional<tcp::acceptor> acceptor;
  size_t nextLoop = 0;
  std::atomic<bool> running{false};
};

HttpServer::HttpServer(const ServerSettings& settings)
    : settings_(settings), listener_(std::make_unique<Listener>(settings)) {
  if (!settings.tlsCert.empty()) {
    try {
      auto& tls = listener_->tls.emplace(asio::ssl::context::tls_server);
      tls.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                      asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 | asio::ssl::context::no_tlsv1_1);
      tls.use_certificate_chain_file(settings.tlsCert);
      tls.use_private_key_file(settings.tlsKey, asio::ssl::context::pem);
    } catch (const std::exception&) {
      listener_->tlsError = "the TLS certificate or key could not be loaded";
    }
  }
  ConnectionRules& rules = listener_->rules;
  rules.bodyLimit = settings.bodyLimit;
  rules.headTimeout = std::chrono::seconds(settings.headTimeoutSeconds);
  if (settings.logLevel == "debug") {
    rules.onAnswer = [](const HttpRequest& request, int status) {
      engine::Log::Debug(request.method + " " + RouteName(request.path) + " " + std::to_string(status));
    };
  }
}

HttpServer::~HttpServer() = default;

void HttpServer::Mount(GameApi& api) {
  auto route = [&api](ApiHandler<GameApi> handler) { return ApiRoute(api, handler); };
  constexpr auto kWaits = HttpRouter::Runs::OnWorker;
  HttpRouter& http = listener_->router;
  http.Post("/usercreate", route(&GameApi::Register), kWaits);
  http.AddAsync("PATCH", R"(/usersession/([^/]+))", [&api](const HttpRequest& request, HttpRouter::Respond respond) {
    api.Sync(ToApiRequest(request), [respond = std::move(respond)](const ApiAnswer& answer) {
      HttpResponse response;
      SendJson(response, answer);
      respond(std::move(response));
    });
  });
  http.Delete(R"(/usersession/([^/]+))", route(&GameApi::DeletePlayer), kWaits);
  http.Get(R"(/useremaillogin/15/([^/]+))", route(&GameApi::SignInLookup), kWaits);
  // Answered on the loop from the ranking in memory; on a worker when it must read the store
  // first (its refresh each second, in full every 30 s, or top rows changed by a sync).
  http.Add("GET", R"(/userleaderboard/15/([^/]+))", route(&GameApi::Leaderboard),
           [&api] { return !api.Ranking().AnswersFromMemory(); });
  http.Get(R"(/otherplayer/15/([^/]+))", route(&GameApi::OtherPlayer), kWaits);
  http.Post("/feedback", route(&GameApi::SubmitFeedback), kWaits);
  http.Get(R"(/feedbackhistory/15/([^/]+))", route(&GameApi::FeedbackHistory), kWaits);
  http.Get(R"(/sendgift/15/([^/]+))", route(&GameApi::ReceivedGifts), kWaits);
  http.Post("/creategift", route(&GameApi::CreateGift), kWaits);
  http.Patch(R"(/giftpatch/([^/]+))", route(&GameApi::ConsumeGift), kWaits);
  http.Get("/translate_tts", [](const HttpRequest& request, HttpResponse& response) {
    std::optional<std::string> phrase;
    if (request.HasParam("q")) phrase = request.Param("q");
    std::string encoding = request.HasParam("ie") ? request.Param("ie") : "UTF-8";
    speech::SpeechAnswer answer = speech::Answer(encoding, request.Param("tl"), phrase);
    response.status = answer.status;
    response.SetContent(std::move(answer.body), answer.contentType);
  }, kWaits);
  http.Get("/health", [&api](const HttpRequest&, HttpResponse& response) { SendJson(response, api.Health()); }, kWaits);
  http.Get("/version", [&api](const HttpRequest&, HttpResponse& response) { SendJson(response, api.Version()); });
}

void HttpServer::Mount(TournamentApi& tournament) {
  auto route = [&tournament](ApiHandler<TournamentApi> handler) { return ApiRoute(tournament, handler); };
  constexpr auto kWaits = HttpRouter::Runs::OnWorker;
  HttpRouter& http = listener_->router;
  http.Get("/tournament/seed", route(&TournamentApi::Seed), kWaits);
  http.Post("/tournament/seed", route(&TournamentApi::Rotate), kWaits);
  http.Post("/tournament/rounds", route(&TournamentApi::StartRound), kWaits);
  http.Post(R"(/tournament/rounds/([^/]+)/act)", route(&TournamentApi::Act), kWaits);
  http.Get("/tournament/rounds", route(&TournamentApi::History), kWaits);
  http.Get("/tournament/rounds/open", route(&TournamentApi::OpenRound), kWaits);
  http.Get(R"(/tournament/rounds/([^/]+))", route(&TournamentApi::Round), kWaits);  // after "open"
  http.Get("/tournament/ranking", route(&TournamentApi::Ranking), kWaits);
}

void HttpServer::Mount(DevIssuer& issuer) {
  using Page = WebAnswer (DevIssuer::*)(const WebParams&);
  auto page = [&issuer](Page handler) {
    return [&issuer, handler](const HttpRequest& request, HttpResponse& response) {
      SendWeb(response, (issuer.*handler)(ParamsOf(request)));
    };
  };
  HttpRouter& http = listener_->router;
  http.Get("/.well-known/openid-configuration",
           [&issuer](const HttpRequest&, HttpResponse& response) { SendWeb(response, issuer.Discovery()); });
  http.Get("/dev-issuer/jwks",
           [&issuer](const HttpRequest&, HttpResponse& response) { SendWeb(response, issuer.Jwks()); });
  http.Get(R"(/dev-issuer/picture/([^/]+))", [&issuer](const HttpRequest& request, HttpResponse& response) {
    SendWeb(response, issuer.Picture(PathId(request)));
  });
  // Signing and the accounts file wait.
  constexpr auto kWaits = HttpRouter::Runs::OnWorker;
  http.Get("/dev-issuer/authorize", page(&DevIssuer::AuthorizePage), kWaits);
  http.Post("/dev-issuer/authorize", page(&DevIssuer::Authorize), kWaits);
  http.Post("/dev-issuer/token", page(&DevIssuer::Token), kWaits);
}

void HttpServer::Mount(AdminConsole& console) {
  // The page may load only its own script and style, and never inside another site's frame.
  auto page = [](const std::string& name) {
    return [name](const HttpRequest&, HttpResponse& response) {
      auto asset = FindConsoleAsset(name);
      response.SetHeader("Content-Security-Policy",
                         "default-src 'self'; base-uri 'none'; form-action 'self'; frame-ancestors 'none'");
      response.SetHeader("X-Frame-Options", "DENY");
      response.SetHeader("X-Content-Type-Options", "nosniff");
      response.SetHeader("Referrer-Policy", "no-referrer");
      response.SetHeader("Cache-Control", "no-cache");
      response.SetContent(std::string(asset->body), std::string(asset->contentType));
    };
  };
  HttpRouter& http = listener_->router;
  http.Get("/admin", [](const HttpRequest&, HttpResponse& response) { response.Redirect("/admin/"); });
  http.Get("/admin/", page("index.html"));
  http.Get("/admin/console.css", page("console.css"));
  http.Get("/admin/console.js", page("console.js"));

  // Every call reads the database or checks a password: all run on the workers.
  using Route = WebAnswer (AdminConsole::*)(const ConsoleRequest&);
  auto route = [&console](Route handler) {
    return [&console, handler](const HttpRequest& request, HttpResponse& response) {
      ConsoleRequest in;
      in.pathId = PathId(request);
      in.body = request.body;
      in.cookie = request.Header("Cookie");
      in.csrf = request.Header("X-CSRF-Token");
      in.remote = request.remoteAddress;
      in.params = ParamsOf(request);
      SendWeb(response, (console.*handler)(in));
    };
  };
  constexpr auto kWaits = HttpRouter::Runs::OnWorker;
  http.Post("/admin/api/signin", route(&AdminConsole::SignIn), kWaits);
  http.Post("/admin/api/signout", route(&AdminConsole::SignOut), kWaits);
  http.Get("/admin/api/session", route(&AdminConsole::Session), kWaits);
  http.Get("/admin/api/conversations", route(&AdminConsole::Conversations), kWaits);
  http.Get(R"(/admin/api/conversations/([^/]+))", route(&AdminConsole::Thread), kWaits);
  http.Post(R"(/admin/api/conversations/([^/]+))", route(&AdminConsole::Answer), kWaits);
  http.Get("/admin/api/players", route(&AdminConsole::Players), kWaits);
  http.Get(R"(/admin/api/players/([^/]+))", route(&AdminConsole::Player), kWaits);
  http.Delete(R"(/admin/api/players/([^/]+))", route(&AdminConsole::DeletePlayer), kWaits);
  http.Post(R"(/admin/api/players/([^/]+)/ranking)", route(&AdminConsole::SetRanked), kWaits);
  http.Get("/admin/api/log", route(&AdminConsole::Log), kWaits);
  http.Get("/admin/api/leaderboard", route(&AdminConsole::Leaderboard), kWaits);
  http.Get("/admin/api/activity", route(&AdminConsole::Activity), kWaits);
}

int HttpServer::Bind(std::string* error) {
  if (!listener_->tlsError.empty()) {
    if (error) *error = listener_->tlsError;
    return -1;
  }
  boost::system::error_code failure;
  auto address = asio::ip::make_address(settings_.listen, failure);
  tcp::acceptor& acceptor = *listener_->acceptor;
  if (!failure) {
    tcp::endpoint endpoint(address, static_cast<unsigned short>(settings_.port));
    acceptor.open(endpoint.protocol(), failure);
    if (!failure) acceptor.set_option(tcp::acceptor::reuse_address(true), failure);
    if (!failure) acceptor.bind(endpoint, failure);
    // A wide queue, so that a burst of players connecting at once is not refused.
    if (!failure) acceptor.listen(asio::socket_base::max_listen_connections, failure);
  }
  if (failure) {
    boost::system::error_code ignored;
    acceptor.close(ignored);
    if (error) *error = "cannot listen on " + settings_.listen + ":" + std::to_string(settings_.port);
    return -1;
  }
  return acceptor.local_endpoint().port();
}

bool HttpServer::Serve() {
  Listener& listener = *listener_;
  if (!listener.acceptor->is_open()) return false;
  listener.Accept();
  std::vector<std::thread> threads;
  for (auto& loop : listener.loops) threads.emplace_back([loop = loop.get()] { RunLoop(loop->context); });
  listener.running = true;
  RunLoop(listener.acceptLoop);
  for (auto& thread : threads) thread.join();
  // The routes' parts may go once Serve() returns: every answer they owe is given first
  // (into loops that no longer run, so no connection is written to any more).
  listener.workers.join();
  listener.owed.WaitForNone();
  listener.running = false;
  return true;
}

void HttpServer::Stop() {
  if (!listener_->running) return;
  listener_->acceptLoop.stop();
  for (auto& loop : listener_->loops) loop->context.stop();
}

bool HttpServer::Running() const {
  return listener_->running;
}

}  // namespace server
