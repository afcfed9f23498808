#pragma once

#include <list>
#include <memory>
#include <span>
#include <string>

#include "core/text/String.h"
#include "protocol/transport/TcpSocket.h"

namespace pelluna {

/// Carries frames over plain HTTP/1.1: the server's as the endless body of one GET, and each of the client's as a POST
/// on a connection of its own. The owner calls Receive every frame, which also moves the POSTs along, and hands the
/// server's first message to HandleOpen.
class PlxHttpTunnelingTransport {
 public:
  /// Starts connecting.
  void Open(const std::string& host, int port);
  /// Takes the session id from the server's first message. Throws PlxCommsException when that asks for obfuscation.
  void HandleOpen(ByteView payload);
  /// The next bytes of the GET's body; 0 when none have arrived. Throws PlxDisconnectException when the GET's
  /// connection has gone, or when a frame could not be posted.
  size_t Receive(std::span<uint8_t> buffer);
  void Send(ByteView frame);
  void Close();

  /// What ties the POSTs to the GET. It outlasts Close.
  const String& SessionID() const { return sessionId; }
  /// Refuses control characters, since the id goes into a request's head.
  void SetSessionID(String value);

 private:
  /// One HTTP request on its own connection.
  struct Exchange {
    PlxSocketBase connector;
    std::unique_ptr<TcpSocket> socket;
    Bytes request;
    TimeSpan start;

    bool IsUnderWay();
  };

  void Start(Exchange& exchange, const std::string& head, ByteView body);
  void AdvancePosts();
  static bool IsOver(Exchange& post);

  std::string host;
  int port = 0;
  String sessionId;
  std::unique_ptr<Exchange> receiving;
  bool firstRead = true;
  std::list<Exchange> posts;
};

}  // namespace pelluna
