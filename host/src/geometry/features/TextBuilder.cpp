// Text features: the outlines of a text in a font, laid out in a frame, as curves of the part.
#include "NXOpen/Features/TextBuilder.hxx"

#include <stdexcept>

#include "NXOpen/Curve.hxx"
#include "NXOpen/Features/FeatureCollection.hxx"
#include "NXOpen/Features/Text.hxx"
#include "NXOpen/NXMatrix.hxx"
#include "core/Tags.hxx"
#include "fonts/TextOutlines.hxx"
#include "geometry/kernel/Frames.hxx"
#include "geometry/model/FeatureObject.hxx"
#include "geometry/model/ModelErrors.hxx"
#include "geometry/model/ModelSection.hxx"
#include "geometry/model/ObjectDeletion.hxx"
#include "nxhost/Faults.hxx"

namespace NXOpen::Features {

namespace {
bool alive(const TaggedObject* object) { return object != nullptr && nxhost::findTag(object->Tag()) == object; }

Text& aliveText(tag_t tag) {
    auto* text = nxhost::findTagAs<Text>(tag);
    if (text == nullptr) nxhost::refuseModel("The text feature no longer exists");
    return *text;
}
}  // namespace

std::vector<NXObject*> Text::GetEntities() const {
    std::vector<NXObject*> entities;
    for (tag_t tag : nxhost::featureRecordOf(*this).outputs())
        if (auto* curve = nxhost::findTagAs<Curve>(tag)) entities.push_back(curve);
    return entities;
}

TextFrameBuilder::TextFrameBuilder(nxhost::ModelSection& model, const std::string& height)
    : model_(model), height_(std::make_unique<Expression>(model, "height", height)) {}

void TextFrameBuilder::SetAnchorLocation(AnchorLocation anchor) {
    if (anchor < AnchorLocationTopLeft || anchor > AnchorLocationBottomRight)
        nxhost::refuseModel("Text anchor " + std::to_string(static_cast<int>(anchor)) + " is not offered");
    anchor_ = anchor;
}

CartesianCoordinateSystem* TextFrameBuilder::CoordinateSystem() {
    // A frame read back from its feature, whose coordinate system is gone, gets one where it lies.
    if (!alive(csys_)) csys_ = &model_.addCoordinateSystem(nxhost::toPnt(origin_), nxhost::toValues(orientation_));
    return csys_;
}

void TextFrameBuilder::UpdateOnCoordinateSystem() {
    if (!alive(csys_)) nxhost::refuseModel("The text frame has no coordinate system");
    Place(csys_->Origin(), csys_->Orientation()->Element());
}

void TextFrameBuilder::Place(const Point3d& origin, const Matrix3x3& orientation) {
    origin_ = origin;
    orientation_ = orientation;
}

TextBuilder::TextBuilder(nxhost::ModelSection& model, Text* text)
    : model_(model), edited_(text ? text->Tag() : NULL_TAG), frame_(model, "5") {
    if (text == nullptr) return;
    const nlohmann::json& parameters = nxhost::featureRecordOf(*text).parameters();
    text_ = parameters.at("text").get<std::string>();
    font_ = parameters.at("font").get<std::string>();
    script_ = parameters.at("script").get<int>();
    frame_.SetAnchorLocation(static_cast<TextFrameBuilder::AnchorLocation>(parameters.at("anchor").get<int>()));
    frame_.SetWScale(parameters.at("widthScale").get<double>());
    const std::vector<Expression*> expressions = text->GetExpressions();
    if (!expressions.empty()) frame_.Height()->SetRightHandSide(expressions.front()->RightHandSide());
    const auto origin = parameters.at("origin").get<nxhost::Values3>();
    frame_.Place(Point3d(origin[0], origin[1], origin[2]), nxhost::toMatrix(parameters.at("orientation").get<nxhost::Values9>()));
    frame_.SetCoordinateSystem(nxhost::findTagAs<CartesianCoordinateSystem>(parameters.at("csys").get<tag_t>()));
}

void TextBuilder::SelectFont(const NXString& name, ScriptOptions script) {
    if (name.str().empty()) nxhost::refuseModel("A font needs a name");
    if (script < ScriptOptionsWestern || script > ScriptOptionsChineseSimplified)
        nxhost::refuseModel("Font script " + std::to_string(static_cast<int>(script)) + " is not offered");
    font_ = name.str();
    script_ = script;
}

NXObject* TextBuilder::Commit() {
    nxhost::faultPoint("TextBuilder::Commit");
    Text* edited = edited_ == NULL_TAG ? nullptr : &aliveText(edited_);
    if (text_.empty()) nxhost::refuseModel("The text is empty");
    if (font_.empty()) nxhost::refuseModel("The text has no font");
    const nxhost::Values9 rows = nxhost::toValues(frame_.Orientation());
    if (!nxhost::isRotation(rows)) nxhost::refuseModel("The text frame's orientation is no rotation");
    const nxhost::TextLayout layout{text_,
                                    font_,
                                    frame_.Height()->Value(),
                                    frame_.WScale(),
                                    static_cast<int>(frame_.GetAnchorLocation()),
                                    nxhost::toAx3(nxhost::toPnt(frame_.Origin()), rows)};
    std::vector<nxhost::CurveRecord> outlines;
    try {
        outlines = nxhost::layOutText(layout);
    } catch (const std::runtime_error& error) {
        nxhost::refuseModel(error.what());
    }

    // A text that runs past the range is refused whole, not after its first letters were added.
    for (const nxhost::CurveRecord& outline : outlines) model_.checkNewCurve(outline);

    // From here on nothing throws: the model changes in one go.
    std::vector<tag_t> curves;
    for (nxhost::CurveRecord& outline : outlines) curves.push_back(model_.addCurve(std::move(outline)).Tag());
    const Point3d origin = frame_.Origin();
    const CartesianCoordinateSystem* csys = frame_.CoordinateSystem();
    nlohmann::json parameters{{"text", text_},
                              {"font", font_},
                              {"script", script_},
                              {"anchor", static_cast<int>(frame_.GetAnchorLocation())},
                              {"height", layout.height},
                              {"widthScale", frame_.WScale()},
                              {"origin", {origin.X, origin.Y, origin.Z}},
                              {"orientation", rows},
                              {"csys", csys->Tag()}};
    if (edited == nullptr) {
        Feature& feature = model_.addFeature("TEXT", curves, std::move(parameters), {frame_.Height()->RightHandSide().str()});
        committed_ = feature.Tag();
        return &feature;
    }
    nxhost::remakeFeature(*edited, std::move(curves), std::move(parameters), {frame_.Height()->RightHandSide().str()});
    committed_ = edited->Tag();
    return edited;
}

std::vector<NXObject*> TextBuilder::GetCommittedObjects() const {
    if (auto* feature = nxhost::findTagAs<NXObject>(committed_)) return {feature};
    return {};
}

TextBuilder* FeatureCollection::CreateTextBuilder(Text* text) {
    nxhost::faultPoint("FeatureCollection::CreateTextBuilder");
    if (text != nullptr && (nxhost::findTag(text->Tag()) != text || &nxhost::featureRecordOf(*text).model() != &model_))
        nxhost::refuseModel("The text feature to edit is not a feature of this part");
    try {
        return new TextBuilder(model_, text);
    } catch (const nlohmann::json::exception&) {
        nxhost::refuseModel("The text feature's data in the part is damaged");
    }
}

}  // namespace NXOpen::Features
