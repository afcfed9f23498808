/*
 * Loads a texture by name from a bundle into its holder.
 */
#include "client/shell/assets/TextureBundle.h"

#include "engine/assets/Bundle.h"

namespace pelluna {

TextureBundle::TextureBundle(std::string_view name, Bundle& bundle) : texture(bundle.Load<Texture>(name)) {}

}  // namespace pelluna
