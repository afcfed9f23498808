/*
 * Writes the live scene as indented text, one line for each object reached. A TreeWriter settles
 * the UI and indexes the visible texts by object when it is made, then walks down from each root
 * and appends to a single string. Its texts date from that moment, so a description needs a fresh
 * writer.
 */
#include "tools/driver/SceneTree.h"

#include <unordered_map>

#include "engine/input/Screen.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Ui.h"
#include "engine/ui/UiRect.h"
#include "tools/driver/Target.h"

namespace pelluna {
namespace {

class TreeWriter {
 public:
  TreeWriter() {
    Ui::Settle();
    // If an object shows several texts, the last one listed wins.
    for (const Ui::VisibleText& shown : Ui::VisibleTexts()) texts[shown.object] = OnOneLine(shown.text.View());
  }

  // A child at depth 1 may read `  Title [Label] "Hello" 640,360 200x40`. The exception for a
  // switched-off object is not handed on to its children, so it holds for the starting object
  // alone.
  void Write(const Weak<SceneObject>& object, int depth, bool evenIfOff = false) {
    lines.append(static_cast<size_t>(depth) * 2, ' ').append(object->Name().View());
    WriteComponents(*object);
    if (!object->IsActiveSelf() && !evenIfOff) {
      lines += " (off)\n";
      return;
    }
    if (auto text = texts.find(object); text != texts.end()) lines += fmt::format(" \"{}\"", text->second);
    WritePlace(object);
    lines += '\n';
    for (const Weak<SceneObject>& child : object->Children()) Write(child, depth + 1);
  }

  std::string lines;

 private:
  void WriteComponents(const SceneObject& object) {
    std::string names;
    for (const Ref<Component>& component : object.ComponentList()) {
      // Left out because the form of the place already tells that an object has one.
      if (component.Is<UiRect>()) continue;
      names += fmt::format("{}{}{}", names.empty() ? "" : ", ", component->ClassName(),
                           component->IsEnabled() ? "" : " (off)");
    }
    if (!names.empty()) lines += fmt::format(" [{}]", names);
  }

  void WritePlace(const Weak<SceneObject>& object) {
    if (!object->GetComponent<UiRect>()) {
      Vector3 at = object->Position();
      // An object exactly at the origin gets no place at all.
      if (at != Vector3()) lines += fmt::format(" at ({:.2f}, {:.2f}, {:.2f})", at.x, at.y, at.z);
    } else if (std::optional<Rect> area = Ui::VisibleArea(object)) {
      // The area counts y from the bottom, the output from the top, as Target::Pixel does: on a
      // screen 720 high, a centre at 700 is written as 20.
      lines += fmt::format(" {:.0f},{:.0f} {:.0f}x{:.0f}", area->Center().x, Screen::Size().y - area->Center().y,
                           area->width, area->height);
    } else {
      lines += " (not showing)";
    }
  }

  std::unordered_map<Weak<SceneObject>, std::string> texts;
};

}  // namespace

std::string DescribeScene(const Weak<SceneObject>& top) {
  TreeWriter writer;
  for (const Weak<SceneObject>& root : top ? std::vector{top} : Scenes::AllRoots()) {
    // Without a `top` no root equals it, so a root that is switched off gets only its "(off)"
    // line.
    writer.Write(root, 0, root == top);
  }
  return writer.lines;
}

std::string DescribeVisibleTexts() {
  std::string texts;
  for (const Ui::VisibleText& shown : Ui::VisibleTexts()) {
    texts += fmt::format("\"{}\" ", OnOneLine(shown.text.View()));
  }
  return texts;
}

}  // namespace pelluna
