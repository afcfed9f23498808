#pragma once

#include "engine/physics/ContactHandler.h"
#include "engine/scene/BoundEvent.h"
#include "engine/scene/Component.h"
#include "protocol/components/BaseController.h"

namespace pelluna {

class Animator;
class Collider;

/// Raises events as the player's pet enters and leaves its collider.
class ProximityTrigger : public Component, public ContactHandler {
 public:
  static void Describe(Type<ProximityTrigger>& type);

  void OnCreate() override;
  void OnTriggerEnter(const Weak<Collider>& other) override;
  void OnTriggerExit(const Weak<Collider>& other) override;

 private:
  BoundEvent<> onEnter;
  BoundEvent<> onExit;
};

/// Sends "FillZoneEntered" upward when the player's pet enters during its quest.
class FillZoneEntered : public BaseController, public ContactHandler {
 public:
  static void Describe(Type<FillZoneEntered>& type);

  void OnTriggerEnter(const Weak<Collider>& other) override;

 private:
  bool isQuestStarted = false;
};

/// Marks a spray zone.
class SprayZoneEntry : public Component {};

/// What the two zones below have in common: an animator, an object for "on" and one for "off".
class ZoneSwitch : public Component, public ContactHandler {
 public:
  static void Describe(Type<ZoneSwitch>& type);

 protected:
  void Switch(bool on, const String& trigger) const;

 private:
  Weak<Animator> animator;
  Weak<SceneObject> turnOn;
  Weak<SceneObject> defaultOn;
};

/// Goes on when anything enters.
class PlayOnCollisionEnter : public ZoneSwitch {
 public:
  static void Describe(Type<PlayOnCollisionEnter>& type);

  void OnTriggerEnter(const Weak<Collider>&) override { Switch(true, triggerName); }

 private:
  String triggerName = "Start";
};

/// Goes on when anything enters, and off when anything leaves.
class PlayOnOffCollisionEnterExit : public ZoneSwitch {
 public:
  static void Describe(Type<PlayOnOffCollisionEnterExit>& type);

  void OnTriggerEnter(const Weak<Collider>&) override { Switch(true, triggerStart); }
  void OnTriggerExit(const Weak<Collider>&) override { Switch(false, triggerEnd); }

 private:
  String triggerStart = "Start";
  String triggerEnd = "End";
};

}  // namespace pelluna
