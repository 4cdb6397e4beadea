/*
 * Keeps the typers that areas register at load time in one function-local list and asks them in
 * registration order; the first typer that answers gives an object's codes, and nullopt means none
 * knows it.
 */
#include "core/ObjectTypes.hxx"

#include <vector>

namespace nxhost {

namespace {
std::vector<ObjectTyper>& typers() {
    static std::vector<ObjectTyper> registered;
    return registered;
}
}  // namespace

void registerObjectTyper(ObjectTyper typer) { typers().push_back(std::move(typer)); }

std::optional<ObjectTypeCode> objectTypeOf(const NXOpen::TaggedObject& object) {
    for (const ObjectTyper& typer : typers())
        if (std::optional<ObjectTypeCode> code = typer(object)) return code;
    return std::nullopt;
}

}  // namespace nxhost
