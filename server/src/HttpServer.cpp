// cpp-httplib setup and the mapping of requests onto GameApi.
#include "server/HttpServer.h"

#include <httplib.h>

#include <sys/socket.h>

#include <charconv>

#include "engine/Log.h"
#include "server/ConsoleAssets.h"
#include "server/Replies.h"
#include "speech/SpeechEndpoint.h"

namespace server {
namespace {

constexpr size_t kMaxHeaderBytes = 16 * 1024;
constexpr size_t kMaxHeaderCount = 64;
constexpr int kReadTimeoutSeconds = 10;
constexpr size_t kKeepAliveRequests = 100'000;

void SendJson(httplib::Response& response, const ApiAnswer& answer) {
  response.status = answer.status;
  response.set_content(answer.body, "application/json");
}

void SendError(httplib::Response& response, int status, const std::string& message) {
  SendJson(response, ApiAnswer{status, engine::json::Write(Reply{false, message})});
}

void SendWeb(httplib::Response& response, const WebAnswer& answer) {
  response.status = answer.status;
  for (const auto& [name, value] : answer.headers) response.set_header(name, value);
  response.set_content(answer.body, answer.contentType);
}

// The query string's and an urlencoded form body's fields; the first value of a name wins.
WebParams ParamsOf(const httplib::Request& request) {
  WebParams params;
  for (const auto& [name, value] : request.params) params.emplace(name, value);
  return params;
}

ApiRequest ToApiRequest(const httplib::Request& request) {
  ApiRequest out;
  if (request.matches.size() > 1) out.pathId = request.matches[1];
  out.body = request.body;
  out.authorization = request.get_header_value("Authorization");
  out.idToken = request.get_header_value("X-Id-Token");
  out.device = request.get_header_value("X-Device");
  out.syncSeq = request.get_header_value("X-Sync-Seq");
  out.remote = request.remote_addr;
  return out;
}

// Framing that proxies and servers may read differently is refused before the body is read,
// and so is a body declared larger than the limit.
httplib::Server::HandlerResponse CheckFraming(const httplib::Request& request, httplib::Response& response,
                                              size_t bodyLimit) {
  // The body of a refused request is never read, so the connection cannot carry another one.
  response.set_header("Connection", "close");
  size_t headerBytes = 0;
  for (const auto& [name, value] : request.headers) headerBytes += name.size() + value.size() + 4;
  if (headerBytes > kMaxHeaderBytes || request.headers.size() > kMaxHeaderCount) {
    SendError(response, 431, "the request headers are too large");
    return httplib::Server::HandlerResponse::Handled;
  }
  size_t lengths = request.get_header_value_count("Content-Length");
  bool chunked = request.has_header("Transfer-Encoding");
  if (lengths > 1) {
    SendError(response, 400, "the request has more than one Content-Length");
    return httplib::Server::HandlerResponse::Handled;
  }
  if (chunked && lengths > 0) {
    SendError(response, 400, "the request has both Content-Length and Transfer-Encoding");
    return httplib::Server::HandlerResponse::Handled;
  }
  if (chunked && request.get_header_value("Transfer-Encoding") != "chunked") {
    SendError(response, 400, "the only Transfer-Encoding understood is chunked");
    return httplib::Server::HandlerResponse::Handled;
  }
  if (lengths == 1) {
    const std::string& text = request.get_header_value("Content-Length");
    size_t length = 0;
    auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), length);
    if (code != std::errc() || end != text.data() + text.size()) {
      SendError(response, 400, "the Content-Length is not a number");
      return httplib::Server::HandlerResponse::Handled;
    }
    if (length > bodyLimit) {
      SendError(response, 413, "the request body is larger than " + std::to_string(bodyLimit) + " bytes");
      return httplib::Server::HandlerResponse::Handled;
    }
  }
  response.headers.erase("Connection");
  return httplib::Server::HandlerResponse::Unhandled;
}

// Only the route's first segment is logged: paths may name accounts, and no header is logged.
std::string RouteName(const std::string& path) {
  size_t end = path.find('/', 1);
  return path.substr(0, end == std::string::npos ? std::min<size_t>(path.size(), 40) : end);
}

}  // namespace

