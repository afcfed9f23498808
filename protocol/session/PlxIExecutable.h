#pragma once

namespace pelluna {

class PlxSession;

/// A push that knows what is to be done with it when a session has received it.
class PlxIExecutable {
 public:
  virtual ~PlxIExecutable() = default;
  virtual void Execute(PlxSession& session) = 0;
};

}  // namespace pelluna
