#include "geometry/model/ObjectReferences.hxx"

namespace nxhost {

std::string ObjectReferences::referenceOf(tag_t object) const {
    const auto it = references_.find(object);
    return it == references_.end() ? std::string() : it->second;
}

ObjectReferences::Found ObjectReferences::objectAt(const std::string& reference) const {
    const std::size_t colon = reference.find(':');
    if (colon == std::string::npos || colon + 1 == reference.size() || reference.size() - colon > 10)
        return {NULL_TAG, Fault::NotAReference};
    std::size_t index = 0;
    for (std::size_t i = colon + 1; i < reference.size(); ++i) {
        const char digit = reference[i];
        if (digit < '0' || digit > '9') return {NULL_TAG, Fault::NotAReference};
        index = index * 10 + static_cast<std::size_t>(digit - '0');
    }
    const auto kind = kinds_.find(reference.substr(0, colon));
    if (kind == kinds_.end() || index >= kind->second.size()) return {NULL_TAG, Fault::NoSuchObject};
    return {kind->second[index], Fault::None};
}

}  // namespace nxhost
