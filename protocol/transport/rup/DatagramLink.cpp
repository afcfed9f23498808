/*
 * Carries datagrams to and from one remote address over UDP and gives its listener a regular tick.
 * UdpLink is the owner's handle and UdpPump does the work: Open starts two independent chains on
 * the network thread, one that receives and one that ticks, and each handler starts its successor.
 * Clearing the listener under the mutex stops both, since they check it before calling out and
 * before going on. Handlers share ownership of the pump, so one that is still pending finds it
 * intact after the link has gone.
 */
#include "protocol/transport/rup/DatagramLink.h"

#include <array>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <mutex>

#include "core/diagnostics/Error.h"
#include "protocol/transport/NetworkThread.h"

namespace pelluna {
namespace {

namespace asio = boost::asio;
using asio::ip::udp;
using boost::system::error_code;

constexpr int kSocketBufferBytes = 61'500;
constexpr int kReceiveBytes = 1025;

std::string Text(const udp::endpoint& endpoint) {
  const std::string address = endpoint.address().to_string();
  return fmt::format(fmt::runtime(endpoint.address().is_v6() ? "[{}]:{}" : "{}:{}"), address, endpoint.port());
}

/// What pending operations keep alive after the link is gone.
class UdpPump : public std::enable_shared_from_this<UdpPump> {
 public:
  explicit UdpPump(asio::io_context& context) : socket(context), timer(context) {}

  void Open(const udp::endpoint& remote, DatagramLink::Listener& owner) {
    {
      const std::lock_guard lock(mutex);
      socket.open(remote.protocol());
      socket.set_option(udp::socket::send_buffer_size(kSocketBufferBytes));
      socket.set_option(udp::socket::receive_buffer_size(kSocketBufferBytes));
      // Connecting a UDP socket sends nothing. It fixes the target for Send and keeps datagrams
      // from other senders out.
      socket.connect(remote);
      // Set last, so that a failure above, which throws, leaves no listener behind.
      listener = &owner;
    }
    // Outside the block above, because both calls lock the same mutex, which is not recursive.
    ReceiveNext();
    TickLater();
  }

  // Errors of the socket, including its being closed, come as boost::system::system_error rather
  // than as false.
  bool Send(ByteView datagram) {
    const std::lock_guard lock(mutex);
    return socket.send(asio::buffer(datagram.data(), datagram.size())) == datagram.size();
  }

  std::string LocalEndpoint() const {
    const std::lock_guard lock(mutex);
    error_code error;
    const udp::endpoint local = socket.local_endpoint(error);
    return error ? std::string() : Text(local);
  }

  void Close() {
    const std::lock_guard lock(mutex);
    listener = nullptr;
    timer.cancel();
    error_code ignored;
    socket.close(ignored);
  }

 private:
  DatagramLink::Listener* CurrentListener() {
    const std::lock_guard lock(mutex);
    return listener;
  }

  void ReceiveNext() {
    const std::lock_guard lock(mutex);
    if (!listener) return;
    socket.async_receive(asio::buffer(packet), [self = shared_from_this()](error_code error, size_t size) {
      DatagramLink::Listener* const owner = self->CurrentListener();
      if (!owner) return;
      // Receiving stops after a failure, as no new receive is started, while the ticks continue
      // until Close.
      if (error) return owner->OnLinkFailure(IoError(error.message()));
      // The view points into `packet`, which the next receive overwrites, so the listener must
      // copy what it wants to keep. For the same reason the next receive starts after the
      // callback.
      owner->OnDatagram(ByteView(self->packet).first(size));
      self->ReceiveNext();
    });
  }

  void TickLater() {
    const std::lock_guard lock(mutex);
    if (!listener) return;
    // Counted from the end of the last OnTimer, so a slow listener delays later ticks instead of
    // letting them pile up.
    timer.expires_after(std::chrono::milliseconds(DatagramLink::TimerInterval));
    timer.async_wait([self = shared_from_this()](error_code) {
      if (DatagramLink::Listener* const owner = self->CurrentListener()) owner->OnTimer();
      self->TickLater();
    });
  }

  std::array<uint8_t, kReceiveBytes> packet;
  mutable std::mutex mutex;  // guards what follows; never held during a callback
  udp::socket socket;
  asio::steady_timer timer;
  DatagramLink::Listener* listener = nullptr;
};

class UdpLink final : public DatagramLink {
 public:
  UdpLink(const std::string& address, int port) : remote(asio::ip::make_address(address), port) {}
  ~UdpLink() override {
    // Closing on the thread that runs the callbacks means that none is halfway through when the
    // listener is cleared.
    network->Run([this] { pump->Close(); });
  }

  void Open(Listener& listener) override { pump->Open(remote, listener); }
  bool Send(ByteView datagram) override { return pump->Send(datagram); }
  void Close() override { pump->Close(); }
  std::string LocalEndpoint() const override { return pump->LocalEndpoint(); }
  std::string RemoteEndpoint() const override { return Text(remote); }

 private:
  udp::endpoint remote;
  std::shared_ptr<NetworkThread> network = NetworkThread::Shared();
  // Declared after `network`, whose context its initializer needs.
  std::shared_ptr<UdpPump> pump = std::make_shared<UdpPump>(network->Context());
};

}  // namespace

// The address must be numeric, since parsing any other text throws; ResolveHost turns a name into
// one.
std::unique_ptr<DatagramLink> DatagramLink::Udp(const std::string& address, int port) {
  return std::make_unique<UdpLink>(address, port);
}

std::optional<std::string> DatagramLink::ResolveHost(const std::string& host) {
  error_code error;
  asio::ip::make_address(host, error);
  if (!error) return host;
  // Blocks the calling thread until the lookup is over. A numeric address never gets here and is
  // returned unchanged, even an IPv6 one, whereas a name that has no IPv4 address gives nothing.
  const auto found = udp::resolver(NetworkThread::Shared()->Context()).resolve(host, "", error);
  if (error) throw IoError("Cannot look up {}: {}", host, error.message());
  for (const auto& entry : found) {
    if (entry.endpoint().address().is_v4()) return entry.endpoint().address().to_string();
  }
  return std::nullopt;
}

}  // namespace pelluna
