/*
 * Lists the top-level objects of a type as tree nodes, and switches one state flag on a node and
 * its direct children. Listing reads the rows by state, then loads each object's values, because
 * the parent is kept among them. A flag change is made in memory first and then saved in one
 * transaction.
 */
#include "content_server/data/records/objects/ObjectInfoTree.h"

#include "content_server/data/records/types/ObjectType.h"

namespace pelluna::cms {
namespace {

void Apply(UpdateTreeAction action, std::optional<ObjectInfo>& object) {
  if (!object) throw InvalidOperationError("A node of the tree has no object");
  switch (action) {
    case UpdateTreeAction::SetApproved: object->isApproved = true; break;
    case UpdateTreeAction::ResetApproved: object->isApproved = false; break;
    case UpdateTreeAction::SetActive: object->isActive = true; break;
    case UpdateTreeAction::ResetActive: object->isActive = false; break;
    case UpdateTreeAction::SetDeleted: object->isDeleted = true; break;
    case UpdateTreeAction::ResetDeleted: object->isDeleted = false; break;
  }
}

bool IsTopLevel(const ObjectInfo& object, const ObjectType& type) {
  if (!type.HasTreeRelationship()) return true;
  // An object that lacks the parent property altogether does not count as top-level; only an empty
  // value does.
  const ObjectProperty* parent = object.FindProperty(type.ParentProperty()->SqlColumn());
  return parent && parent->Value().empty();
}

}  // namespace

std::vector<ObjectInfoTree> ObjectInfoTree::GetTreeByTypeNumber(int typeNumber, const StateFilter& states) {
  const ObjectType* type = typeNumber != 0 ? ObjectType::GetByNumber(typeNumber, true) : nullptr;
  if (!type) return {};

  std::vector<ObjectInfoTree> roots;
  for (ObjectInfo& object : ObjectInfo::GetListByState(typeNumber, states)) {
    object.properties = ObjectProperty::GetByObjectId(object.objectId, type->objectTypeId, false);
    if (IsTopLevel(object, *type)) roots.push_back({std::move(object)});
  }
  return roots;
}

bool ObjectInfoTree::UpdateFlags(UpdateTreeAction action) {
  // Runs before the transaction, so a node without an object throws instead of returning false.
  // After a failed save the records in memory keep the changed flag.
  Apply(action, item);
  for (ObjectInfoTree& child : children) Apply(action, child.item);
  return TryInTransaction([&](Db& db) {
    // This is the inherited Update, not the one in ObjectInfo that validates and adds a history
    // entry.
    item->Update(&db);
    for (ObjectInfoTree& child : children) child.item->Update(&db);
  });
}

}  // namespace pelluna::cms
