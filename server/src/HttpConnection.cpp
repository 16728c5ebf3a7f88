// The request cycle of one connection on Boost.Beast: the raw head is read first and checked
// (Beast would fold obs-fold lines silently), then parsed, then the body is read under the limit.
// Whatever a step throws ends its connection alone, with an answer where one can still go.
#include "server/HttpConnection.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/ssl/stream.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <optional>

#include "server/FramingCheck.h"

namespace server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using Parser = http::request_parser<http::string_body>;
using ErrorCode = boost::system::error_code;

// Ends the read of a head at its blank line, or at the first line that ends in a bare LF, so
// that such a head is refused at once. Looks back into `raw` for the byte before a window.
struct HeadEnd {
  const std::string* raw;

  template <class Iterator>
  std::pair<Iterator, bool> operator()(Iterator begin, Iterator end) const {
    const char* start = raw->data();
    for (Iterator at = begin; at != end; ++at) {
      if (*at != '\n') continue;
      const char* lf = &*at;
      if (lf == start || lf[-1] != '\r') return {at + 1, true};
      if (lf - start >= 3 && lf[-2] == '\n' && lf[-3] == '\r') return {at + 1, true};
    }
    return {end, false};
  }
};

// A head the read stopped at for a bare LF does not end in a blank line.
bool EndsWithBlankLine(std::string_view head) { return head.size() >= 4 && head.substr(head.size() - 4) == "\r\n\r\n"; }

// What is left unparsed when the body's buffer is full: the line of a chunk's size (after the
// line end of the chunk before) with no end yet, or the last chunk's line and its trailers.
bool InTrailers(std::string_view pending) {
  if (pending.substr(0, 2) == "\r\n") pending.remove_prefix(2);
  return pending.find("\r\n") != std::string_view::npos;
}

}  // namespace
}  // namespace server

template <>
struct boost::asio::is_match_condition<server::HeadEnd> : std::true_type {};

namespace server {
namespace {

template <class Stream>
class Connection : public std::enable_shared_from_this<Connection<Stream>> {
 public:
  template <class... StreamArguments>
  Connection(const HttpRouter& router, const ConnectionRules& rules, std::shared_ptr<void> ticket,
             std::atomic<int>* active, StreamArguments&&... arguments)
      : stream_(std::forward<StreamArguments>(arguments)...),
        router_(router),
        rules_(rules),
        ticket_(std::move(ticket)),
        active_(active) {}

  ~Connection() {
    // counted_ is set only when active_ is not null, so no null check is needed here.
    if (counted_) --*active_;
  }

  void Start() {
    Guarded([&] {
      ErrorCode ignored;
      remote_ = beast::get_lowest_layer(stream_).socket().remote_endpoint(ignored).address();
      if constexpr (kTls) {
        beast::get_lowest_layer(stream_).expires_after(rules_.headTimeout);
        stream_.async_handshake(asio::ssl::stream_base::server, [self = this->shared_from_this()](ErrorCode error) {
          if (!error) self->Guarded([&] { self->ReadHead(); });
        });
      } else {
        ReadHead();
      }
    });
  }

 private:
  static constexpr bool kTls = !std::is_same_v<Stream, beast::tcp_stream>;

  // Runs one step of the connection. A step that throws (the parser on input it cannot hold,
  // memory running out) is refused with a 400 when no answer is on its way yet, else closed;
  // either way the exception goes no further than this connection.
  template <class Step>
  void Guarded(Step&& step) {
    try {
      step();
    } catch (...) {
      try {
        if (answering_) return Close();
        Refuse({400, "the request could not be read"});
      } catch (...) {
        ErrorCode ignored;
        beast::get_lowest_layer(stream_).socket().close(ignored);
      }
    }
  }

  void ReadHead() {
    answering_ = false;
    beast::get_lowest_layer(stream_).expires_after(rules_.headTimeout);
    asio::async_read_until(stream_, asio::dynamic_buffer(raw_, kMaxHeadBytes), HeadEnd{&raw_},
                           [self = this->shared_from_this()](ErrorCode error, size_t headSize) {
                             self->Guarded([&] { self->OnHead(error, headSize); });
                           });
  }

