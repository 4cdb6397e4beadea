// The model in the part file. Objects refer to each other by their place in the file ("body:0"),
// never by tag: tags belong to a session. Loading a file and saving it again gives the same file.
#include <map>
#include <optional>
#include <stdexcept>

#include "geometry/kernel/BrepChecksum.hxx"
#include "geometry/kernel/BrepText.hxx"
#include "geometry/model/FeatureObject.hxx"
#include "geometry/model/ModelSection.hxx"
#include "parts/JsonIntegers.hxx"

namespace nxhost {

namespace {
using Json = nlohmann::json;

// Every load failure ends here as std::runtime_error prefixed with "the model section: ". Refusals
// of calls use NXException instead.
[[noreturn]] void unreadable(const std::string& why) { throw std::runtime_error("the model section: " + why); }

// A non-object is reported as missing the key, and the message names the place given in where.
const Json& member(const Json& data, const char* key, const std::string& where) {
    if (!data.is_object() || !data.contains(key)) unreadable(where + " has no \"" + key + "\"");
    return data[key];
}

// Only top-level lists are read here, so the message always says "the model".
const Json& array(const Json& data, const char* key) {
    const Json& value = member(data, key, "the model");
    if (!value.is_array()) unreadable(std::string("\"") + key + "\" is not a list");
    return value;
}

// The count must be exact: a point needs 3 numbers and an orientation 9, so [1, 2] for a point is
// unreadable.
template <std::size_t N>
std::array<double, N> numbers(const Json& value, const std::string& where) {
    if (!value.is_array() || value.size() != N) unreadable(where + " is not " + std::to_string(N) + " numbers");
    std::array<double, N> values{};
    for (std::size_t i = 0; i < N; ++i) {
        if (!value[i].is_number()) unreadable(where + " holds a non-number");
        values[i] = value[i].get<double>();
    }
    return values;
}

double number(const Json& data, const char* key, const std::string& where) {
    const Json& value = member(data, key, where);
    if (!value.is_number()) unreadable(where + "'s \"" + key + "\" is not a number");
    return value.get<double>();
}

// intValue decides; by the message, values that are not whole or lie outside int's range are
// refused.
int integer(const Json& data, const char* key, const std::string& where) {
    const std::optional<int> value = intValue(member(data, key, where));
    if (!value) unreadable(where + "'s \"" + key + "\" is not a whole number in range");
    return *value;
}

std::string text(const Json& data, const char* key, const std::string& where) {
    const Json& value = member(data, key, where);
    if (!value.is_string()) unreadable(where + "'s \"" + key + "\" is not a text");
    return value.get<std::string>();
}

// Translucency, line width and hiding are written only where they differ from a new object's, so files of
// objects that never had them changed keep their form.
void addLookJson(Json& entry, const NXOpen::DisplayableObject& object) {
    if (object.Translucency() != 0) entry["translucency"] = object.Translucency();
    if (object.LineWidth() != NXOpen::DisplayableObject::ObjectWidthNormal) entry["width"] = static_cast<int>(object.LineWidth());
    if (object.IsBlanked()) entry["hidden"] = true;
}

// This must test the same conditions as addLookJson. Otherwise a face or edge could be skipped
// while its look still differs, or written with nothing of its own.
bool hasOwnLook(const NXOpen::DisplayableObject& object) {
    return object.Translucency() != 0 || object.LineWidth() != NXOpen::DisplayableObject::ObjectWidthNormal ||
           object.IsBlanked();
}

// A missing key leaves the new object's value. A "hidden" of false does nothing, because objects
// start shown.
void readLook(NXOpen::DisplayableObject& object, const Json& data, const std::string& where) {
    if (data.contains("translucency")) object.SetTranslucency(integer(data, "translucency", where));
    if (data.contains("width")) object.SetLineWidth(static_cast<NXOpen::DisplayableObject::ObjectWidth>(integer(data, "width", where)));
    if (data.contains("hidden")) {
        if (!data["hidden"].is_boolean()) unreadable(where + "'s \"hidden\" is not true or false");
        if (data["hidden"].get<bool>()) object.Blank();
    }
}

Json displayJson(const NXOpen::DisplayableObject& object) {
    // Name, colour and layer are always written, unlike the look.
    Json entry{{"name", object.Name().str()}, {"color", object.Color()}, {"layer", object.Layer()}};
    addLookJson(entry, object);
    return entry;
}

void readDisplay(NXOpen::DisplayableObject& object, const Json& data, const std::string& where) {
    // Name, colour and layer are required on reading, so a file lacking one is unreadable.
    object.SetName(text(data, "name", where));
    object.SetColor(integer(data, "color", where));
    object.SetLayer(integer(data, "layer", where));
    readLook(object, data, where);
}

// Faces or edges with something of their own: a colour or a name.
template <typename Object>
Json markedObjects(const Owned<Object>& objects) {
    Json marked = Json::array();
    // The index is the position in the body's faces() or edges() list. Reloading relies on the
    // shape read back from the BREP text giving the same order.
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const Object& object = *objects[i];
        if (!object.hasOwnColor() && object.Name().empty() && !hasOwnLook(object)) continue;
        Json entry{{"index", i}, {"name", object.Name().str()}};
        // The colour is written only when the object has one of its own, so a colour taken from
        // the body is not frozen into the face.
        if (object.hasOwnColor()) entry["color"] = object.Color();
        addLookJson(entry, object);
        marked.push_back(entry);
    }
    return marked;
}

template <typename Object>
void readMarkedObjects(const Owned<Object>& objects, const Json& marked, const std::string& where) {
    if (!marked.is_array()) unreadable(where + " is not a list");
    for (const Json& entry : marked) {
        const int index = integer(entry, "index", where);
        // Indices are checked against the faces or edges of the shape just read, so a list from
        // another shape fails here instead of marking the wrong object.
        if (index < 0 || static_cast<std::size_t>(index) >= objects.size())
            unreadable(where + " names index " + std::to_string(index) + ", which the body does not have");
        Object& object = *objects[static_cast<std::size_t>(index)];
        if (entry.contains("color")) object.SetColor(integer(entry, "color", where));
        // Every entry must carry a name, even an empty one.
        object.SetName(text(entry, "name", where));
        readLook(object, entry, where);
    }
}

// Files written before bodies carried a checksum hold the text alone; its structure is still checked.
TopoDS_Shape readShape(const Json& entry, const std::string& where) {
    const std::string brep = text(entry, "brep", where);
    // When a checksum is present, it is compared with one computed afresh from the text before the
    // text is parsed.
    if (entry.contains("brepChecksum") && text(entry, "brepChecksum", where) != brepChecksum(brep))
        unreadable(where + "'s BREP text is damaged: it does not match its checksum");
    try {
        return shapeFromText(brep);
    } catch (const std::runtime_error& e) {
        // A parse error from shapeFromText is reported with the body it belongs to.
        unreadable(where + ": " + e.what());
    }
}

// Linear search; -1 means the tag is not in the list.
template <typename T>
int indexOf(const Owned<T>& objects, tag_t tag) {
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (objects[i]->Tag() == tag) return static_cast<int>(i);
    return -1;
}
}  // namespace

