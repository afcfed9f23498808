#pragma once

#include <string>
#include <string_view>

/// Paths of content files. They are relative to the content folder, and are keys of an index rather
/// than places on a disk.
namespace pelluna::ContentPath {

inline constexpr std::string_view kResources = "resources/";
inline constexpr std::string_view kDelivered = "delivered/";
inline constexpr std::string_view kPalette = "palette.yaml";

/// In lower case, the form in which paths are compared.
std::string Fold(std::string_view path);
/// The file's name without folder and extension.
std::string_view Name(std::string_view path);
/// What the file `from` means by `written`: "./A", "../A", "/scenes/A" or a resource path.
std::string Resolve(std::string_view written, std::string_view from);

bool IsYaml(std::string_view path);
/// Whether the file is only there for other files to use.
bool IsPiece(std::string_view path);
bool IsScene(std::string_view path);

}  // namespace pelluna::ContentPath
