/*
 * Runs transfers through one shared curl multi handle, driven by the scheduler. Send hands the
 * request to a Transfer, which joins the active list; AdvanceAll then runs once a frame while that
 * list has entries. Each pass lets curl work, during which Receive fills the body and Conclude
 * sets the result, and then Report passes progress and outcome to the promise. The request's
 * result is the shared state: Conclude and Abort both write it, and whichever comes first stands.
 */
#include "engine/platform/HttpRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "core/async/PendingWork.h"
#include "core/async/Scheduler.h"
#include "core/data/Encoding.h"
#include "core/object/Resets.h"
#include "core/system/Files.h"
#include "core/text/Text.h"

namespace pelluna {

/// A request while it is in progress.
class HttpRequest::Transfer {
 public:
  explicit Transfer(Ref<HttpRequest> sent) : request(std::move(sent)), handle(curl_easy_init()) {
    if (!handle) throw IoError("Cannot start a transfer");
    Configure();
    curl_multi_add_handle(Pool(), handle);
  }

  ~Transfer() {
    // The handle must leave the pool before it is cleaned up. The header list goes last, because
    // curl holds only a pointer to it.
    curl_multi_remove_handle(Pool(), handle);
    curl_easy_cleanup(handle);
    curl_slist_free_all(headers);
  }

  static Promise<Ref<HttpRequest>> Begin(Ref<HttpRequest> request) {
    active.push_back(std::make_shared<Transfer>(std::move(request)));
    ScheduleAdvance();
    return active.back()->outcome.GetPromise();
  }

  static int FinishAll(std::chrono::milliseconds longest) {
    const auto deadline = std::chrono::steady_clock::now() + longest;
    for (;;) {
      Perform();
      // Finished transfers are counted out but stay in the list, so that the next AdvanceAll can
      // report them.
      const auto unfinished =
          std::ranges::count_if(active, [](const auto& transfer) { return !transfer->request->IsDone(); });
      if (unfinished == 0 || std::chrono::steady_clock::now() >= deadline) return static_cast<int>(unfinished);
      curl_multi_poll(Pool(), nullptr, 0, 1, nullptr);
    }
  }

 private:
  static CURLM* Pool() {
    static CURLM* const pool = curl_multi_init();
    return pool;
  }

  static void ScheduleAdvance() {
    if (!std::exchange(scheduled, true)) Scheduler::NextFrame({kNoOwner, [] { AdvanceAll(); }});
  }

  static void Perform() {
    int count = 0;
    curl_multi_perform(Pool(), &count);
    while (const CURLMsg* message = curl_multi_info_read(Pool(), &count)) {
      for (const auto& transfer : active) {
        if (transfer->handle == message->easy_handle) transfer->Conclude(message->data.result);
      }
    }
  }

  static void AdvanceAll() {
    // Cleared first, or ScheduleAdvance below would take the next frame to be booked already and
    // the transfers would stall.
    scheduled = false;
    Perform();
    // Handlers run last and on a copy, since they may send and abort requests.
    const auto transfers = active;
    std::erase_if(active, [](const auto& transfer) { return transfer->request->IsDone(); });
    if (!active.empty()) ScheduleAdvance();
    for (const auto& transfer : transfers) transfer->Report();
  }

