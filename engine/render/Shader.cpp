/*
 * Finds shaders by name and has the graphics device check them.
 */
#include "engine/render/Shader.h"

#include "engine/assets/Resources.h"
#include "engine/render/gl/Device.h"
#include "engine/render/shaders/BuiltInShaders.h"

namespace pelluna {

Shader::Shader(ShaderSource source) : source(std::move(source)) {}

Shader::~Shader() = default;

Ref<Shader> Shader::Find(std::string_view name) {
  // A built-in shader hides a resource of the same name.
  if (Ref<Shader> builtIn = FindBuiltInShader(name)) return builtIn;
  Ref<Shader> loaded = Resources::Load<Shader>("Shaders/" + std::string(name));
  // Named as it was asked for, without the folder.
  if (loaded) loaded->SetName(String(name));
  return loaded;
}

std::string Shader::Check() { return gl::Device::Get().Check(*this); }

}  // namespace pelluna
