/*
 * Looks up a stored string by name, and throws an NXException with the property error code when no
 * entry has that name.
 */
#include "NXOpen/DataContainer.hxx"

#include "NXOpen/NXException.hxx"
#include "ui/BlockState.hxx"

namespace NXOpen {

NXString DataContainer::GetString(const NXString& name) const {
    auto it = strings_.find(name.str());
    if (it == strings_.end()) throw NXException(nxhost::kPropertyError, "No data named " + name.str());
    return NXString(it->second);
}

}  // namespace NXOpen
