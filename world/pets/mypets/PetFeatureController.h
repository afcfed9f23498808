#pragma once

#include "core/collections/List.h"
#include "engine/scene/Component.h"

namespace pelluna {

class AvatarAccent;
class Label;
class Template;

/// A card for each of a pet's accents, and its generation written as an ordinal.
class PetFeatureController : public Component {
 public:
  static constexpr const char* kAccentCard = "UI/Controls/AdoptionCenter/AccentCard";

  static void Describe(Type<PetFeatureController>& type);

  void ShowAccents(const List<Ref<AvatarAccent>>& accents, int generationValue);
  static String GenerationText(int generationValue);
  static void DeleteChildren(const Weak<SceneObject>& object);

 private:
  Weak<SceneObject> accentListParent;
  Weak<Label> generation;
  Ref<Template> accentTemplate;
};

}  // namespace pelluna
