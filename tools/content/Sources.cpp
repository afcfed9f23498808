/*
 * Finds the content files in a folder and turns each into the bytes that a bundle stores: SVG is
 * drawn, YAML is parsed and packed, and the rest stays as it is.
 */
#include "tools/content/Sources.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets/BundleFormat.h"
#include "engine/assets/ContentPath.h"
#include "tools/content/Yaml.h"
#include "tools/svg/Svg.h"

namespace pelluna {

namespace fs = std::filesystem;

std::vector<std::string> ListSources(const std::string& folder) {
  std::string root = folder + "/";
  std::vector<std::string> paths;
  if (fs::exists(root + std::string(ContentPath::kPalette))) paths.emplace_back(ContentPath::kPalette);
  for (const char* top : {"delivered", "gallery", "resources", "scenes"}) {
    if (!fs::is_directory(root + top)) continue;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root + top)) {
      std::string path = entry.path().native().substr(root.size());
      // Looking for "/." anywhere in the path also leaves out whatever lies inside a hidden
      // folder.
      bool isContent = path.find("/.") == path.npos && !path.ends_with(".md") && !path.ends_with('~');
      if (isContent && entry.is_regular_file()) paths.push_back(path);
    }
  }
  // Directory iteration has no fixed order; sorting keeps the builder's choice between clashing
  // paths the same from run to run.
  std::sort(paths.begin(), paths.end());
  return paths;
}

Bytes CompileSource(std::string_view path, Bytes source) {
  if (ContentPath::Fold(path).ends_with(".svg")) {
    return ContentError::At(SourcePlace::Of(path), [&] { return RasterizeSvg(source); });
  }
  if (!ContentPath::IsYaml(path)) return source;
  return BundleFormat::PackValue(ParseYaml(ToText(source), path));
}

}  // namespace pelluna
