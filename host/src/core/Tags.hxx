#pragma once

#include "NXOpen/TaggedObject.hxx"

namespace nxhost {

// The live object of a tag; null for NULL_TAG, a dead tag or a tag never given out.
NXOpen::TaggedObject* findTag(tag_t tag);
template <typename T>
T* findTagAs(tag_t tag) {
    return dynamic_cast<T*>(findTag(tag));
}
// Whether the tag was given to an object that is gone since (tags are never given out twice).
bool isDeadTag(tag_t tag);

}  // namespace nxhost
