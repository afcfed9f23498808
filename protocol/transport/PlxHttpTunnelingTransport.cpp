#include "protocol/transport/PlxHttpTunnelingTransport.h"

#include <algorithm>
#include <array>

#include "core/text/Pattern.h"
#include "core/time/Clock.h"
#include "protocol/codec/PlxCommsException.h"
#include "protocol/util/PlxEndianBitConverter.h"
#include "protocol/util/PlxTextUtils.h"

namespace pelluna {
namespace {

constexpr int kSessionIdBytes = 32;
constexpr char16_t kNoObfuscation = u'a';

void RequireHeaderValue(std::string_view text, const char* what) {
  if (std::any_of(text.begin(), text.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; })) {
    throw PlxCommsException("The {} holds control characters", what);
  }
}

/// Checks the response's head and gives its length.
size_t SkipHead(std::string_view response) {
  constexpr std::string_view kEnd = "\r\n\r\n";
  const size_t end = response.find(kEnd);
  if (end == response.npos) {
    throw PlxCommsException("Did not find a second line feed in the response -- Not HTTP or too few bytes received");
  }
  static const Pattern kSuccess(R"(^HTTP/1\.\d 2\d\d[ \r])");
  constexpr size_t kUpToStatus = 13;
  if (!kSuccess.IsMatch(PlxTextUtils::FromUtf8Bytes(AsBytes(response.substr(0, kUpToStatus))))) {
    throw PlxCommsException("The server did not answer with a 2xx status");
  }
  return end + kEnd.size();
}

}  // namespace

// Sends the request as soon as there is a connection.
bool PlxHttpTunnelingTransport::Exchange::IsUnderWay() {
  if (socket) return true;
  if (connector.IsConnecting()) return false;
  socket = connector.TakeSocket();
  if (!socket) throw PlxDisconnectException("Connect attempt failed");
  socket->Send(request);
  return true;
}

void PlxHttpTunnelingTransport::Start(Exchange& exchange, const std::string& head, ByteView body) {
  exchange.request = PlxTextUtils::ToAsciiBytes(head);
  exchange.request.insert(exchange.request.end(), body.begin(), body.end());
  exchange.start = Clock::Monotonic();
  exchange.connector.ConnectSocket(host, port);
}

void PlxHttpTunnelingTransport::Open(const std::string& server, int serverPort) {
  RequireHeaderValue(server, "host name");
  host = server;
  port = serverPort;
  firstRead = true;
  receiving = std::make_unique<Exchange>();
  Start(*receiving, fmt::format("GET /connect? HTTP/1.1\r\nHost: {}\r\n\r\n", host), {});
}

void PlxHttpTunnelingTransport::HandleOpen(ByteView payload) {
  const auto mode = PlxEndianBitConverter::Little().To<char16_t>(payload, kSessionIdBytes);
  SetSessionID(PlxTextUtils::FromUtf8Bytes(payload.first(kSessionIdBytes)));
  if (mode != kNoObfuscation) throw PlxCommsException("XXTEA obfuscation is not currently supported");
}

void PlxHttpTunnelingTransport::SetSessionID(String value) {
  RequireHeaderValue(value, "session id");
  sessionId = std::move(value);
}

size_t PlxHttpTunnelingTransport::Receive(std::span<uint8_t> buffer) {
  if (!receiving) throw PlxDisconnectException("Connection lost");
  AdvancePosts();
  if (!receiving->IsUnderWay()) return 0;
  const size_t count = receiving->socket->Receive(buffer);
  if (count == 0 || !firstRead) return count;

  // The connection is given up unless its head is good, so that the rest of an error page is never read as frames.
  std::unique_ptr<Exchange> checked = std::move(receiving);
  const ByteView body = buffer.first(count).subspan(SkipHead(AsText(buffer.first(count))));
  receiving = std::move(checked);
  firstRead = false;
  std::copy(body.begin(), body.end(), buffer.begin());
  return body.size();
}

void PlxHttpTunnelingTransport::Send(ByteView frame) {
  if (!receiving) throw PlxDisconnectException("Connection lost");
  // The server expects the header lines with these blanks before them.
  const std::string head = fmt::format(
      "POST /request? HTTP/1.1\r\n"
      "            Content-Type: application/x-www-form-urlencoded\r\n"
      "            X-ZValue: {}\r\n"
      "            Content-Length: {}\r\n\r\n",
      sessionId, frame.size());
  Start(posts.emplace_back(), head, frame);
}

void PlxHttpTunnelingTransport::AdvancePosts() {
  for (auto post = posts.begin(); post != posts.end();) {
    try {
      post = IsOver(*post) ? posts.erase(post) : std::next(post);
    } catch (const Error&) {
      posts.erase(post);
      throw;
    }
  }
}

// The response to a POST means nothing, but closing before the server has read the request could lose the frame.
bool PlxHttpTunnelingTransport::IsOver(Exchange& post) {
  if (!post.IsUnderWay()) return false;
  if (post.socket->HasUnsent()) {
    post.socket->Send({});
    return false;
  }
  std::array<uint8_t, 1024> response;
  try {
    return post.socket->Receive(response) > 0 || Clock::Monotonic() - post.start > TcpSocket::SocketSendTimeout;
  } catch (const PlxDisconnectException&) {
    return true;
  }
}

void PlxHttpTunnelingTransport::Close() {
  receiving.reset();
  posts.clear();
}

}  // namespace pelluna
