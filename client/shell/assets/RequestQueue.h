#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

#include "core/async/Promise.h"

namespace pelluna {

/// Merges requests: the work for a key runs once for all who ask while it is under way. It keeps no results.
template <class T, class U>
class RequestQueue {
 public:
  /// `execute` begins the work for a key, and must call SetResponse for it, at once or later.
  void SetExecutionContext(const CallbackDelegate<T>& execute) { continueExecution = execute; }

  Promise<U> AddRequest(const T& request) {
    const Deferred<U> caller;
    auto& waiting = requests[request];
    waiting.push_back(caller);
    if (waiting.size() == 1) continueExecution(request);
    return caller.GetPromise();
  }

  void SetResponse(const T& request, const U& response) {
    for (const Deferred<U>& caller : std::exchange(requests[request], {})) caller.Resolve(response);
  }

  /// Forgets every request under way, whose callers are told that it was abandoned; the next one for a key begins anew.
  void Clear() { requests.clear(); }

 private:
  std::unordered_map<T, std::vector<Deferred<U>>> requests;
  CallbackDelegate<T> continueExecution;
};

}  // namespace pelluna
