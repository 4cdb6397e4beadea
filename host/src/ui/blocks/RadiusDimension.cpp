/*
 * Implements the RadiusDimension block: a single number under "Value" that starts at 1.0, with a
 * registered reader that takes exactly one scripted word.
 */
#include "NXOpen/BlockStyler/RadiusDimension.hxx"

#include <cmath>

#include "NXOpen/NXException.hxx"
#include "ui/BlockTypes.hxx"
#include "ui/blocks/UserValues.hxx"

namespace NXOpen::BlockStyler {

double RadiusDimension::Value() const { return State().get<double>("Value"); }

void RadiusDimension::SetValue(double value) {
    // Infinity and NaN are refused with a property error and leave the stored value unchanged;
    // scripted values pass through this check too.
    if (!std::isfinite(value))
        throw NXException(nxhost::kPropertyError, "Block " + State().id() + " cannot hold a value that is not a finite number");
    State().set("Value", value);
}

}  // namespace NXOpen::BlockStyler

namespace nxhost {
namespace {
const BlockTypeRegistrar registrar({"RadiusDimension", false, {{"Value", 1.0}}, makeBlock<NXOpen::BlockStyler::RadiusDimension>,
                                    [](NXOpen::BlockStyler::UIBlock& block, const std::vector<std::string>& values) {
                                        static_cast<NXOpen::BlockStyler::RadiusDimension&>(block).SetValue(
                                            parseUserNumber(oneUserValue(values)));
                                    }});
}  // namespace
}  // namespace nxhost
