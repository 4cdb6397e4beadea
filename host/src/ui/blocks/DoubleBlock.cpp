#include "NXOpen/BlockStyler/DoubleBlock.hxx"

#include <cmath>

#include "NXOpen/NXException.hxx"
#include "ui/BlockTypes.hxx"
#include "ui/blocks/UserValues.hxx"

namespace NXOpen::BlockStyler {

double DoubleBlock::Value() const { return State().get<double>("Value"); }

void DoubleBlock::SetValue(double value) {
    if (!std::isfinite(value))
        throw NXException(nxhost::kPropertyError, "Block " + State().id() + " cannot hold a value that is not a finite number");
    State().set("Value", value);
}

bool DoubleBlock::RetainValue() const { return State().get<bool>("RetainValue"); }
void DoubleBlock::SetRetainValue(bool retain) { State().set("RetainValue", retain); }
NXString DoubleBlock::Bitmap() const { return NXString(State().get<std::string>("Bitmap")); }
void DoubleBlock::SetBitmap(const NXString& bitmap) { State().set("Bitmap", bitmap.str()); }

}  // namespace NXOpen::BlockStyler

namespace nxhost {
namespace {
using NXOpen::BlockStyler::DoubleBlock;

const BlockTypeRegistrar registrar(
    {"Double", false, {{"Value", 0.0}, {"RetainValue", true}, {"Bitmap", std::string()}}, makeBlock<DoubleBlock>,
     [](NXOpen::BlockStyler::UIBlock& block, const std::vector<std::string>& values) {
         static_cast<DoubleBlock&>(block).SetValue(parseUserNumber(oneUserValue(values)));
     }});
}  // namespace
}  // namespace nxhost
