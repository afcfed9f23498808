/*
 * Expands a template document into a tree of object plans by resolving bases, parameters, repeats
 * and removals. ApplyDocument opens a scope and binds parameters, then calls ApplyObject, which
 * applies the base through ApplyDocument again and afterwards layers the object's own components
 * and children on top. Children recurse into ApplyObject, so inheritance and nesting share one
 * depth count. The budget and the scope counter run through the whole expansion.
 */
#include "engine/assets/tree/ObjectPlan.h"

#include <algorithm>
#include <utility>

#include "engine/assets/AssetLoader.h"
#include "engine/assets/tree/Parameters.h"
#include "engine/scene/TypeInfo.h"

namespace pelluna {
namespace {

// Stops a template that derives from itself, which would otherwise recurse without end.
constexpr int kDeepestNesting = 64;
constexpr int kMostRepeats = 2000;

using Values = std::vector<ContentValue>;

bool IsChild(const ContentValue& entry) { return entry.key.starts_with('/'); }

bool IsComponent(const ContentValue& entry) {
  if (entry.key.empty()) return false;
  if (entry.key[0] >= 'A' && entry.key[0] <= 'Z') return true;
  // A class whose name begins in lower case is written exactly as it is named.
  if (entry.key[0] < 'a' || entry.key[0] > 'z') return false;
  const TypeInfo* type = TypeInfo::Find(WithoutOrdinal(entry.key));
  return type && type->IsNamed(WithoutOrdinal(entry.key));
}

bool IsDirective(const ContentValue& entry) {
  const std::string& key = entry.key;
  return key == "from" || key == "params" || key == "each" || key == "remove" || key == "index";
}

Values::iterator FindKey(Values& values, std::string_view key) {
  return std::find_if(values.begin(), values.end(), [&](const ContentValue& value) { return value.key == key; });
}

// Replacing in place keeps the position of the first writing, and with it the order in which
// properties apply.
void Put(Values& values, ContentValue value) {
  auto existing = FindKey(values, value.key);
  if (existing == values.end()) {
    values.push_back(std::move(value));
  } else {
    *existing = std::move(value);
  }
}

auto FindChild(ObjectPlan& parent, std::string_view key) {
  return std::find_if(parent.children.begin(), parent.children.end(),
                      [&](const auto& child) { return child->key == key; });
}

class Planner {
 public:
  explicit Planner(AssetLoader& loader) : loader(loader), budget(loader.Budget()) {}

  /// Applies a whole template to `object`. The arguments that it has no parameter for go on to its
  /// own base, and those that no base takes become properties.
  void ApplyDocument(ObjectPlan& object, const ContentValue& document, Values arguments, int depth) {
    Parameters parameters(nextScope, budget);
    // A document gets a fresh number each time it is applied, so a template used twice has two
    // scopes. The object lists a derived template's scope before its base's.
    object.scopes.push_back(nextScope++);
    if (const ContentValue* declared = document.Find("params")) {
      for (const ContentValue& fallback : declared->AsMap()) {
        auto given = FindKey(arguments, fallback.key);
        bool useGiven = given != arguments.end() && !given->IsNothing();
        // Parameters are bound one by one, so a default can use those declared above it. An empty
        // argument gives way to the default but is erased all the same, as it has found its
        // parameter.
        parameters.Bind(useGiven ? std::move(*given) : parameters.Substitute(fallback));
        if (given != arguments.end()) arguments.erase(given);
      }
    }
    ApplyObject(object, document, parameters, std::move(arguments), depth);
  }

