/*
 * Links the shown sources into a doubly linked list through their own pointers, so that showing or
 * hiding one needs no search.
 */
#include "engine/render/DrawSource.h"

namespace pelluna {
namespace {

DrawSource* first = nullptr;
DrawSource* last = nullptr;

}  // namespace

std::vector<DrawSource*> DrawSource::AllShown() {
  std::vector<DrawSource*> all;
  for (DrawSource* source = first; source; source = source->next) all.push_back(source);
  return all;
}

void DrawSource::SetShown(bool value) {
  // Showing twice would link a source to itself; hiding twice would overwrite the list's ends.
  if (shown == value) return;
  shown = value;
  if (shown) {
    previous = last;
    next = nullptr;
    (last ? last->next : first) = this;
    last = this;
  } else {
    (previous ? previous->next : first) = next;
    (next ? next->previous : last) = previous;
  }
}

}  // namespace pelluna
