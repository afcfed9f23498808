#include "sandbox/server/AssetHost.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <mutex>
#include <thread>

#include "core/data/Encoding.h"
#include "core/diagnostics/Error.h"
#include "core/system/Files.h"

namespace pelluna::sandbox {

namespace http = boost::beast::http;
using boost::asio::ip::tcp;

class AssetHost::Server {
 public:
  Server(std::string folder, int port)
      : folder(std::move(folder)),
        acceptor(context, {boost::asio::ip::address_v4::loopback(), static_cast<uint16_t>(port)}),
        port(acceptor.local_endpoint().port()) {
    Accept();
    thread = std::thread([this] { context.run(); });
  }

  ~Server() {
    context.stop();
    thread.join();
  }

 private:
  friend class AssetHost;

  struct Exchange {
    tcp::socket socket;
    boost::beast::flat_buffer buffer;
    http::request<http::empty_body> request;
    http::response<http::vector_body<uint8_t>> response;
  };

  void Accept() {
    acceptor.async_accept([this](boost::system::error_code failure, tcp::socket socket) {
      if (!failure) Serve(std::make_shared<Exchange>(std::move(socket)));
      Accept();
    });
  }

  void Serve(const std::shared_ptr<Exchange>& exchange) {
    http::async_read(
        exchange->socket, exchange->buffer, exchange->request, [=, this](boost::system::error_code failure, size_t) {
          if (failure) return;
          std::optional<Bytes> file = Find(exchange->request.target());
          exchange->response.result(file ? http::status::ok : http::status::not_found);
          if (file) exchange->response.body() = std::move(*file);
          exchange->response.keep_alive(false);
          exchange->response.prepare_payload();
          http::async_write(exchange->socket, exchange->response, [exchange](boost::system::error_code, size_t) {});
        });
  }

  std::optional<Bytes> Find(std::string_view target) {
    target = target.substr(0, target.find('?'));
    const std::string name = Url::Decode(target.substr(target.rfind('/') + 1));
    {
      std::lock_guard lock(mutex);
      requested.push_back(name);
      const auto doomed = std::find_if(failing.begin(), failing.end(),
                                       [&](const std::string& part) { return name.find(part) != name.npos; });
      if (doomed != failing.end()) {
        failing.erase(doomed);
        return std::nullopt;
      }
    }
    try {
      return Files::IsPlainName(name) ? std::optional(Files::ReadBytes(Files::Join(folder, name))) : std::nullopt;
    } catch (const IoError&) {
      return std::nullopt;
    }
  }

  const std::string folder;
  boost::asio::io_context context;
  tcp::acceptor acceptor;
  const int port;
  std::mutex mutex;
  std::vector<std::string> requested;
  std::vector<std::string> failing;
  std::thread thread;
};

AssetHost::AssetHost(std::string folder, int port) try : server(std::make_unique<Server>(std::move(folder), port)) {
} catch (const boost::system::system_error& failure) {
  throw IoError("Cannot serve assets on port {}: {}", port, failure.code().message());
}

AssetHost::~AssetHost() = default;

std::string AssetHost::Address() const { return fmt::format("http://127.0.0.1:{}/", server->port); }

int AssetHost::RequestCount(const std::string& namePart) const {
  std::lock_guard lock(server->mutex);
  return static_cast<int>(std::count_if(server->requested.begin(), server->requested.end(),
                                        [&](const std::string& name) { return name.find(namePart) != name.npos; }));
}

void AssetHost::FailNext(const std::string& namePart) {
  std::lock_guard lock(server->mutex);
  server->failing.push_back(namePart);
}

}  // namespace pelluna::sandbox