 private:
  void ApplyObject(ObjectPlan& object, const ContentValue& written, const Parameters& parameters, Values arguments,
                   int depth) {
    if (depth > kDeepestNesting) written.Fail("a template is made from itself, or nests too deeply");
    budget.Spend(1 + written.items.size(), written);

    Values settings;
    for (const ContentValue& entry : written.AsMap()) {
      if (IsChild(entry) || IsComponent(entry) || IsDirective(entry)) continue;
      loader.Attempt([&] { settings.push_back(parameters.Substitute(entry)); });
    }
    // Arguments override what the template wrote itself; an empty one changes nothing.
    for (ContentValue& argument : arguments) {
      if (!argument.IsNothing()) Put(settings, std::move(argument));
    }

    const ContentValue* from = written.Find("from");
    if (ContentValue base = from ? parameters.Substitute(*from) : ContentValue(); !base.IsNothing()) {
      // Settings become the base's arguments and reach the properties only at the end of the
      // chain. If the base declares "radius", a "radius: 2" here fills that parameter and does not
      // become a property.
      ApplyDocument(object, loader.TemplateDocument(base), std::move(settings), depth + 1);
    } else {
      for (ContentValue& setting : settings) {
        if (!setting.IsNothing()) Put(object.properties, std::move(setting));
      }
    }

    // Runs after the base and before this object's own entries, so a part can be removed and then
    // written anew without its old layers.
    if (const ContentValue* remove = written.Find("remove")) {
      loader.Attempt([&] { Remove(object, parameters.Substitute(*remove)); });
    }
    for (const ContentValue& entry : written.items) {
      if (IsComponent(entry)) loader.Attempt([&] { ApplyComponent(object, entry, parameters); });
      if (IsChild(entry)) loader.Attempt([&] { ApplyChildren(object, entry, parameters, depth); });
    }
  }

  // Layers gather under one key with the base's first, so that the derived template's values hold
  // when the last layer wins. "Light" and "Light#2" are separate components.
  static void ApplyComponent(ObjectPlan& object, const ContentValue& entry, const Parameters& parameters) {
    std::string key = parameters.SubstituteInKey(entry);
    ContentValue layer = parameters.Substitute(entry);
    for (ComponentPlan& component : object.components) {
      if (component.key == key) return component.layers.push_back(std::move(layer));
    }
    object.components.push_back({key, {std::move(layer)}});
  }

  void ApplyChildren(ObjectPlan& parent, const ContentValue& entry, const Parameters& parameters, int depth) {
    const ContentValue* each = entry.Find("each");
    if (!each) return ApplyChild(parent, entry, parameters, "", depth);

    ContentValue rounds = parameters.Substitute(*each);
    int count = rounds.IsText() ? rounds.AsInt() : static_cast<int>(rounds.AsList().size());
    if (count < 0 || count > kMostRepeats) {
      rounds.Fail(fmt::format("each repeats 0 to {} times", kMostRepeats));
    }
    for (int i = 0; i < count; ++i) {
      // A round adds its own variables to the outer ones: "i" from 0, "n" from 1 and, for a list,
      // "it". The entries of a map item are bound after these under their own keys.
      Parameters round(&parameters);
      auto bind = [&](ContentValue value, const char* name) {
        value.key = name;
        round.Bind(std::move(value));
      };
      bind(rounds.WithText(std::to_string(i)), "i");
      bind(rounds.WithText(std::to_string(i + 1)), "n");
      if (rounds.IsList()) {
        const ContentValue& item = rounds.items[static_cast<size_t>(i)];
        bind(item, "it");
        if (item.IsMap()) {
          for (const ContentValue& variable : item.items) round.Bind(variable);
        }
      }
      // A key without "$" would name the same child in each round, so /Lamp with three rounds
      // becomes Lamp, Lamp#2 and Lamp#3.
      bool sameName = entry.key.find('$') == std::string::npos;
      ApplyChild(parent, entry, round, sameName && i > 0 ? fmt::format("#{}", i + 1) : "", depth);
    }
  }