HttpServer::HttpServer(const ServerSettings& settings) : settings_(settings) {
  if (!settings.tlsCert.empty()) {
    http_ = std::make_unique<httplib::SSLServer>(settings.tlsCert.c_str(), settings.tlsKey.c_str());
  } else {
    http_ = std::make_unique<httplib::Server>();
  }
  int threads = settings.threads;
  http_->new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<size_t>(threads)); };
  // Without TCP_NODELAY a keep-alive answer waits for the client's delayed ACK (about 40 ms).
  http_->set_tcp_nodelay(true);
  http_->set_payload_max_length(settings.bodyLimit);
  http_->set_read_timeout(kReadTimeoutSeconds, 0);
  http_->set_write_timeout(kReadTimeoutSeconds, 0);
  http_->set_keep_alive_max_count(kKeepAliveRequests);
  http_->set_keep_alive_timeout(5);
  http_->set_socket_options([this](socket_t socket) {
    httplib::default_socket_options(socket);
    listenSocket_ = socket;
  });
  size_t bodyLimit = settings.bodyLimit;
  http_->set_pre_routing_handler([bodyLimit](const httplib::Request& request, httplib::Response& response) {
    return CheckFraming(request, response, bodyLimit);
  });
  http_->set_error_handler([](const httplib::Request&, httplib::Response& response) {
    if (!response.body.empty()) return;
    std::string message = response.status == 404   ? "no such route on this server"
                          : response.status == 413 ? "the request body is too large"
                          : response.status == 431 ? "the request headers are too large"
                                                   : "the request could not be read";
    SendError(response, response.status, message);
  });
  http_->set_exception_handler([](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
    SendError(response, 500, "the server failed on this request");
  });
  if (settings.logLevel == "debug") {
    http_->set_logger([](const httplib::Request& request, const httplib::Response& response) {
      engine::Log::Debug(request.method + " " + RouteName(request.path) + " " + std::to_string(response.status));
    });
  }
}

HttpServer::~HttpServer() = default;

void HttpServer::Mount(GameApi& api) {
  using Handler = ApiAnswer (GameApi::*)(const ApiRequest&);
  auto route = [&api](Handler handler) {
    return [&api, handler](const httplib::Request& request, httplib::Response& response) {
      SendJson(response, (api.*handler)(ToApiRequest(request)));
    };
  };
  http_->Post("/usercreate", route(&GameApi::Register));
  http_->Patch(R"(/usersession/([^/]+))", route(&GameApi::Sync));
  http_->Delete(R"(/usersession/([^/]+))", route(&GameApi::DeletePlayer));
  http_->Get(R"(/useremaillogin/15/([^/]+))", route(&GameApi::SignInLookup));
  http_->Get(R"(/userleaderboard/15/([^/]+))", route(&GameApi::Leaderboard));
  http_->Get(R"(/otherplayer/15/([^/]+))", route(&GameApi::OtherPlayer));
  http_->Post("/feedback", route(&GameApi::SubmitFeedback));
  http_->Get(R"(/feedbackhistory/15/([^/]+))", route(&GameApi::FeedbackHistory));
  http_->Get(R"(/sendgift/15/([^/]+))", route(&GameApi::ReceivedGifts));
  http_->Post("/creategift", route(&GameApi::CreateGift));
  http_->Patch(R"(/giftpatch/([^/]+))", route(&GameApi::ConsumeGift));
  speech::AddSpeechRoute(*http_);
  http_->Get("/health", [&api](const httplib::Request&, httplib::Response& response) {
    SendJson(response, api.Health());
  });
  http_->Get("/version", [&api](const httplib::Request&, httplib::Response& response) {
    SendJson(response, api.Version());
  });
}

