#pragma once

#include "engine/physics/ContactHandler.h"
#include "engine/scene/Component.h"

namespace pelluna::PinselAdventure {

class GameController;
class PinselController;

/// The base of the game's components: it knows the game view, returns to the state of a level start on `Reset`, and
/// stops its routines and delayed calls when it goes.
class AbsGameListener : public Component {
 public:
  static void Describe(Type<AbsGameListener>& type);
  virtual void Initialize(GameController& game);
  virtual void Reset() = 0;
  void OnDestroy() override;

 protected:
  Weak<GameController> m_game;
};

/// The base of every level element with a collider: platforms and obstacles. It turns contacts and trigger entries
/// of the character into calls with the character.
class AbsGameColliders : public AbsGameListener, public ContactHandler {
 public:
  static void Describe(Type<AbsGameColliders>& type);
  void OnCreate() override;

  virtual void OnPlayerEnter(PinselController&) {}
  virtual void OnPlayerStay(PinselController&) {}
  virtual void OnPlayerExit(PinselController&) {}
  virtual void OnContactBegan(const Contact& contact, PinselController& player);
  virtual void OnContactEnded(PinselController& player);

  void OnContactEnter(const Contact& contact) override;
  void OnContactStay(const Contact& contact) override;
  void OnContactExit(const Contact& contact) override;
  void OnTriggerEnter(const Weak<Collider>& other) override;
  void OnTriggerStay(const Weak<Collider>& other) override;
  void OnTriggerExit(const Weak<Collider>& other) override;

  const Weak<Collider>& collider() const { return m_col; }

 protected:
  static PinselController* PlayerOf(const Weak<SceneObject>& object);
  Weak<Collider> m_col;
};

}  // namespace pelluna::PinselAdventure