Json ModelSection::save() const {
    Json data;
    data["distanceTolerance"] = distanceTolerance_;
    // The WCS orientation is read from its matrix object, which the coordinate system names by
    // tag.
    data["wcs"] = Json{{"origin", toValues(toPnt(wcs_->Origin()).XYZ())}, {"orientation", toValues(wcs_->Orientation()->Element())}};
    data["workView"] = Json{{"orientation", toValues(workView_.Matrix())}, {"scale", workView_.Scale()},
                            {"center", toValues(toPnt(workView_.Center()).XYZ())}};

    Json systems = Json::array();
    for (const auto& csys : coordinateSystems_)
        systems.push_back(Json{{"name", csys->Name().str()}, {"origin", toValues(toPnt(csys->Origin()).XYZ())},
                               {"orientation", toValues(csys->Orientation()->Element())}});
    data["coordinateSystems"] = systems;

    Json bodies = Json::array();
    for (const auto& body : bodies_) {
        Json entry = displayJson(*body);
        entry["faces"] = markedObjects(body->faces());
        entry["edges"] = markedObjects(body->edges());
        entry["brep"] = shapeToText(body->shape());
        // The checksum is computed from the very text stored beside it, so readShape can compare
        // the two.
        entry["brepChecksum"] = brepChecksum(entry["brep"].get_ref<const std::string&>());
        bodies.push_back(entry);
    }
    data["bodies"] = bodies;

    Json curves = Json::array();
    for (const auto& curve : curves_) {
        Json entry = displayJson(*curve);
        entry["curve"] = saveCurve(curveSourceOf(*curve).record());
        curves.push_back(entry);
    }
    data["curves"] = curves;

    Json points = Json::array();
    for (const auto& point : points_) {
        Json entry = displayJson(*point);
        entry["coordinates"] = toValues(point->coordinates().XYZ());
        points.push_back(entry);
    }
    data["points"] = points;

    Json expressions = Json::array();
    for (const auto& expression : expressions_)
        expressions.push_back(Json{{"name", expression->Name().str()}, {"rightHandSide", expression->RightHandSide().str()}});
    data["expressions"] = expressions;

    Json features = Json::array();
    // Built once, so "body:N" means the N-th body in the list just written.
    const ObjectReferences references = this->references();
    for (const auto& feature : features_) {
        const FeatureRecord& record = featureRecordOf(*feature);
        Json outputs = Json::array();
        for (tag_t tag : record.outputs())
            if (std::string reference = references.referenceOf(tag); !reference.empty()) outputs.push_back(std::move(reference));
        Json expressionIndices = Json::array();
        for (tag_t tag : record.expressions())
            if (int index = indexOf(expressions_, tag); index >= 0) expressionIndices.push_back(index);
        features.push_back(Json{{"type", record.type()}, {"timestamp", record.timestamp()}, {"name", feature->Name().str()},
                                {"outputs", outputs}, {"expressions", expressionIndices}, {"parameters", record.parameters()}});
    }
    data["features"] = features;
    return data;
}

