/*
 * Runs an HTTP server on one background thread, which does all the network work. Accept takes a
 * connection, hands it to Serve and waits for the next; Serve reads one request, lets Find look up
 * the file and writes the answer. Callers on other threads share the request counts and the
 * planned failures with that thread, under one mutex.
 */
#include "sandbox/server/AssetHost.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <map>
#include <mutex>
#include <thread>

#include "core/async/Arrivals.h"
#include "core/data/Encoding.h"
#include "core/diagnostics/Error.h"
#include "core/system/Files.h"

namespace pelluna::sandbox {

namespace http = boost::beast::http;
using boost::asio::ip::tcp;

namespace {

/// After a failure to accept, such as having no file descriptor left, the next attempt waits so long.
constexpr std::chrono::milliseconds kAcceptPause{100};

}  // namespace

class AssetHost::Server {
 public:
  Server(std::string folder, int port, std::chrono::milliseconds deadline)
      : folder(std::move(folder)),
        acceptor(context, {boost::asio::ip::address_v4::loopback(), static_cast<uint16_t>(port)}),
        port(acceptor.local_endpoint().port()),
        deadline(deadline),
        pause(context) {
    // Queued before the thread starts, since run returns at once when the context has nothing to
    // wait for.
    Accept();
    thread = std::thread([this] { context.run(); });
  }

  ~Server() {
    // A pending accept would keep run going for ever. The join then makes sure that no handler is
    // still using the members when they are destroyed.
    context.stop();
    thread.join();
  }

 private:
  friend class AssetHost;

  // One connection with its single request and answer. The pending handlers share its ownership,
  // so it lives until the last of them has run or been dropped.
  struct Exchange {
    explicit Exchange(tcp::socket socket) : socket(std::move(socket)), timer(this->socket.get_executor()) {}

    tcp::socket socket;
    boost::asio::steady_timer timer;
    boost::beast::flat_buffer buffer;
    http::request<http::empty_body> request;
    http::response<http::vector_body<uint8_t>> response;
  };

  void Accept() {
    acceptor.async_accept([this](boost::system::error_code failure, tcp::socket socket) {
      if (failure == boost::asio::error::operation_aborted) return;
      if (failure) {
        // Trying again at once would only spin.
        pause.expires_after(kAcceptPause);
        pause.async_wait([this](boost::system::error_code cancelled) {
          if (!cancelled) Accept();
        });
        return;
      }
      Serve(std::make_shared<Exchange>(std::move(socket)));
      Accept();
    });
  }

  void Serve(const std::shared_ptr<Exchange>& exchange) {
    // A peer that neither asks nor reads in time loses its connection, which would otherwise be held for good.
    exchange->timer.expires_after(deadline);
    exchange->timer.async_wait([exchange](boost::system::error_code cancelled) {
      boost::system::error_code ignored;
      if (!cancelled) exchange->socket.close(ignored);
    });
    http::async_read(
        exchange->socket, exchange->buffer, exchange->request, [=, this](boost::system::error_code failure, size_t) {
          if (failure) return;
          std::optional<Bytes> file = Find(exchange->request.target());
          exchange->response.result(file ? http::status::ok : http::status::not_found);
          if (file) exchange->response.body() = std::move(*file);
          // A connection serves one request only. The length comes from the body, which stays
          // empty for a 404.
          exchange->response.keep_alive(false);
          exchange->response.prepare_payload();
          http::async_write(exchange->socket, exchange->response, [exchange](boost::system::error_code, size_t) {
            // Makes the timer's handler run early and let go of the exchange, which would
            // otherwise stay open until the deadline.
            exchange->timer.cancel();
            // The answer waits in the socket for a client polling on its own thread.
            Arrivals::Note();
          });
        });
  }

  // From "/a/b.png?v=2" the first cut leaves "/a/b.png" and the second "b.png". Without a question
  // mark npos keeps the whole target, and without a slash npos + 1 wraps to 0, which does the
  // same.
  std::optional<Bytes> Find(std::string_view target) {
    target = target.substr(0, target.find('?'));
    const std::string name = Url::Decode(target.substr(target.rfind('/') + 1));
    std::optional<Bytes> file;
    try {
      if (Files::IsPlainName(name)) file = Files::ReadBytes(Files::Join(folder, name));
    } catch (const IoError&) {
    }
    // Locked only after the file is read, so that a slow disk does not hold up RequestCount or
    // FailNext.
    std::lock_guard lock(mutex);
    ++requests;
    // Only the names of files are kept, so that a peer asking for ever new names cannot fill the memory.
    if (file) ++requested[name];
    const auto doomed = std::find_if(failing.begin(), failing.end(),
                                     [&](const std::string& part) { return name.find(part) != name.npos; });
    if (doomed == failing.end()) return file;
    // One request uses up one planned failure, even if its file was not found anyway.
    failing.erase(doomed);
    return std::nullopt;
  }

  const std::string folder;
  boost::asio::io_context context;
  tcp::acceptor acceptor;
  // Read back from the acceptor, so it is the real port when 0 was asked for.
  const int port;
  const std::chrono::milliseconds deadline;
  boost::asio::steady_timer pause;
  std::mutex mutex;
  int requests = 0;
  std::map<std::string, int> requested;
  std::vector<std::string> failing;
  std::thread thread;
};

// The try covers the initializer list, where the acceptor's failure to bind is thrown.
AssetHost::AssetHost(std::string folder, int port, std::chrono::milliseconds deadline) try
    : server(std::make_unique<Server>(std::move(folder), port, deadline)) {
} catch (const boost::system::system_error& failure) {
  throw IoError("Cannot serve assets on port {}: {}", port, failure.code().message());
}

AssetHost::~AssetHost() = default;

std::string AssetHost::Address() const { return fmt::format("http://127.0.0.1:{}/", server->port); }

// With no text this counts requests for missing files too. With "a.png", two requests for "a.png"
// and one for "ba.png" give 3, planned failures included.
int AssetHost::RequestCount(const std::string& namePart) const {
  std::lock_guard lock(server->mutex);
  if (namePart.empty()) return server->requests;
  int count = 0;
  for (const auto& [name, times] : server->requested) count += name.find(namePart) != name.npos ? times : 0;
  return count;
}

void AssetHost::FailNext(const std::string& namePart) {
  std::lock_guard lock(server->mutex);
  server->failing.push_back(namePart);
}

}  // namespace pelluna::sandbox
