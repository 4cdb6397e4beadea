// The model's objects that a cycle through the part's objects visits.
#include "geometry/model/ModelSection.hxx"

namespace nxhost {

namespace {
template <typename T>
void append(const Owned<T>& owned, std::vector<const NXOpen::TaggedObject*>& objects) {
    for (const auto& object : owned) objects.push_back(object.get());
}
}  // namespace

void ModelSection::listObjects(std::vector<const NXOpen::TaggedObject*>& objects) const {
    append(bodies_, objects);
    append(curves_, objects);
    append(points_, objects);
    append(coordinateSystems_, objects);
    append(features_, objects);
}

}  // namespace nxhost
