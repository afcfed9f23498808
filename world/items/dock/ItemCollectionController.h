#pragma once

#include "world/items/dock/NonDockItemCollectionController.h"

namespace pelluna {

/// The dock's own list. It also has the category of new items, and reports what the pointer does on its tiles.
class ItemCollectionController : public NonDockItemCollectionController {
 public:
  static void Describe(Type<ItemCollectionController>& type);

  void Start() override;

  Event<Item> OnClickItem;
  /// With none when the pointer leaves the tile.
  Event<Item> OnHoverOverItem;

 protected:
  void AddItems(const Ref<ItemCategoriesFilter>& filter, PlxOID categoryId,
                const CallbackDelegate<>& onItemsLoaded) override;
  bool ListsLater() const override;

 private:
  bool ShowsNewItems() const;
  /// The new items are a list of many, which comes over several frames.
  bool ListsNewItemsOverFrames() const;
  Promise<> AddNewItems(ItemCategoriesFilter::ItemTest test, CallbackDelegate<> onItemsLoaded);
  void OnNewItemAdded(Item item, bool silent);
  void OnNewItemRemoved(Item item);
  void HoverOverChild(Item item);
  void ClickChild(Item item);
};

}  // namespace pelluna
