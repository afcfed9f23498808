/*
 * Binds the JSON of the chat menu to three separate lists of bars, categories and text entries. A
 * bar holds its categories as strings, not as Category objects, and nothing here checks that they
 * match an entry.
 */
#pragma once

#include "client/session/settings/SettingsBase.h"

namespace pelluna {

struct Chatbar : Counted {
  String name;
  List<String> categories;

  void Fields(JsonFields& json) { json("name", name)("categories", categories); }
};

struct Category : Counted {
  String name;
  String aggregateId;
  String displayName;
  String subPanel;
  List<String> content;

  void Fields(JsonFields& json) {
    json("name", name)("aggregateId", aggregateId)("displayName", displayName);
    json("subPanel", subPanel)("content", content);
  }
};

struct Textentry : Counted {
  String name;
  String content;
  String id;
  String type;

  void Fields(JsonFields& json) {
    json("name", name)("content", content)("id", id);
    json("type", type);
  }
};

/// The menu of ready-made chat lines.
struct ChatRootObject : SettingsBase {
  List<Ref<Chatbar>> Chatbars;
  List<Ref<Category>> Categories;
  List<Ref<Textentry>> TextEntries;

  void Fields(JsonFields& json) override {
    // These keys are capitalised, unlike those inside the elements, and must stay as the JSON
    // spells them.
    json("Chatbars", Chatbars)("Categories", Categories)("TextEntries", TextEntries);
  }
};

}  // namespace pelluna
