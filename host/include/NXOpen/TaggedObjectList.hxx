// A list of objects a builder takes. It keeps tags, so an object that dies before the commit is
// noticed instead of used.
#pragma once

#include <cstddef>
#include <vector>

#include "NXOpen/TaggedObject.hxx"

namespace NXOpen {

class TaggedObjectList {
public:
    std::size_t Size() const { return tags_.size(); }
    void Clear() { tags_.clear(); }

    // Host side.
    const std::vector<tag_t>& Tags() const { return tags_; }

protected:
    TaggedObjectList() = default;
    // Throws NXException for a null object; an object already in the list is not added again.
    void addObject(TaggedObject* object);
    void removeObject(TaggedObject* object);
    // The listed objects that are alive, in list order.
    std::vector<TaggedObject*> liveObjects() const;

private:
    std::vector<tag_t> tags_;
};

}  // namespace NXOpen