  void OnHead(ErrorCode error, size_t headSize) {
    if (error == asio::error::not_found) return Refuse({431, "the request headers are too large"});
    if (error) return Close();  // the client left, or sent no whole head in time
    std::string_view head(raw_.data(), headSize);
    if (!EndsWithBlankLine(head)) return Refuse({400, "a line of the request head ends in LF without CR"});
    if (auto refusal = CheckHeadLines(head)) return Refuse(*refusal);
    if (active_ && !counted_) {
      counted_ = true;
      ++*active_;
    }
    parser_.emplace();
    parser_->header_limit(static_cast<std::uint32_t>(kMaxHeadBytes));
    parser_->body_limit(rules_.bodyLimit);
    parser_->on_chunk_header(onChunkHeader_);
    ErrorCode parseError;
    for (size_t parsed = 0; !parseError && !parser_->is_header_done() && parsed < headSize;) {
      size_t used = parser_->put(asio::buffer(raw_.data() + parsed, headSize - parsed), parseError);
      if (used == 0 && !parseError) parseError = http::error::need_more;
      parsed += used;
    }
    if (parseError == http::error::body_limit)
      return Refuse({413, "the request body is larger than " + std::to_string(rules_.bodyLimit) + " bytes"});
    if (parseError || !parser_->is_header_done()) return Refuse({400, "the request could not be read"});
    // What follows the head is the body, or the next request of a pipelining client.
    buffer_.commit(asio::buffer_copy(buffer_.prepare(raw_.size() - headSize),
                                     asio::buffer(raw_.data() + headSize, raw_.size() - headSize)));
    raw_.clear();
    request_ = HttpRequest{};
    const auto& message = parser_->get();
    request_.method = std::string(message.method_string());
    for (const auto& field : message) request_.headers.emplace_back(field.name_string(), field.value());
    if (auto refusal = CheckFraming(request_, rules_.bodyLimit)) return Refuse(*refusal);
    if (auto refusal = CheckHost(request_, message.version())) return Refuse(*refusal);
    std::string target(message.target());
    size_t query = target.find('?');
    request_.path = PercentDecode(target.substr(0, query), false);
    if (query != std::string::npos) AddUrlEncodedParams(target.substr(query + 1), request_.params);
    request_.remoteAddress = rules_.trustedProxies ? rules_.trustedProxies->ClientOf(remote_, request_.HeaderValues("X-Forwarded-For"))
                                                   : remote_.to_string();
    if (parser_->is_done()) return Answer();
    if (beast::iequals(message[http::field::expect], "100-continue")) return SendContinue();
    ReadBody();
  }

  void SendContinue() {
    static const std::string kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
    beast::get_lowest_layer(stream_).expires_after(rules_.readTimeout);
    asio::async_write(stream_, asio::buffer(kContinue), [self = this->shared_from_this()](ErrorCode error, size_t) {
      if (error) return self->Close();
      self->Guarded([&] { self->ReadBody(); });
    });
  }

  void ReadBody() {
    beast::get_lowest_layer(stream_).expires_after(rules_.readTimeout);
    bodyBytes_ = 0;
    chunkRefusal_.reset();
    ReadMoreBody();
  }

  // The body is read a buffer at a time, so that its bytes as sent (a chunked body's framing
  // and trailers too) count against the limit as they arrive.
  void ReadMoreBody() {
    http::async_read_some(stream_, buffer_, *parser_, [self = this->shared_from_this()](ErrorCode error, size_t used) {
      self->Guarded([&] { self->OnBodyBytes(error, used); });
    });
  }

  void OnBodyBytes(ErrorCode error, size_t used) {
    bodyBytes_ += used;
    if (error == http::error::body_limit || (!error && bodyBytes_ > rules_.bodyLimit)) return Refuse(TooLarge());
    if (error == http::error::buffer_overflow) {
      auto pending = buffer_.data();
      if (InTrailers({static_cast<const char*>(pending.data()), pending.size()}))
        return Refuse({431, "the request trailers are larger than " + std::to_string(kMaxHeadBytes) + " bytes"});
      return Refuse({400, "a chunk's size line is longer than " + std::to_string(kMaxHeadBytes) + " bytes"});
    }
    if (error && chunkRefusal_) return Refuse(*chunkRefusal_);
    if (error == beast::error::timeout || error == http::error::end_of_stream) return Close();
    if (error) return Refuse({400, "the request body could not be read"});
    if (!parser_->is_done()) return ReadMoreBody();
    Answer();
  }

  Refusal TooLarge() const {
    return {413, "the request body is larger than " + std::to_string(rules_.bodyLimit) + " bytes"};
  }

  // Chunk extensions mean nothing to this server; only a few bytes of them are let through.
  void OnChunkHeader(std::uint64_t, beast::string_view extensions, ErrorCode& error) {
    if (extensions.size() <= kMaxChunkExtensionBytes) return;
    chunkRefusal_ = Refusal{400, "a chunk extension is longer than " + std::to_string(kMaxChunkExtensionBytes) + " bytes"};
    error = http::error::bad_chunk_extension;
  }

  void Answer() {
    answering_ = true;
    auto& message = parser_->get();
    request_.body = std::move(message.body());
    if (beast::iequals(message[http::field::content_type], "application/x-www-form-urlencoded"))
      AddUrlEncodedParams(request_.body, request_.params);
    keepAlive_ = message.keep_alive();
    router_.Dispatch(request_, AnswerOnce());
  }

