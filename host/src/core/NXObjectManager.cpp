/*
 * Maps a tag to its live object through the tag registry, throwing an NXException with
 * UF_err_bad_tag when no live object holds that tag.
 */
#include "NXOpen/NXObjectManager.hxx"

#include <string>

#include "NXOpen/NXException.hxx"
#include "core/Tags.hxx"
#include "uf/uf.h"

namespace NXOpen {

TaggedObject* NXObjectManager::Get(tag_t objectTag) {
    TaggedObject* object = nxhost::findTag(objectTag);
    if (object == nullptr) throw NXException(UF_err_bad_tag, "No object has the tag " + std::to_string(objectTag));
    return object;
}

}  // namespace NXOpen
