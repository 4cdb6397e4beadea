#include "core/Tags.hxx"

#include <unordered_map>

namespace nxhost {

namespace {
struct TagRegistry {
    tag_t next = 1;
    std::unordered_map<tag_t, NXOpen::TaggedObject*> live;
};
// Outlives every session: tags are never reused within the process.
TagRegistry& registry() {
    static TagRegistry instance;
    return instance;
}
}  // namespace

NXOpen::TaggedObject* findTag(tag_t tag) {
    auto it = registry().live.find(tag);
    return it == registry().live.end() ? nullptr : it->second;
}

bool isDeadTag(tag_t tag) { return tag != 0 && tag < registry().next && findTag(tag) == nullptr; }

}  // namespace nxhost

namespace NXOpen {

TaggedObject::TaggedObject() : tag_(nxhost::registry().next++) { nxhost::registry().live[tag_] = this; }

TaggedObject::~TaggedObject() { nxhost::registry().live.erase(tag_); }

}  // namespace NXOpen
