// The type and subtype codes of host objects (uf/uf_object_types.h). Each area of the stand-in
// registers how to tell the codes of its own objects, so the procedural queries and selection
// filters see every kind of object through one function.
#pragma once

#include <functional>
#include <optional>

#include "NXOpen/TaggedObject.hxx"

namespace nxhost {

struct ObjectTypeCode {
    int type = 0;
    int subtype = 0;
};

// Answers the codes of the objects it knows, nothing for others.
using ObjectTyper = std::function<std::optional<ObjectTypeCode>(const NXOpen::TaggedObject&)>;

void registerObjectTyper(ObjectTyper typer);
std::optional<ObjectTypeCode> objectTypeOf(const NXOpen::TaggedObject& object);

// Registers a typer when the host library loads: one per area.
struct ObjectTyperRegistrar {
    explicit ObjectTyperRegistrar(ObjectTyper typer) { registerObjectTyper(std::move(typer)); }
};

}  // namespace nxhost
