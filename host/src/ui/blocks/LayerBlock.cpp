#include "NXOpen/BlockStyler/LayerBlock.hxx"

#include <stdexcept>
#include <string>

#include "ui/BlockTypes.hxx"
#include "ui/blocks/UserValues.hxx"

namespace NXOpen::BlockStyler {

int LayerBlock::Value() const { return State().get<int>("Value"); }
void LayerBlock::SetValue(int layer) { State().set("Value", layer); }

}  // namespace NXOpen::BlockStyler

namespace nxhost {
namespace {
constexpr int kLastLayer = 256;

// The block offers the part's layers only.
void userChooseLayer(NXOpen::BlockStyler::UIBlock& block, const std::vector<std::string>& values) {
    const int layer = parseUserInteger(oneUserValue(values));
    if (layer < 1 || layer > kLastLayer)
        throw std::runtime_error("offers the layers 1 to " + std::to_string(kLastLayer) + ", not " + std::to_string(layer));
    static_cast<NXOpen::BlockStyler::LayerBlock&>(block).SetValue(layer);
}

const BlockTypeRegistrar registrar({"Layer", false, {{"Value", 1}}, makeBlock<NXOpen::BlockStyler::LayerBlock>, userChooseLayer});
}  // namespace
}  // namespace nxhost
