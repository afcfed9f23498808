/*
 * Splits a row of equally wide items into pages and keeps one toggle for each in step with the
 * scroll view. Initialize measures the first item and the viewport, and leaves in totalscroll and
 * pageSize the values that both conversions need. ToggleClick turns the toggle that is on into a
 * scroll position, while OnPositionChange turns a scrolled position back into a toggle.
 */
#include "client/shell/scrolling/SetPage.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/ui/UiRect.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/layout/Layouts.h"

namespace pelluna {
namespace {

constexpr float kFirstPageDelay = 0.1f;
constexpr float kSmallestMove = 0.001f;

}  // namespace

PELLUNA_COMPONENT(SetPage);

void SetPage::Describe(Type<SetPage>& type) {
  using Self = SetPage;
  type.Field("pagedContainer", &Self::pagedContainer)
      .Field("template", &Self::toggleTemplate)
      .Field("interlacing", &Self::interlacing);
  type.Operation("ToggleClick", &Self::ToggleClick).Operation("OnPositionChange", &Self::OnPositionChange);
}

void SetPage::Initialize(int count, int currentItem) {
  // The old toggles go before any early return, so a row that can't be paged ends up with none,
  // which the other methods check for.
  for (const Weak<Toggle>& old : std::exchange(pagingButtons, {})) Destroy(old->Object());
  const Weak<SceneObject> content = pagedContainer->Content()->Object();
  if (content->ChildCount() == 0) return;
  Layouts::Flush();
  const float buttonSize = UiRect::Of(content->Child(0))->Width();
  const float viewportSize = pagedContainer->Viewport()->Width();
  const float contentSize = buttonSize * static_cast<float>(count);
  const int perView = buttonSize > 0 ? static_cast<int>(viewportSize / buttonSize) : 0;
  totalscroll = contentSize - viewportSize;
  // With items 100 wide, a viewport of 450 and an interlacing of 1, four whole items fit and a
  // page advances by 300. Ten items, 1000 wide, then get four toggles.
  pageSize = buttonSize * static_cast<float>(perView - interlacing);
  if (pageSize <= 0 || perView == 0) return;

  const int noOfPages = static_cast<int>(std::ceil(contentSize / pageSize));
  for (int i = 0; i < noOfPages; ++i) {
    pagingButtons.push_back(Instantiate(toggleTemplate, Object()));
    pagingButtons.back()->Object()->SetActive(true);
  }
  CallAfter(kFirstPageDelay, [this, page = currentItem / perView] {
    SelectPage(page);
    ToggleClick();
  });
}

void SetPage::SelectPage(int pageNo) {
  if (pagingButtons.empty()) return;
  pagingButtons[std::clamp(pageNo, 0, static_cast<int>(pagingButtons.size()) - 1)]->SetOnSilently(true);
}

void SetPage::ToggleClick() {
  for (size_t page = 0; page < pagingButtons.size(); ++page) {
    if (pagingButtons[page]->IsOn()) UpdatePosition(static_cast<int>(page));
  }
}

void SetPage::UpdatePosition(int pageNo) {
  pagedContainer->StopMovement();
  // Content that fits the viewport has nothing to scroll, and the check avoids dividing by 0. With
  // a range of 550 and pages of 300, page 1 lies at about 0.545 and page 2 is capped at 1.
  currentPosition = totalscroll > 0 ? std::min(pageSize * static_cast<float>(pageNo) / totalscroll, 1.0f) : 0;
  pagedContainer->SetPosition({currentPosition, 1});
}

void SetPage::OnPositionChange(Vector2 position) {
  // A report of the position that UpdatePosition has just set is ignored here, so a page jump
  // doesn't select a toggle a second time.
  if (pagingButtons.empty() || std::abs(currentPosition - position.x) <= kSmallestMove) return;
  currentPosition = position.x;
  SelectPage(CalculatePageNo(position));
}

int SetPage::CalculatePageNo(Vector2 position) const {
  if (pagingButtons.empty()) return 0;
  // Position 0.6 in a range of 550 is 330, which is page 1 at a page size of 300. pageSize is
  // above 0 whenever there are toggles, because Initialize creates none otherwise.
  return std::max(0, static_cast<int>(position.x * totalscroll / pageSize)) % static_cast<int>(pagingButtons.size());
}

}  // namespace pelluna