  void Configure() {
    curl_easy_setopt(handle, CURLOPT_URL, Text::Replace(request->address, " ", "%20").c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, request->remoteOnly ? "http,https" : "http,https,file");
    // A server must not be able to redirect to a local file.
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 10L);
    // This option overrides the no_proxy variable, so the user's own list is appended to the local
    // names.
    curl_easy_setopt(handle, CURLOPT_NOPROXY, ("localhost,127.0.0.1,::1," + String(std::getenv("no_proxy"))).CStr());
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_USERAGENT, "Pelluna");
    curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(handle, CURLOPT_BUFFERSIZE, 256L * 1024);
    // Rounded up, because curl takes 0 as no limit: 0.0004 seconds becomes 1 millisecond, not an
    // endless wait.
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, std::lround(std::ceil(request->timeoutSeconds * 1000)));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, request.Get());
    for (const std::string& header : request->headers) headers = curl_slist_append(headers, header.c_str());
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    if (const auto& upload = request->upload) {
      curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(upload->size()));
      // Curl does not copy the body, so the upload must stay unchanged until the transfer ends;
      // the Ref to the request keeps it alive. An empty vector may have a null data pointer, which
      // curl would not take as an empty body, hence the "".
      curl_easy_setopt(handle, CURLOPT_POSTFIELDS, upload->empty() ? "" : AsText(*upload).data());
    }
  }

  static size_t Receive(char* data, size_t, size_t size, void* target) {
    HttpRequest& request = *static_cast<HttpRequest*>(target);
    // Taking fewer bytes than offered makes curl fail the transfer. An oversized body thus ends as
    // a ConnectionError, while an aborted request keeps its result, since Conclude leaves finished
    // requests alone. A body of exactly kMaxBodySize still passes.
    if (request.IsDone() || request.body.size() + size > kMaxBodySize) return 0;
    request.body.insert(request.body.end(), data, data + size);
    return size;
  }

  void Conclude(CURLcode code) {
    if (request->IsDone()) return;
    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    request->status = static_cast<int>(status);
    if (code != CURLE_OK) {
      request->result = code == CURLE_OPERATION_TIMEDOUT ? Result::TimedOut : Result::ConnectionError;
      request->errorText = curl_easy_strerror(code);
    } else if (status >= 400) {
      request->result = Result::StatusError;
      request->errorText = fmt::format("HTTP status {}", status);
    } else {
      request->result = Result::Success;
    }
  }

  float MeasureProgress() const {
    if (request->Succeeded()) return 1;
    curl_off_t received = 0;
    curl_off_t expected = 0;
    curl_easy_getinfo(handle, CURLINFO_SIZE_DOWNLOAD_T, &received);
    curl_easy_getinfo(handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
    // Curl gives -1 for an unknown length, which counts as 0 here. With 256 of 1,024 bytes
    // received the result is 0.25.
    return expected > 0 ? std::min(1.0f, static_cast<float>(received) / static_cast<float>(expected)) : 0;
  }

  void Report() {
    // Only a rise is reported, so progress never steps back.
    if (const float progress = MeasureProgress(); progress > request->progress) {
      request->progress = progress;
      outcome.ReportProgress(progress);
    }
    if (request->Succeeded()) {
      outcome.Resolve(request);
    } else if (request->IsDone()) {
      outcome.Reject(request->errorText);
    }
  }

  static inline std::vector<std::shared_ptr<Transfer>> active;
  static inline bool scheduled = false;
  static const Reset kAbortAll;

  Ref<HttpRequest> request;
  CURL* handle;
  curl_slist* headers = nullptr;
  Deferred<Ref<HttpRequest>> outcome;
  PendingWork work;
};

// Clearing the flag lets a transfer begun after the shutdown book a frame again.
const Reset HttpRequest::Transfer::kAbortAll(Reset::OnShutdown, [] {
  for (const auto& transfer : std::exchange(active, {})) transfer->request->Abort();
  scheduled = false;
});

HttpRequest::HttpRequest(String address) : address(std::move(address)) {}
HttpRequest::~HttpRequest() = default;

Ref<HttpRequest> HttpRequest::Get(const String& address) { return New<HttpRequest>(address); }

Ref<HttpRequest> HttpRequest::GetRemote(const String& address) {
  const Ref<HttpRequest> request = New<HttpRequest>(address);
  request->remoteOnly = true;
  return request;
}

Ref<HttpRequest> HttpRequest::Post(const String& address, Bytes body, std::string_view contentType) {
  const Ref<HttpRequest> request = New<HttpRequest>(address);
  request->upload = std::move(body);
  request->SetHeader("Content-Type", contentType);
  return request;
}

int HttpRequest::FinishTransfers(std::chrono::milliseconds longest) { return Transfer::FinishAll(longest); }

String HttpRequest::FileAddress(std::string_view path) {
  // Encoding escapes the slashes too, and they are then put back: "/tmp/a#b" becomes
  // "%2Ftmp%2Fa%23b" and then "/tmp/a%23b".
  return "file://" + Text::Replace(Url::Encode(Files::Absolute(path)), "%2F", "/");
}

void HttpRequest::SetHeader(std::string_view name, std::string_view value) {
  std::string line = fmt::format("{}: {}", name, value);
  // Checking the joined line covers name and value at once. A line break would let one value add
  // further headers.
  if (line.find_first_of("\r\n") != line.npos) throw ArgumentError("A header cannot hold a line break");
  headers.push_back(std::move(line));
}

Promise<Ref<HttpRequest>> HttpRequest::Send() {
  if (result != Result::NotSent) throw InvalidOperationError("The request has been sent already");
  result = Result::InProgress;
  return Transfer::Begin(this);
}

// Only marks the request. The next AdvanceAll drops the transfer from the list and rejects its
// promise with this text.
void HttpRequest::Abort() {
  if (result != Result::InProgress) return;
  result = Result::Aborted;
  errorText = "Request aborted";
}

String HttpRequest::BodyText() const { return Text::WithoutByteOrderMark(AsText(body)); }

}  // namespace pelluna
