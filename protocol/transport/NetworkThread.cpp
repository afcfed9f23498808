#include "protocol/transport/NetworkThread.h"

#include <boost/asio/post.hpp>

#include "core/diagnostics/Failure.h"

namespace pelluna {

std::shared_ptr<NetworkThread> NetworkThread::Shared() {
  static const auto shared = std::make_shared<NetworkThread>();
  return shared;
}

NetworkThread::NetworkThread()
    : thread([this] {
        while (!Guarded("network thread", [this] { context.run(); })) {
        }
        finished.set_value();
      }) {}

NetworkThread::~NetworkThread() {
  // A moment for last messages and closing handshakes to leave.
  keepRunning.reset();
  finished.get_future().wait_for(std::chrono::milliseconds(250));
  context.stop();
  thread.join();
}

void NetworkThread::Post(std::function<void()> work) { boost::asio::post(context, std::move(work)); }

void NetworkThread::Run(const std::function<void()>& work) {
  const auto task = std::make_shared<std::packaged_task<void()>>(work);
  std::future<void> done = task->get_future();
  Post([task] { (*task)(); });
  done.get();
}

}  // namespace pelluna
