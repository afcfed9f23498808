#pragma once

// Private to the transports' source files: this header brings in Asio.

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <functional>
#include <future>
#include <memory>
#include <thread>

namespace pelluna {

/// The one thread on which connects, lookups and WebSocket traffic complete. Whoever owns a socket holds it, so that
/// the socket ends first.
class NetworkThread {
 public:
  static std::shared_ptr<NetworkThread> Shared();

  NetworkThread();
  ~NetworkThread();

  boost::asio::io_context& Context() { return context; }
  void Post(std::function<void()> work);
  /// Like Post, and waits until the work is done.
  void Run(const std::function<void()>& work);

 private:
  boost::asio::io_context context;
  boost::asio::executor_work_guard<boost::asio::io_context::executor_type> keepRunning{context.get_executor()};
  std::promise<void> finished;
  std::thread thread;
};

}  // namespace pelluna
