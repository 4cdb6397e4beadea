#pragma once

#include "NXOpen/TaggedObject.hxx"

namespace nxhost {

// The live object of a tag; null for NULL_TAG, a dead tag or a tag never given out.
NXOpen::TaggedObject* findTag(tag_t tag);
template <typename T>
T* findTagAs(tag_t tag) {
    return dynamic_cast<T*>(findTag(tag));
}

}  // namespace nxhost
