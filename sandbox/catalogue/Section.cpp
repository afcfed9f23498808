/*
 * Registers each section under its name and turns the names that entries refer to into object ids,
 * through the catalogue.
 */
#include "sandbox/catalogue/Section.h"

#include <map>

#include "sandbox/catalogue/Catalogue.h"

namespace pelluna::sandbox {
namespace {

std::map<std::string_view, const SectionBase*>& Sections() {
  // Built on first use, since sections may be constructed during static initialization, before
  // other globals of this file.
  static std::map<std::string_view, const SectionBase*> sections;
  return sections;
}

}  // namespace

SectionBase::SectionBase(std::string name, int objectType) : name(std::move(name)), objectType(objectType) {
  // The map's key is a view, so it must point at the member; the parameter is moved from and gone
  // after construction.
  Sections()[this->name] = this;
}

const SectionBase* SectionBase::Named(std::string_view name) {
  const auto found = Sections().find(name);
  return found == Sections().end() ? nullptr : found->second;
}

PlxOID SectionBase::Id(const Entry& reference) const {
  return reference ? reference.GetCatalogue().IdOf(*this, reference.Text().Str()) : PlxOID();
}

List<PlxOID> SectionBase::Ids(const Entry& references) const {
  auto ids = List<PlxOID>::Create();
  for (const Entry& reference : references.Items()) ids.Add(Id(reference));
  return ids;
}

}  // namespace pelluna::sandbox
