// Looks host objects up by their tags.
#pragma once

#include "NXOpen/TaggedObject.hxx"

namespace NXOpen {

class NXObjectManager {
public:
    // The live object of a tag; throws NXException for NULL_TAG, a dead tag or one never given out.
    static TaggedObject* Get(tag_t objectTag);
};

}  // namespace NXOpen
