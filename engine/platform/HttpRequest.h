#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/async/Promise.h"
#include "core/data/Bytes.h"
#include "core/object/Ref.h"
#include "core/text/Enum.h"
#include "core/text/String.h"

namespace pelluna {

/// One transfer from an http, https or file address. It goes on from frame to frame on the main thread, and stays alive
/// until it is done. Wait on the promise of Send, or look at IsDone each frame.
class HttpRequest : public Counted {
 public:
  PELLUNA_ENUM(Result, NotSent, InProgress, Success, ConnectionError, StatusError, TimedOut, Aborted);

  /// A longer answer fails.
  static constexpr size_t kMaxBodySize = 512 << 20;

  explicit HttpRequest(String address);
  ~HttpRequest() override;

  static Ref<HttpRequest> Get(const String& address);
  /// A GET that fails unless the address is http or https, for an address that came from a server.
  static Ref<HttpRequest> GetRemote(const String& address);
  static Ref<HttpRequest> Post(const String& address, Bytes body, std::string_view contentType);
  /// The address of a local file.
  static String FileAddress(std::string_view path);
  /// Carries the transfers in progress on until each has had its answer, for at most `longest` in real time, and gives
  /// how many have not. Their handlers still run in the next frame. For a driver whose frames must find the same
  /// transfers done however quick the server was.
  static int FinishTransfers(std::chrono::milliseconds longest);

  /// Throws ArgumentError for a line break in either.
  void SetHeader(std::string_view name, std::string_view value);
  /// A limit on the whole transfer, in real seconds. 0, the default, is none.
  void SetTimeout(float seconds) { timeoutSeconds = seconds; }

  /// Resolves with this request, or is rejected with ErrorText; never before the next frame. A status of 400 or more is
  /// a failure. Reports progress. A request can be sent once.
  Promise<Ref<HttpRequest>> Send();
  /// Ends a transfer that is in progress.
  void Abort();

  const String& Address() const { return address; }
  Result GetResult() const { return result; }
  bool IsDone() const { return result != Result::NotSent && result != Result::InProgress; }
  bool Succeeded() const { return result == Result::Success; }
  /// Empty unless the request has failed.
  const String& ErrorText() const { return errorText; }
  /// 0 for a file and when no answer came.
  int Status() const { return status; }
  /// From 0 to 1. It stays 0 until the end when the answer does not give its length.
  float Progress() const { return progress; }

  const Bytes& Body() const { return body; }
  /// The body without a byte-order mark.
  String BodyText() const;

 private:
  class Transfer;

  String address;
  std::vector<std::string> headers;
  std::optional<Bytes> upload;
  float timeoutSeconds = 0;
  bool remoteOnly = false;

  Result result = Result::NotSent;
  String errorText = "";
  int status = 0;
  float progress = 0;
  Bytes body;
};

}  // namespace pelluna
