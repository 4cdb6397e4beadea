// The model as `nxhost info` lists it: every object under the name a script gives it (kind:N, counted
// as a script counts them) with its tag, type, colour and, for objects with geometry, its exact
// bounding box, bodies with their volume and area; faces and edges with a point a script can pick
// them at.
#include <map>
#include <sstream>

#include <TopoDS.hxx>

#include "geometry/kernel/ExactBox.hxx"
#include "geometry/kernel/SheetFaces.hxx"
#include "geometry/model/BodyMeasures.hxx"
#include "geometry/model/FeatureObject.hxx"
#include "geometry/model/ModelSection.hxx"
#include "geometry/model/NumberText.hxx"
#include "geometry/model/ObjectTypes.hxx"
#include "geometry/selection/PickPoints.hxx"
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

// ", volume V mm³, area A mm²" in the part's units; a sheet has no volume.
std::string measuresText(const BodyObject& body, NXOpen::BasePart::Units units) {
    const char* unit = units == NXOpen::BasePart::UnitsInches ? "in" : "mm";
    const ShapeMeasures& measures = body.measures();
    std::string text;
    if (body.isSolid()) text += ", volume " + listingText(measures.volume) + " " + unit + "³";
    return text + ", area " + listingText(measures.area) + " " + unit + "²";
}

std::string rows(const NXOpen::Matrix3x3& m) {
    return "x " + triple(m.Xx, m.Xy, m.Xz) + ", y " + triple(m.Yx, m.Yy, m.Yz);
}

// A parameter as JSON text; bytes that are not UTF-8 are shown replaced rather than stop the description.
std::string shownJson(const nlohmann::json& value) { return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

// A feature's parameter as info shows it; "?" for one a damaged part file lacks or holds wrongly.
std::string jsonText(const nlohmann::json& parameters, const char* key, bool quoted) {
    const auto it = parameters.find(key);
    if (it == parameters.end() || !it->is_string()) return "?";
    return quoted ? shownJson(*it) : it->get<std::string>();
}

std::string jsonNumber(const nlohmann::json& parameters, const char* key) {
    const auto it = parameters.find(key);
    return it != parameters.end() && it->is_number() ? listingText(it->get<double>()) : "?";
}

std::string jsonTriple(const nlohmann::json& parameters, const char* key) {
    const auto it = parameters.find(key);
    if (it == parameters.end() || !it->is_array() || it->size() != 3) return "?";
    for (const auto& item : *it)
        if (!item.is_number()) return "?";
    return triple((*it)[0].get<double>(), (*it)[1].get<double>(), (*it)[2].get<double>());
}

// Numbers objects kind by kind in the order the part lists them, as "body:0" in a script names them.
class ScriptNames {
public:
    std::string next(const std::string& kind) { return kind + ":" + std::to_string(counts_[kind]++); }
    // "body:0 (tag 12)"
    std::string label(const std::string& kind, const NXOpen::TaggedObject& object) {
        return next(kind) + " (tag " + std::to_string(object.Tag()) + ")";
    }

private:
    std::map<std::string, int> counts_;
};
}  // namespace

void ModelSection::describe(std::ostream& out) const {
    out << "  distance tolerance: " << listingText(distanceTolerance_) << "\n";
    out << "  wcs " << wcs_->Tag() << ": origin " << triple(wcs_->Origin()) << ", " << rows(wcs_->Orientation()->Element()) << "\n";
    out << "  work view: " << rows(workView_.Matrix()) << " (" << viewOrientationName(workView_.Matrix()) << "), scale "
        << listingText(workView_.Scale()) << ", centre " << triple(workView_.Center()) << "\n";
    ScriptNames names;
    workOutMeasures(bodies_);
    for (const auto& csys : coordinateSystems_)
        out << "  csys " << csys->Tag() << named(*csys) << ": origin " << triple(csys->Origin()) << ", "
            << rows(csys->Orientation()->Element()) << "\n";
    for (const auto& body : bodies_) {
        out << "  " << names.label("body", *body) << named(*body) << ": " << bodyKind(*body) << ", "
            << display(*body) << ", box " << boxText(body->shape()) << ", " << body->faces().size() << " faces, "
            << body->edges().size() << " edges, " << body->vertices().size() << " vertices" << measuresText(*body, part_.PartUnits())
            << "\n";
    }
    // Faces and edges are counted over all bodies, faces of every body first, as a script counts them.
    for (std::size_t i = 0; i < bodies_.size(); ++i)
        for (const auto& face : bodies_[i]->faces())
            out << "    " << names.label("face", *face) << named(*face) << ": " << detailedKindName(*face) << " of body:" << i
                << ", colour " << face->Color() << look(*face) << ", at " << triple(pickPointOf(*face)) << "\n";
    for (std::size_t i = 0; i < bodies_.size(); ++i)
        for (const auto& edge : bodies_[i]->edges())
            out << "    " << names.label("edge", *edge) << named(*edge) << ": " << detailedKindName(*edge) << " of body:" << i
                << ", colour " << edge->Color() << ", at " << triple(pickPointOf(*edge)) << "\n";
    for (const auto& curve : curves_)
        out << "  " << names.next("curve") << ", " << names.label(kindName(kindOf(*curve)), *curve) << named(*curve) << ": "
            << detailedKindName(*curve) << ", " << display(*curve) << ", box " << boxText(curveSourceOf(*curve).shape()) << "\n";
    for (const auto& point : points_)
        out << "  " << names.label("point", *point) << named(*point) << ": " << triple(point->coordinates()) << ", " << display(*point)
            << "\n";
    for (const auto& feature : features_) {
        const FeatureRecord& record = featureRecordOf(*feature);
        out << "  " << names.label("feature", *feature) << " " << feature->GetFeatureName().str() << named(*feature) << ": "
            << record.type();
        std::string outputs;
        for (tag_t tag : record.outputs()) outputs += (outputs.empty() ? "" : " ") + std::to_string(tag);
        if (!outputs.empty()) out << ", outputs " << outputs;
        if (record.parameters().contains("members")) {
            std::string members;
            for (const auto& member : record.parameters()["members"]) members += (members.empty() ? "" : " ") + shownJson(member);
            out << ", members " << members << (record.parameters().value("hidden", false) ? " (hidden)" : "");
        }
        const nlohmann::json& parameters = record.parameters();
        if (record.type() == "TEXT")
            out << ", text " << jsonText(parameters, "text", true) << " in " << jsonText(parameters, "font", false) << ", height "
                << jsonNumber(parameters, "height") << ", width scale " << jsonNumber(parameters, "widthScale") << "%, "
                << record.outputs().size() << " curves";
        if (record.type() == "EXTRUDE")
            out << ", from " << jsonNumber(parameters, "start") << " to " << jsonNumber(parameters, "end") << " along "
                << jsonTriple(parameters, "direction");
        out << "\n";
    }
    for (const auto& expression : expressions_)
        out << "  expression " << expression->Tag() << " " << expression->Name().str() << " = "
            << expression->RightHandSide().str() << "\n";
}

}  // namespace nxhost
