// The HTTP client: one curl multi handle; each request owns its easy handle. The client's
// state is shared with the requests so that a request dropped after its client, or a client
// destroyed under running requests, is handled on either side without dangling pointers.
#include "engine/HttpClient.h"

#include <curl/curl.h>

#include <map>
#include <mutex>

namespace engine {
namespace detail {

// Runs HTTP requests without blocking the caller: HttpClient::Send checks and configures a request
// and attaches its easy handle to the multi handle, and HttpClient::Step, which has to be called
// repeatedly, moves the transfers on and collects their results. WriteBody gathers the answer
// while Step runs; Finish or Fail then sets `done`, which the holder of the HttpRequest polls. The
// `active` map joins both sides by listing the attached requests. Requests hold the client's state
// weakly, so whichever side is destroyed first detaches the transfer and leaves the other nothing
// to undo.
struct HttpRequestState {
  std::weak_ptr<HttpClientState> client;
  HttpRequestSpec spec;  // owns the body curl sends
  CURL* easy = nullptr;
  // curl keeps only the pointer to this list, so it is freed after the easy handle, in the
  // destructor of HttpRequest.
  curl_slist* headers = nullptr;
  std::size_t maxBytes = 0;
  bool tooLarge = false;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  HttpResponse response;
  bool done = false;
};

struct HttpClientState {
  CURLM* multi = nullptr;
  // The pointers do not own: a request erases its own entry before its state is freed.
  std::map<CURL*, HttpRequestState*> active;
};

}  // namespace detail

namespace {

using detail::HttpClientState;
using detail::HttpRequestState;

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Ends a request without an answer. Resetting the response first drops a partly received body, so
// a failed request carries only the error.
void Fail(HttpRequestState& state, std::string text) {
  state.response = {};
  state.response.connectionError = true;
  state.response.errorText = std::move(text);
  state.done = true;
}

// Called by curl for each piece of the body. With a limit of 10 bytes and 8 already held, a piece
// of 4 would make 12, so it is turned down whole and `tooLarge` tells Finish why the write failed.
size_t WriteBody(char* data, size_t size, size_t count, void* user) {
  auto* state = static_cast<HttpRequestState*>(user);
  size_t bytes = size * count;
  if (state->response.body.size() + bytes > state->maxBytes) {
    state->tooLarge = true;
    return 0;  // anything but `bytes` makes curl stop with a write error
  }
  state->response.body.append(data, bytes);
  return bytes;
}

// A line break inside a name or value would end the header early and start another one.
bool HasLineBreak(const std::string& text) {
  return text.find_first_of("\r\n") != std::string::npos;
}

// Why the request cannot be sent, or empty when it can.
std::string Refusal(const HttpRequestSpec& spec) {
  if (spec.method != "GET" && spec.method != "POST" && spec.method != "PATCH" && spec.method != "DELETE")
    return "unsupported HTTP method \"" + spec.method + "\"; use GET, POST, PATCH or DELETE";
  if (spec.method == "GET" && !spec.body.empty()) return "a GET request carries no body; use POST";
  for (const auto& header : spec.headers) {
    if (header.name.empty() || HasLineBreak(header.name) || HasLineBreak(header.value) ||
        header.name.find(':') != std::string::npos)
      return "refused the header \"" + header.name + "\": empty name, a colon in the name or a line break";
  }
  return {};
}

// Expects a spec that Refusal has passed. curl is given pointers to the body, the error buffer and
// the state itself, so the state must stay at its address until the transfer is detached.
void Configure(HttpRequestState& state, const HttpClientOptions& options) {
  CURL* easy = state.easy;
  const HttpRequestSpec& spec = state.spec;
  curl_easy_setopt(easy, CURLOPT_URL, spec.url.c_str());
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, state.errorBuffer);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &state);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, options.totalTimeoutMs);
  // Stops an answer whose announced length is over the limit before its body is read; WriteBody
  // catches those that announce none.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxResponseBytes));
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  if (!options.caFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, options.caFile.c_str());

  for (const auto& header : spec.headers) {
    // "Name;" is curl's way to send a header with an empty value.
    std::string line = header.value.empty() ? header.name + ";" : header.name + ": " + header.value;
    state.headers = curl_slist_append(state.headers, line.c_str());
  }
  // No "Expect: 100-continue" round trip before larger bodies.
  state.headers = curl_slist_append(state.headers, "Expect:");
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, state.headers);

  // POST and PATCH set a body even when it is empty, so that a length of 0 is sent; DELETE sets
  // one only when there is something to send.
  bool sendsBody = spec.method == "POST" || spec.method == "PATCH" || !spec.body.empty();
  if (spec.method == "POST") curl_easy_setopt(easy, CURLOPT_POST, 1L);
  // Replaces only the method word of the request; without it, setting POSTFIELDS below would send
  // a POST.
  if (spec.method == "PATCH" || spec.method == "DELETE")
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, spec.method.c_str());
  if (sendsBody) {
    // The explicit size lets the body contain zero bytes, which would otherwise end it.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(spec.body.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, spec.body.data());
  }
}

