// The model as `nxhost info` lists it: every object with its tag, type, colour and, for objects with
// geometry, its exact bounding box.
#include <sstream>

#include <TopoDS.hxx>

#include "geometry/kernel/ExactBox.hxx"
#include "geometry/kernel/SheetFaces.hxx"
#include "geometry/model/FeatureObject.hxx"
#include "geometry/model/ModelSection.hxx"
#include "geometry/model/NumberText.hxx"
#include "geometry/model/ObjectTypes.hxx"
#include "geometry/view/CannedViews.hxx"

namespace nxhost {

namespace {
std::string triple(double x, double y, double z) {
    return "(" + listingText(x) + ", " + listingText(y) + ", " + listingText(z) + ")";
}
std::string triple(const NXOpen::Point3d& p) { return triple(p.X, p.Y, p.Z); }
std::string triple(const gp_Pnt& p) { return triple(p.X(), p.Y(), p.Z()); }

std::string named(const NXOpen::NXObject& object) {
    return object.Name().empty() ? std::string() : " \"" + object.Name().str() + "\"";
}

std::string boxText(const TopoDS_Shape& shape) {
    try {
        const ExactBox box = exactBox(shape);
        return triple(box.min) + " - " + triple(box.max);
    } catch (const std::exception&) {
        return "none";
    }
}

// Translucency, line width and hiding where they differ from a new object's.
std::string look(const NXOpen::DisplayableObject& object) {
    std::string text;
    if (object.Translucency() != 0) text += ", translucency " + std::to_string(object.Translucency());
    if (object.LineWidth() != NXOpen::DisplayableObject::ObjectWidthNormal)
        text += ", width " + std::to_string(static_cast<int>(object.LineWidth()));
    if (object.IsBlanked()) text += ", hidden";
    return text;
}

std::string display(const NXOpen::DisplayableObject& object) {
    std::string text = "colour " + std::to_string(object.Color()) + ", layer " + std::to_string(object.Layer()) + look(object);
    if (object.IsHighlighted()) text += ", highlighted";
    return text;
}

// A sheet whose faces all lie on B-spline surfaces is a B-surface sheet.
std::string bodyKind(const BodyObject& body) {
    if (body.isSolid()) return "solid";
    if (body.faces().empty()) return "sheet";
    for (const auto& face : body.faces())
        if (!isBSplineFace(TopoDS::Face(face->shape()))) return "sheet";
    return "sheet (B-surface)";
}

std::string rows(const NXOpen::Matrix3x3& m) {
    return "x " + triple(m.Xx, m.Xy, m.Xz) + ", y " + triple(m.Yx, m.Yy, m.Yz);
}
}  // namespace

void ModelSection::describe(std::ostream& out) const {
    out << "  distance tolerance: " << listingText(distanceTolerance_) << "\n";
    out << "  wcs " << wcs_->Tag() << ": origin " << triple(wcs_->Origin()) << ", " << rows(wcs_->Orientation()->Element()) << "\n";
    out << "  work view: " << rows(workView_.Matrix()) << " (" << viewOrientationName(workView_.Matrix()) << "), scale "
        << listingText(workView_.Scale()) << ", centre " << triple(workView_.Center()) << "\n";
    for (const auto& csys : coordinateSystems_)
        out << "  csys " << csys->Tag() << named(*csys) << ": origin " << triple(csys->Origin()) << ", "
            << rows(csys->Orientation()->Element()) << "\n";
    for (const auto& body : bodies_) {
        out << "  body " << body->Tag() << named(*body) << ": " << bodyKind(*body) << ", "
            << display(*body) << ", box " << boxText(body->shape()) << ", " << body->faces().size() << " faces, "
            << body->edges().size() << " edges, " << body->vertices().size() << " vertices\n";
        for (const auto& face : body->faces())
            out << "    face " << face->Tag() << named(*face) << ": " << detailedKindName(*face) << ", colour " << face->Color() << look(*face) << "\n";
        for (const auto& edge : body->edges())
            out << "    edge " << edge->Tag() << named(*edge) << ": " << detailedKindName(*edge) << ", colour " << edge->Color() << "\n";
    }
    for (const auto& curve : curves_)
        out << "  curve " << curve->Tag() << named(*curve) << ": " << detailedKindName(*curve) << ", " << display(*curve) << ", box "
            << boxText(curveSourceOf(*curve).shape()) << "\n";
    for (const auto& point : points_)
        out << "  point " << point->Tag() << named(*point) << ": " << triple(point->coordinates()) << ", " << display(*point) << "\n";
    for (const auto& feature : features_) {
        const FeatureRecord& record = featureRecordOf(*feature);
        out << "  feature " << feature->Tag() << " " << feature->GetFeatureName().str() << named(*feature) << ": "
            << record.type();
        std::string outputs;
        for (tag_t tag : record.outputs()) outputs += (outputs.empty() ? "" : " ") + std::to_string(tag);
        if (!outputs.empty()) out << ", outputs " << outputs;
        if (record.parameters().contains("members")) {
            std::string members;
            for (const auto& member : record.parameters()["members"]) members += (members.empty() ? "" : " ") + member.dump();
            out << ", members " << members << (record.parameters().value("hidden", false) ? " (hidden)" : "");
        }
        out << "\n";
    }
    for (const auto& expression : expressions_)
        out << "  expression " << expression->Tag() << " " << expression->Name().str() << " = "
            << expression->RightHandSide().str() << "\n";
}

}  // namespace nxhost
