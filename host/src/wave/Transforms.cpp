/*
 * Keeps every transform made in the session in one list held by the session's area state. Each
 * entry sits behind a unique_ptr, so a returned reference stays valid as the list grows.
 */
#include "wave/Transforms.hxx"

#include <memory>
#include <vector>

#include "core/HostState.hxx"

namespace nxhost {

namespace {
struct SessionTransforms {
    std::vector<std::unique_ptr<TransformObject>> transforms;
};
}  // namespace

TransformObject& addTransform(const gp_Trsf& transform) {
    auto& transforms = areaState<SessionTransforms>().transforms;
    transforms.push_back(std::make_unique<TransformObject>(transform));
    return *transforms.back();
}

}  // namespace nxhost
