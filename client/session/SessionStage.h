#pragma once

#include <vector>

#include "core/object/Ref.h"

namespace pelluna {

class PlxPlayer;
class SessionContext;

/// When, after a successful login, a service joins the session root.
enum class SessionStage {
  /// As soon as the content service has started: what the first scene needs.
  Login,
  /// Once the tutorial quests have loaded and the welcome has played for five seconds, before the player is sent on.
  Welcome,
};

/// A service, or a component of the session root, that adds itself at its stage, so that the login's start-up names
/// none of them. Within a stage they come by `order`, then by name. Each lives in a static of its own file:
///
///   const SessionStep kChat(SessionStage::Login, 40, "ChatService",
///                           [](SessionContext& root, const Ref<PlxPlayer>&) {
///                           root.AddService<ChatService>()->Initialize(); });
class SessionStep {
 public:
  using Add = void (*)(SessionContext& root, const Ref<PlxPlayer>& player);

  SessionStep(SessionStage stage, int order, const char* name, Add add);
  ~SessionStep();
  SessionStep(const SessionStep&) = delete;
  SessionStep& operator=(const SessionStep&) = delete;

  /// Adds the stage's services, in their order. One that fails is logged, and the rest are still added.
  static void Run(SessionStage stage, SessionContext& root, const Ref<PlxPlayer>& player);
  /// The names of a stage's services, in their order.
  static std::vector<const char*> Names(SessionStage stage);

  SessionStage stage;
  int order;
  const char* name;
  Add add;

 private:
  static std::vector<const SessionStep*> Of(SessionStage stage);
};

}  // namespace pelluna