  // The route's way back: the first answer given is written on this connection's loop, from
  // whichever thread gives it. Nothing else touches the connection meanwhile.
  HttpRouter::Respond AnswerOnce() {
    struct Slot {
      explicit Slot(std::shared_ptr<Connection> connection) : self(std::move(connection)) {
        if (self->rules_.owed) self->rules_.owed->Owe();
      }
      ~Slot() {
        if (self->rules_.owed) self->rules_.owed->Paid();
      }
      std::shared_ptr<Connection> self;
      std::atomic<bool> given{false};
    };
    auto slot = std::make_shared<Slot>(this->shared_from_this());
    return [slot](HttpResponse response) {
      if (slot->given.exchange(true)) return;
      auto& self = slot->self;
      asio::dispatch(self->stream_.get_executor(), [self, response = std::move(response)]() mutable {
        self->Guarded([&] { self->Write(std::move(response), self->keepAlive_); });
      });
    };
  }

  // The rest of a refused request is never read, so the connection cannot carry another one.
  void Refuse(const Refusal& refusal) { Write(ErrorResponse(refusal.status, refusal.message), false); }

  void Write(HttpResponse answer, bool keepAlive) {
    answering_ = true;
    if (rules_.onAnswer) rules_.onAnswer(request_, answer.status);
    response_ = {};
    response_.version(11);
    response_.result(static_cast<unsigned>(answer.status));
    for (const auto& [name, value] : answer.headers) response_.insert(name, value);
    if (!answer.contentType.empty()) response_.set(http::field::content_type, answer.contentType);
    response_.body() = std::move(answer.body);
    response_.keep_alive(keepAlive);
    response_.prepare_payload();
    beast::get_lowest_layer(stream_).expires_after(rules_.readTimeout);
    http::async_write(stream_, response_, [self = this->shared_from_this(), keepAlive](ErrorCode error, size_t) {
      if (error || !keepAlive) return self->Close();
      self->Guarded([&] {
        self->TakeBufferedBytes();
        self->ReadHead();
      });
    });
  }

  // A pipelined request's bytes read with the last body go back in front of the next head.
  void TakeBufferedBytes() {
    auto data = buffer_.data();
    raw_.assign(static_cast<const char*>(data.data()), data.size());
    buffer_.consume(buffer_.size());
  }

  void Close() {
    auto& tcp = beast::get_lowest_layer(stream_);
    if constexpr (kTls) {
      // The TLS shutdown waits for the peer's part, so a silent client is given two seconds.
      tcp.expires_after(std::chrono::seconds(2));
      stream_.async_shutdown([self = this->shared_from_this()](ErrorCode) {
        ErrorCode ignored;
        beast::get_lowest_layer(self->stream_).socket().close(ignored);
      });
    } else {
      ErrorCode ignored;
      tcp.socket().shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
      tcp.socket().close(ignored);
    }
  }

  Stream stream_;
  const HttpRouter& router_;
  const ConnectionRules& rules_;
  std::shared_ptr<void> ticket_;
  std::atomic<int>* active_;
  bool counted_ = false;
  bool keepAlive_ = false;
  bool answering_ = false;  // an answer to the current request is being made or written
  asio::ip::address remote_;
  std::string raw_;  // bytes read towards the next head
  // What the body's parser has not taken yet, at most a head's size: a chunk's size line or
  // the trailers cannot grow past it.
  beast::flat_buffer buffer_{kMaxHeadBytes};
  size_t bodyBytes_ = 0;  // of the current request's body, as sent
  std::optional<Refusal> chunkRefusal_;
  std::function<void(std::uint64_t, beast::string_view, ErrorCode&)> onChunkHeader_ =
      [this](std::uint64_t size, beast::string_view extensions, ErrorCode& error) {
        OnChunkHeader(size, extensions, error);
      };
  std::optional<Parser> parser_;
  HttpRequest request_;
  http::response<http::string_body> response_;
};

}  // namespace

// A null tls means plain HTTP. Nothing is kept here: the pending handlers own the connection.
void StartHttpConnection(asio::ip::tcp::socket socket, asio::ssl::context* tls, const HttpRouter& router,
                         const ConnectionRules& rules, std::shared_ptr<void> ticket, std::atomic<int>* active) {
  if (tls) {
    std::make_shared<Connection<beast::ssl_stream<beast::tcp_stream>>>(router, rules, std::move(ticket), active,
                                                                       std::move(socket), *tls)
        ->Start();
  } else {
    std::make_shared<Connection<beast::tcp_stream>>(router, rules, std::move(ticket), active, std::move(socket))
        ->Start();
  }
}

// Writes the answer by hand, blocking and unencrypted, without reading a request. Errors are
// ignored because the socket is closed either way.
void RefuseConnection(asio::ip::tcp::socket& socket, int status, const std::string& message) {
  HttpResponse refusal = ErrorResponse(status, message);
  std::string reply = "HTTP/1.1 " + std::to_string(status) + " " +
                      std::string(http::obsolete_reason(static_cast<http::status>(status))) +
                      "\r\nConnection: close\r\nContent-Type: application/json\r\nContent-Length: " +
                      std::to_string(refusal.body.size()) + "\r\n\r\n" + refusal.body;
  ErrorCode ignored;
  asio::write(socket, asio::buffer(reply), ignored);
  socket.shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
  socket.close(ignored);
}

}  // namespace server