// Only three kinds can be referred to; coordinate systems and features cannot appear as outputs.
ObjectReferences ModelSection::references() const {
    ObjectReferences references;
    references.add("body", bodies_);
    references.add("curve", curves_);
    references.add("point", points_);
    return references;
}

void ModelSection::load(const Json& data) {
    if (!data.is_object()) unreadable("it is not an object");
    // A part read from its file is not modified.
    Loading loading(loading_);
    // Coordinate systems are not part of this test, but any body, curve, point, feature or
    // expression makes the load fail.
    if (!bodies_.empty() || !curves_.empty() || !points_.empty() || !features_.empty() || !expressions_.empty())
        unreadable("the part holds a model already");

    const double tolerance = number(data, "distanceTolerance", "the model");
    // Written as a negation so that a NaN tolerance is refused too.
    if (!(tolerance > 0.0)) unreadable("the distance tolerance is not positive");
    distanceTolerance_ = tolerance;

    // Returns the origin and the rotation rows. The key of the origin differs: "origin" for the
    // WCS and coordinate systems, "center" for the work view.
    auto frame = [&](const Json& entry, const char* originKey, const std::string& where) {
        const Values9 rows = numbers<9>(member(entry, "orientation", where), where + "'s orientation");
        if (!isRotation(rows)) unreadable(where + "'s orientation is not a rotation");
        return std::make_pair(toPnt(numbers<3>(member(entry, originKey, where), where).data()), rows);
    };
    const auto [wcsOrigin, wcsRows] = frame(member(data, "wcs", "the model"), "origin", "the WCS");
    placeWcs(wcsOrigin, wcsRows);
    const Json& view = member(data, "workView", "the model");
    const auto [viewCenter, viewRows] = frame(view, "center", "the work view");
    const double scale = number(view, "scale", "the work view");
    // The negated test also refuses NaN.
    if (!(scale > 0.0)) unreadable("the work view's scale is not positive");
    workView_.Place(toMatrix(viewRows), scale, toPoint3d(viewCenter));

    for (const Json& entry : array(data, "coordinateSystems")) {
        const auto [origin, rows] = frame(entry, "origin", "a coordinate system");
        addCoordinateSystem(origin, rows).SetName(text(entry, "name", "a coordinate system"));
    }

    for (const Json& entry : array(data, "bodies")) {
        // Messages name the body by its place and, when it has one, its name, e.g. body 2
        // "Bracket".
        std::string where = "body " + std::to_string(bodies_.size());
        if (entry.is_object() && entry.contains("name") && entry["name"].is_string() && !entry["name"].get_ref<const std::string&>().empty())
            where += " \"" + entry["name"].get<std::string>() + "\"";
        // The body must exist before its faces and edges are marked, because the marks index into
        // the shape just read.
        BodyObject& body = addBody(readShape(entry, where));
        readDisplay(body, entry, where);
        readMarkedObjects(body.faces(), member(entry, "faces", where), where + "'s faces");
        readMarkedObjects(body.edges(), member(entry, "edges", where), where + "'s edges");
    }

    for (const Json& entry : array(data, "curves")) {
        const std::string where = "curve " + std::to_string(curves_.size());
        // With loading_ set, addCurve does not call checkNewCurve.
        readDisplay(addCurve(loadCurve(member(entry, "curve", where))), entry, where);
    }

    for (const Json& entry : array(data, "points")) {
        const std::string where = "point " + std::to_string(points_.size());
        readDisplay(addPoint(toPnt(numbers<3>(member(entry, "coordinates", where), where).data())), entry, where);
    }

    for (const Json& entry : array(data, "expressions")) {
        const std::string name = text(entry, "name", "an expression");
        // Names must be non-empty and unique; findExpression sees only the expressions already
        // read.
        if (name.empty() || findExpression(name)) unreadable("expression name \"" + name + "\" is empty or used twice");
        // Built directly, not through addExpression, so the saved names are kept. addExpression
        // later skips any name in use.
        expressions_.push_back(std::make_unique<NXOpen::Expression>(*this, name, text(entry, "rightHandSide", "expression " + name)));
    }

    // Built after bodies, curves and points are loaded, so each saved "kind:index" resolves to the
    // object loaded in that place.
    const ObjectReferences references = this->references();
    for (const Json& entry : array(data, "features")) {
        const std::string where = "feature " + std::to_string(features_.size());
        const int timestamp = integer(entry, "timestamp", where);
        // appendFeature sets nextTimestamp_ to timestamp + 1, so timestamps must rise strictly but
        // may leave gaps: 3 then 7 loads, 3 then 3 does not.
        if (timestamp < nextTimestamp_) unreadable(where + "'s timestamp does not follow the one before");
        if (timestamp > kLastFeatureTimestamp)
            unreadable(where + "'s timestamp " + std::to_string(timestamp) + " is beyond the last a feature can have (" +
                       std::to_string(kLastFeatureTimestamp) + ")");
        std::vector<tag_t> outputs;
        for (const Json& reference : member(entry, "outputs", where)) {
            // A non-string entry is looked up as empty text, so objectAt reports it rather than
            // get<std::string> throwing.
            const std::string ref = reference.is_string() ? reference.get<std::string>() : "";
            const ObjectReferences::Found found = references.objectAt(ref);
            if (found.fault == ObjectReferences::Fault::NotAReference)
                unreadable(where + " lists the output \"" + ref + "\", which is not KIND:INDEX");
            if (found.fault == ObjectReferences::Fault::NoSuchObject)
                unreadable(where + " lists the output \"" + ref + "\", which the part does not have");
            outputs.push_back(found.object);
        }
        std::vector<tag_t> expressions;
        for (const Json& reference : member(entry, "expressions", where)) {
            // Expressions are unsigned indices into the list just loaded; negative, fractional or
            // too-large values are refused.
            if (!reference.is_number_unsigned() || reference.get<std::size_t>() >= expressions_.size())
                unreadable(where + " lists an expression the part does not have");
            expressions.push_back(expressions_[reference.get<std::size_t>()]->Tag());
        }
        // appendFeature keeps the saved timestamp and tags and creates no expressions, unlike
        // addFeature.
        NXOpen::Features::Feature& feature = appendFeature(text(entry, "type", where), timestamp, std::move(outputs),
                                                           std::move(expressions), member(entry, "parameters", where));
        feature.SetName(text(entry, "name", where));
    }
}

}  // namespace nxhost
