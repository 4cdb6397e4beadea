// Objects of a part without geometry of their own: expressions and coordinate systems; and what all
// displayable objects share.
#include <charconv>
#include <cmath>

#include "NXOpen/CoordinateSystem.hxx"
#include "NXOpen/DisplayableObject.hxx"
#include "NXOpen/Expression.hxx"
#include "NXOpen/NXMatrix.hxx"
#include "core/Tags.hxx"
#include "geometry/model/ModelErrors.hxx"
#include "geometry/model/ModelSection.hxx"

namespace NXOpen {

namespace {
constexpr int kPaletteSize = 216;
constexpr int kLayerCount = 256;
}  // namespace

void DisplayableObject::SetColor(int color) {
    if (color < 1 || color > kPaletteSize)
        nxhost::refuseModel("Colour " + std::to_string(color) + " is not in the palette (1 to 216)");
    color_ = color;
}

void DisplayableObject::SetLayer(int layer) {
    if (layer < 1 || layer > kLayerCount) nxhost::refuseModel("Layer " + std::to_string(layer) + " does not exist (1 to 256)");
    layer_ = layer;
}

NXMatrix* CoordinateSystem::Orientation() const {
    auto* matrix = nxhost::findTagAs<NXMatrix>(matrix_);
    if (matrix == nullptr) nxhost::refuseModel("The coordinate system's matrix no longer exists");
    return matrix;
}

Expression::Expression(nxhost::ModelSection& model, const std::string& name, const std::string& rightHandSide)
    : model_(model), rightHandSide_(rightHandSide) {
    SetName(name);
}

void Expression::SetRightHandSide(const NXString& rightHandSide) {
    if (rightHandSide.empty()) nxhost::refuseModel("Expression " + Name().str() + " needs a right-hand side");
    rightHandSide_ = rightHandSide.str();
}

double Expression::Value() const {
    // A number, or the name of another expression; a chain longer than the part's expressions loops.
    const Expression* current = this;
    for (std::size_t step = 0; step <= model_.expressions().size(); ++step) {
        const std::string& text = current->rightHandSide_;
        double value = 0.0;
        const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
        if (parsed.ec == std::errc() && parsed.ptr == text.data() + text.size() && std::isfinite(value)) return value;
        current = model_.findExpression(text);
        if (current == nullptr)
            nxhost::refuseModel("Expression " + Name().str() + " = " + rightHandSide_ + " has no value: \"" + text +
                                "\" is neither a number nor an expression");
    }
    nxhost::refuseModel("Expression " + Name().str() + " refers to itself");
}

}  // namespace NXOpen