void HttpServer::Mount(DevIssuer& issuer) {
  using Page = WebAnswer (DevIssuer::*)(const WebParams&);
  auto page = [&issuer](Page handler) {
    return [&issuer, handler](const httplib::Request& request, httplib::Response& response) {
      SendWeb(response, (issuer.*handler)(ParamsOf(request)));
    };
  };
  http_->Get("/.well-known/openid-configuration", [&issuer](const httplib::Request&, httplib::Response& response) {
    SendWeb(response, issuer.Discovery());
  });
  http_->Get("/dev-issuer/jwks", [&issuer](const httplib::Request&, httplib::Response& response) {
    SendWeb(response, issuer.Jwks());
  });
  http_->Get(R"(/dev-issuer/picture/([^/]+))", [&issuer](const httplib::Request& request, httplib::Response& response) {
    SendWeb(response, issuer.Picture(request.matches[1]));
  });
  http_->Get("/dev-issuer/authorize", page(&DevIssuer::AuthorizePage));
  http_->Post("/dev-issuer/authorize", page(&DevIssuer::Authorize));
  http_->Post("/dev-issuer/token", page(&DevIssuer::Token));
}

void HttpServer::Mount(AdminConsole& console) {
  // The page may load only its own script and style, and never inside another site's frame.
  auto page = [](const std::string& name) {
    return [name](const httplib::Request&, httplib::Response& response) {
      auto asset = FindConsoleAsset(name);
      response.set_header("Content-Security-Policy",
                          "default-src 'self'; base-uri 'none'; form-action 'self'; frame-ancestors 'none'");
      response.set_header("X-Frame-Options", "DENY");
      response.set_header("X-Content-Type-Options", "nosniff");
      response.set_header("Referrer-Policy", "no-referrer");
      response.set_header("Cache-Control", "no-cache");
      response.set_content(std::string(asset->body), std::string(asset->contentType));
    };
  };
  http_->Get("/admin", [](const httplib::Request&, httplib::Response& response) { response.set_redirect("/admin/"); });
  http_->Get("/admin/", page("index.html"));
  http_->Get("/admin/console.css", page("console.css"));
  http_->Get("/admin/console.js", page("console.js"));

  using Route = WebAnswer (AdminConsole::*)(const ConsoleRequest&);
  auto route = [&console](Route handler) {
    return [&console, handler](const httplib::Request& request, httplib::Response& response) {
      ConsoleRequest in;
      if (request.matches.size() > 1) in.pathId = request.matches[1];
      in.body = request.body;
      in.cookie = request.get_header_value("Cookie");
      in.csrf = request.get_header_value("X-CSRF-Token");
      in.remote = request.remote_addr;
      in.params = ParamsOf(request);
      SendWeb(response, (console.*handler)(in));
    };
  };
  http_->Post("/admin/api/signin", route(&AdminConsole::SignIn));
  http_->Post("/admin/api/signout", route(&AdminConsole::SignOut));
  http_->Get("/admin/api/session", route(&AdminConsole::Session));
  http_->Get("/admin/api/conversations", route(&AdminConsole::Conversations));
  http_->Get(R"(/admin/api/conversations/([^/]+))", route(&AdminConsole::Thread));
  http_->Post(R"(/admin/api/conversations/([^/]+))", route(&AdminConsole::Answer));
  http_->Get("/admin/api/players", route(&AdminConsole::Players));
  http_->Get(R"(/admin/api/players/([^/]+))", route(&AdminConsole::Player));
  http_->Delete(R"(/admin/api/players/([^/]+))", route(&AdminConsole::DeletePlayer));
  http_->Get("/admin/api/leaderboard", route(&AdminConsole::Leaderboard));
}

int HttpServer::Bind(std::string* error) {
  if (!http_->is_valid()) {
    if (error) *error = "the TLS certificate or key could not be loaded";
    return -1;
  }
  int port = settings_.port == 0 ? http_->bind_to_any_port(settings_.listen)
                                 : (http_->bind_to_port(settings_.listen, settings_.port) ? settings_.port : -1);
  // The library listens with a backlog of 5, so a burst of players connecting at once would
  // see refused handshakes retried a second or more later; listening again widens the queue.
  if (port >= 0 && listenSocket_ >= 0) ::listen(listenSocket_, SOMAXCONN);
  if (port < 0 && error) *error = "cannot listen on " + settings_.listen + ":" + std::to_string(settings_.port);
  return port;
}

bool HttpServer::Serve() { return http_->listen_after_bind(); }

void HttpServer::Stop() { http_->stop(); }

bool HttpServer::Running() const { return http_->is_running(); }

}  // namespace server
