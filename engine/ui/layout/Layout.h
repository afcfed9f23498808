#pragma once

#include <vector>

#include "engine/ui/UiComponent.h"
#include "engine/ui/layout/Alignment.h"
#include "engine/ui/layout/Insets.h"

namespace pelluna {

/// Base of the components that place their object's active children.
class Layout : public UiComponent {
 public:
  static void Describe(Type<Layout>& type);

  Insets Padding() const { return padding; }
  void SetPadding(Insets value);
  /// Where the children go when they do not fill the room.
  Alignment GetAlignment() const { return alignment; }
  void SetAlignment(Alignment value);

  bool ArrangesChildren() const override { return true; }
  void ArrangeChildren() override;

 protected:
  explicit Layout(Alignment alignment) : alignment(alignment) {}

  std::vector<UiRect*> Items() const;
  /// `room` is the object's area less the padding.
  virtual void Arrange(const std::vector<UiRect*>& items, const Rect& room) const = 0;

 private:
  std::vector<float> PaddingList() const { return padding.ToList(); }
  void SetPaddingList(const std::vector<float>& list) { SetPadding(Insets::FromList(list)); }

  Insets padding;
  Alignment alignment;
};

}  // namespace pelluna