  void ApplyChild(ObjectPlan& root, const ContentValue& entry, const Parameters& parameters, std::string_view ordinal,
                  int depth) {
    std::string path = parameters.SubstituteInKey(entry).append(ordinal);
    std::string_view name = std::string_view(path).substr(1);
    ObjectPlan* parent = &root;
    // For /Arm/Hand this walks to the existing Arm and leaves "Hand" as the name to find or create
    // there. Steps on the way are not created, and each adds to the depth.
    for (size_t slash = name.find('/'); slash != name.npos; slash = name.find('/'), ++depth) {
      auto step = FindChild(*parent, name.substr(0, slash));
      if (step == parent->children.end()) {
        entry.Fail(fmt::format("{}: there is no child \"{}\"", path, name.substr(0, slash)));
      }
      parent = step->get();
      name.remove_prefix(slash + 1);
    }
    if (name.empty()) entry.Fail("a child needs a name");
    if (const ContentValue* declared = entry.Find("params")) {
      declared->Fail("params belong at the top of a template");
    }

    auto& siblings = parent->children;
    // Pays for the linear search below: 160 siblings cost 10, fewer than 16 cost nothing.
    budget.Spend(siblings.size() / 16, entry);
    auto position = FindChild(*parent, name);
    if (position == siblings.end()) {
      position = siblings.insert(position, std::make_unique<ObjectPlan>());
      (*position)->key = name;
    } else if (entry.Find("from")) {
      entry.Fail(fmt::format("{} exists already; remove it to make it from another", path));
    }
    // Moving the pointer below invalidates "position" but leaves the plan itself where it is on
    // the heap, so this reference stays good.
    ObjectPlan& child = **position;
    if (const ContentValue* index = entry.Find("index")) {
      int last = static_cast<int>(siblings.size()) - 1;
      // With four siblings, index 9 becomes 3 and -1 becomes 0. Erasing before inserting makes
      // this the final position.
      int wanted = std::clamp(parameters.Substitute(*index).AsInt(), 0, last);
      std::unique_ptr<ObjectPlan> moved = std::move(*position);
      siblings.erase(position);
      siblings.insert(siblings.begin() + wanted, std::move(moved));
    }
    ApplyObject(child, entry, parameters, {}, depth + 1);
  }

  static void Remove(ObjectPlan& object, const ContentValue& what) {
    if (!what.IsText()) {
      for (const ContentValue& item : what.AsList()) Remove(object, item);
      return;
    }
    if (!RemovePart(object, what.text)) {
      what.Fail(fmt::format("there is no \"{}\" to remove", what.text));
    }
  }

  // A part without a leading slash is a component of this object, matched by its full key, ordinal
  // included. /Arm/Hand finds Arm and recurses with /Hand, whose slash marks the rest as a child
  // again.
  static bool RemovePart(ObjectPlan& object, std::string_view part) {
    if (!part.starts_with('/')) {
      return std::erase_if(object.components, [&](auto& c) { return c.key == part; }) > 0;
    }
    size_t slash = part.find('/', 1);
    auto child = FindChild(object, part.substr(1, slash == part.npos ? slash : slash - 1));
    if (child == object.children.end()) return false;
    if (slash != part.npos) return RemovePart(**child, part.substr(slash));
    object.children.erase(child);
    return true;
  }

  AssetLoader& loader;
  ExpansionBudget& budget;
  int nextScope = 0;
};

}  // namespace

// "Light#2" gives "Light", while "Light2", "Light#" and "42" come back whole. The result is a view
// into the key, which must outlive it.
std::string_view WithoutOrdinal(std::string_view key) {
  size_t mark = key.find_last_not_of("0123456789");
  bool numbered = mark != key.npos && mark + 1 < key.size() && key[mark] == '#';
  return numbered ? key.substr(0, mark) : key;
}

std::unique_ptr<ObjectPlan> PlanTemplate(const ContentValue& document, AssetLoader& loader) {
  auto root = std::make_unique<ObjectPlan>();
  Planner(loader).ApplyDocument(*root, document, {}, 0);
  return root;
}

}  // namespace pelluna
