// Root of every host object that has a tag. Tags are allocated per session and never reused.
#pragma once

#include "uf/uf_defs.h"

namespace NXOpen {

class TaggedObject {
public:
    TaggedObject(const TaggedObject&) = delete;
    TaggedObject& operator=(const TaggedObject&) = delete;
    virtual ~TaggedObject();

    tag_t Tag() const { return tag_; }

protected:
    TaggedObject();

private:
    tag_t tag_;
};

}  // namespace NXOpen
