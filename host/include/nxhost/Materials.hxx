// Materials assigned to bodies, for tests and sample parts (the commands read materials only
// through the part's attributes and mass properties).
#pragma once

#include <string>

namespace NXOpen {
class Body;
}

namespace nxhost {

// The density the host gives a solid with no material and no density of its own (kg/m³).
constexpr double kDefaultDensity = 7830.0;

// Assigns a material with its density (kg/m³) to a solid body and refreshes its part's attributes
// "Material" (the material's name when all solids with a material share one, the names joined by
// ", " otherwise) and "MaterialMissingAssignments" ("TRUE" while a solid has none, else "FALSE").
// Throws NXOpen::NXException for a sheet body, an empty name or a density that is not positive.
void assignMaterial(NXOpen::Body& body, const std::string& name, double density);

}  // namespace nxhost
