#pragma once

#include "engine/assets/ContentValue.h"

namespace pelluna {

class AssetLoader;
class SceneObject;

/// Makes `root`, the bare root of a template, into what `document` describes.
void BuildTree(SceneObject& root, const ContentValue& document, AssetLoader& loader);

/// Destroys the components of a template's tree, which lets go of all that it refers to.
void EmptyTree(SceneObject& root);

}  // namespace pelluna