// An HTTP error status is still a finished request: a 404 arrives as CURLE_OK with status 404 and
// no connection error.
void Finish(HttpRequestState& state, CURLcode result) {
  if (result == CURLE_OK) {
    curl_easy_getinfo(state.easy, CURLINFO_RESPONSE_CODE, &state.response.status);
    state.done = true;
    return;
  }
  // Checked before the general text, because curl reports a stop by WriteBody merely as a write
  // error.
  if (state.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
    Fail(state, "the answer is larger than the limit of " + std::to_string(state.maxBytes) + " bytes");
    return;
  }
  std::string text = curl_easy_strerror(result);
  if (state.errorBuffer[0] != '\0') text += ": " + std::string(state.errorBuffer);
  Fail(state, text);
}

}  // namespace

HttpRequest::HttpRequest(std::unique_ptr<HttpRequestState> state) : state_(std::move(state)) {}

// A request still in `active` is detached before its easy handle is freed. After Step has finished
// it, or once the client is gone, the erase or the lock comes up empty and only the cleanup is
// left.
HttpRequest::~HttpRequest() {
  if (auto client = state_->client.lock(); client && client->active.erase(state_->easy) > 0)
    curl_multi_remove_handle(client->multi, state_->easy);
  if (state_->easy) curl_easy_cleanup(state_->easy);
  curl_slist_free_all(state_->headers);
}

bool HttpRequest::IsDone() const {
  return state_->done;
}
const HttpResponse& HttpRequest::Response() const {
  return state_->response;
}

HttpClient::HttpClient(HttpClientOptions options)
    : state_(std::make_shared<HttpClientState>()), options_(std::move(options)) {
  InitCurlOnce();
  state_->multi = curl_multi_init();
}

// Running requests are marked failed so that their holders stop waiting. Their easy handles are
// only detached here, since each request frees its own.
HttpClient::~HttpClient() {
  for (auto& [easy, request] : state_->active) {
    curl_multi_remove_handle(state_->multi, easy);
    Fail(*request, "the HTTP client was shut down before the answer came");
  }
  state_->active.clear();
  curl_multi_cleanup(state_->multi);
}

// Never returns null: a refused or failed start gives a request that is already done and carries
// the error text.
std::shared_ptr<HttpRequest> HttpClient::Send(HttpRequestSpec spec) {
  auto state = std::make_unique<HttpRequestState>();
  state->client = state_;
  state->spec = std::move(spec);
  state->maxBytes = options_.maxResponseBytes;
  std::shared_ptr<HttpRequest> request(new HttpRequest(std::move(state)));
  HttpRequestState& s = *request->state_;

  if (std::string refusal = Refusal(s.spec); !refusal.empty()) {
    Fail(s, refusal);
    return request;
  }
  s.easy = curl_easy_init();
  if (!s.easy || !state_->multi) {
    Fail(s, "the HTTP library could not start a request");
    return request;
  }
  Configure(s, options_);
  if (curl_multi_add_handle(state_->multi, s.easy) != CURLM_OK) {
    Fail(s, "the HTTP library refused the request");
    return request;
  }
  // Entered only after curl accepted the handle, so the destructors never detach one that was not
  // attached.
  state_->active[s.easy] = &s;
  return request;
}

void HttpClient::Step() {
  if (state_->active.empty()) return;
  int running = 0;
  curl_multi_perform(state_->multi, &running);
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(state_->multi, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    // Copied out first, because the message is no longer valid once its handle is removed from the
    // multi handle.
    CURL* easy = message->easy_handle;
    CURLcode result = message->data.result;
    auto it = state_->active.find(easy);
    if (it == state_->active.end()) continue;
    HttpRequestState& request = *it->second;
    state_->active.erase(it);
    curl_multi_remove_handle(state_->multi, easy);
    Finish(request, result);
  }
}

int HttpClient::ActiveCount() const {
  return static_cast<int>(state_->active.size());
}

}  // namespace engine
