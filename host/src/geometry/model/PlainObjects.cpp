// Objects of a part without geometry of their own: expressions and coordinate systems; and what all
// displayable objects share.
#include <cmath>
#include <optional>

#include "NXOpen/CoordinateSystem.hxx"
#include "NXOpen/DisplayableObject.hxx"
#include "NXOpen/Expression.hxx"
#include "NXOpen/NXMatrix.hxx"
#include "core/Tags.hxx"
#include "geometry/model/DisplayValues.hxx"
#include "geometry/model/ModelErrors.hxx"
#include "geometry/model/ModelSection.hxx"
#include "geometry/model/NumberText.hxx"

namespace nxhost {

namespace {
constexpr int kPaletteSize = 216;
}  // namespace

void checkColor(int color) {
    if (color < 1 || color > kPaletteSize) refuseModel("Colour " + std::to_string(color) + " is not in the palette (1 to 216)");
}

void checkLayer(int layer) {
    if (layer < 1 || layer > kLayerCount) refuseModel("Layer " + std::to_string(layer) + " does not exist (1 to 256)");
}

void checkTranslucency(int translucency) {
    if (translucency < 0 || translucency > 100)
        refuseModel("Translucency " + std::to_string(translucency) + " is not between 0 and 100");
}

void checkLineWidth(NXOpen::DisplayableObject::ObjectWidth width) {
    using Object = NXOpen::DisplayableObject;
    const int code = static_cast<int>(width);
    if (code < Object::ObjectWidthThin || (code > Object::ObjectWidthThick && code < Object::ObjectWidthOne) ||
        code > Object::ObjectWidthNine)
        refuseModel("Line width " + std::to_string(code) + " is not a width of the host");
}

}  // namespace nxhost

namespace NXOpen {

void DisplayableObject::SetColor(int color) {
    nxhost::checkColor(color);
    color_ = color;
}

void DisplayableObject::SetLayer(int layer) {
    nxhost::checkLayer(layer);
    layer_ = layer;
}

void DisplayableObject::SetTranslucency(int translucency) {
    nxhost::checkTranslucency(translucency);
    translucency_ = translucency;
}

void DisplayableObject::SetLineWidth(ObjectWidth width) {
    nxhost::checkLineWidth(width);
    width_ = width;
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

void Expression::SetValue(double value) {
    if (!std::isfinite(value)) nxhost::refuseModel("Expression " + Name().str() + " needs a finite value");
    rightHandSide_ = nxhost::shortestText(value);
}

NXString Expression::Units() const {
    return NXString(model_.part().PartUnits() == BasePart::UnitsInches ? "Inch" : "MilliMeter");
}

double Expression::Value() const {
    // A number, or the name of another expression; a chain longer than the part's expressions loops.
    const Expression* current = this;
    for (std::size_t step = 0; step <= model_.expressions().size(); ++step) {
        const std::string& text = current->rightHandSide_;
        if (const std::optional<double> value = nxhost::numberOfText(text)) return *value;
        current = model_.findExpression(text);
        if (current == nullptr)
            nxhost::refuseModel("Expression " + Name().str() + " = " + rightHandSide_ + " has no value: \"" + text +
                                "\" is neither a number nor an expression");
    }
    nxhost::refuseModel("Expression " + Name().str() + " refers to itself");
}

}  // namespace NXOpen
