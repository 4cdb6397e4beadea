/*
 * Holds a part's geometric model: it owns bodies, curves, points, coordinate systems, expressions,
 * features, matrices, rules and collectors through unique_ptr lists, and registers itself as a
 * part section during static initialisation. Features refer to other objects by tag, so deleting a
 * body, curve or point drops its tag from every feature's outputs, and a feature left with no
 * outputs is deleted together with its expressions. When not loading, new geometry is
 * range-checked against the part's units, and additions and deletions of geometry and features
 * call touch to mark the part modified. Feature timestamps rise from nextTimestamp_ up to
 * kLastFeatureTimestamp.
 */
#include "geometry/model/ModelSection.hxx"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "NXOpen/Features/Extrude.hxx"
#include "NXOpen/Features/Text.hxx"
#include "core/HostState.hxx"
#include "core/Tags.hxx"
#include "geometry/model/FeatureObject.hxx"
#include "geometry/model/ModelErrors.hxx"
#include "geometry/model/ModellingRange.hxx"

namespace nxhost {

namespace {
// Runs once during static initialisation, so PartContents can create a ModelSection for a part
// under kSectionName.
const bool registered = [] {
    PartContents::registerSection(ModelSection::kSectionName,
                                  [](NXOpen::BasePart& part) { return std::make_unique<ModelSection>(part); });
    return true;
}();

// Used for the new WCS and by empty() to test for the default WCS and view.
constexpr Values9 kIdentity{1, 0, 0, 0, 1, 0, 0, 0, 1};

// Removing an object by address destroys it. An address not in the list changes nothing.
template <typename T, typename U>
void eraseObject(Owned<T>& objects, const U* object) {
    objects.erase(std::remove_if(objects.begin(), objects.end(), [&](const auto& owned) { return owned.get() == object; }),
                  objects.end());
}

// Only the exact text "TEXT" or "EXTRUDE" gets those classes. Boolean types are tested before body
// types, and any other type falls back to a plain Feature.
std::unique_ptr<NXOpen::Features::Feature> makeFeature(ModelSection& model, const std::string& type, int timestamp,
                                                       std::vector<tag_t> outputs, std::vector<tag_t> expressions,
                                                       nlohmann::json parameters) {
    if (type == "TEXT")
        return std::make_unique<FeatureObject<NXOpen::Features::Text>>(model, type, timestamp, std::move(outputs),
                                                                       std::move(expressions), std::move(parameters));
    if (type == "EXTRUDE")
        return std::make_unique<FeatureObject<NXOpen::Features::Extrude>>(model, type, timestamp, std::move(outputs),
                                                                          std::move(expressions), std::move(parameters));
    if (isBooleanFeatureType(type))
        return std::make_unique<FeatureObject<NXOpen::Features::BooleanFeature>>(model, type, timestamp, std::move(outputs),
                                                                                 std::move(expressions), std::move(parameters));
    if (isBodyFeatureType(type))
        return std::make_unique<FeatureObject<NXOpen::Features::BodyFeature>>(model, type, timestamp, std::move(outputs),
                                                                              std::move(expressions), std::move(parameters));
    return std::make_unique<FeatureObject<NXOpen::Features::Feature>>(model, type, timestamp, std::move(outputs),
                                                                      std::move(expressions), std::move(parameters));
}

// The switch follows the record's alternative index: Line, Arc, Ellipse, Parabola, Hyperbola.
// Every higher index becomes a Spline, so the order of CurveRecord's alternatives must match.
std::unique_ptr<NXOpen::Curve> makeCurveObject(ModelSection& model, CurveRecord record, int color) {
    switch (record.index()) {
        case 0: return std::make_unique<CurveObject<NXOpen::Line>>(model, std::move(record), color);
        case 1: return std::make_unique<CurveObject<NXOpen::Arc>>(model, std::move(record), color);
        case 2: return std::make_unique<CurveObject<NXOpen::Ellipse>>(model, std::move(record), color);
        case 3: return std::make_unique<CurveObject<NXOpen::Parabola>>(model, std::move(record), color);
        case 4: return std::make_unique<CurveObject<NXOpen::Hyperbola>>(model, std::move(record), color);
        default: return std::make_unique<CurveObject<NXOpen::Spline>>(model, std::move(record), color);
    }
}
}  // namespace

double defaultDistanceTolerance(NXOpen::BasePart::Units units) {
    // 0.0004 in is about 0.01 mm, so both units start with roughly the same tolerance.
    return units == NXOpen::BasePart::UnitsInches ? 0.0004 : 0.01;
}

ModelSection::ModelSection(NXOpen::BasePart& part)
    : part_(part), distanceTolerance_(defaultDistanceTolerance(part.PartUnits())) {
    // The WCS starts at the origin with the identity matrix; matrixFor adds that matrix to
    // matrices_.
    wcs_ = std::make_unique<NXOpen::CartesianCoordinateSystem>(NXOpen::Point3d(), matrixFor(kIdentity).Tag());
}

// Objects die in reverse order of their references: features name bodies and expressions by tag only.
ModelSection::~ModelSection() = default;

// The reference dynamic_cast throws std::bad_cast if the section's part is not a Part.
NXOpen::Part& ModelSection::part() const { return dynamic_cast<NXOpen::Part&>(part_); }

void ModelSection::checkNewCurve(const CurveRecord& record) const {
    checkCurve(record);
    requireInsideModellingRange(record, part_.PartUnits(), std::string("The ") + curveKindName(record));
}

BodyObject& ModelSection::addBody(const TopoDS_Shape& shape, int color) {
    // The check runs before anything is stored, so a refused shape leaves the model unchanged.
    if (!loading_) requireInsideModellingRange(shape, part_.PartUnits(), "The body");
    bodies_.push_back(std::make_unique<BodyObject>(*this, shape, color));
    touch();
    if (!loading_) part_.Contents().bodiesChanged();
    // The reference stays valid until the body is deleted, because unique_ptr keeps the object in
    // place while the vector grows.
    return *bodies_.back();
}

void ModelSection::deleteBody(const BodyObject& body) {
    // The tag is read first because erasing destroys the body.
    const tag_t tag = body.Tag();
    eraseObject(bodies_, &body);
    // This may delete features whose only output was this body.
    dropOutput(tag);
    touch();
    if (!loading_) part_.Contents().bodiesChanged();
}

NXOpen::Curve& ModelSection::addCurve(CurveRecord record, int color) {
    // Unlike addBody, adding a curve does not call bodiesChanged.
    if (!loading_) checkNewCurve(record);
    curves_.push_back(makeCurveObject(*this, std::move(record), color));
    touch();
    return *curves_.back();
}

void ModelSection::deleteCurve(const NXOpen::Curve& curve) {
    const tag_t tag = curve.Tag();
    eraseObject(curves_, &curve);
    dropOutput(tag);
    touch();
}

PointObject& ModelSection::addPoint(const gp_Pnt& coordinates, int color) {
    if (!loading_) requireInsideModellingRange(coordinates, part_.PartUnits(), "The point");
    points_.push_back(std::make_unique<PointObject>(*this, coordinates, color));
    touch();
    return *points_.back();
}

void ModelSection::deletePoint(const NXOpen::Point& point) {
    const tag_t tag = point.Tag();
    eraseObject(points_, &point);
    dropOutput(tag);
    touch();
}

NXOpen::Expression& ModelSection::addExpression(const std::string& rightHandSide) {
    std::string name;
    // Counts up past names already in use. With the counter at 3 and "p3" loaded from a file, this
    // gives "p4" and leaves the counter at 5.
    do name = "p" + std::to_string(nextExpression_++);
    while (findExpression(name));
    // No touch here; addFeature's appendFeature marks the part.
    expressions_.push_back(std::make_unique<NXOpen::Expression>(*this, name, rightHandSide));
    return *expressions_.back();
}

NXOpen::Expression* ModelSection::findExpression(const std::string& name) const {
    for (const auto& expression : expressions_)
        if (expression->Name().str() == name) return expression.get();
    return nullptr;
}

NXOpen::Features::Feature& ModelSection::addFeature(const std::string& type, std::vector<tag_t> outputs,
                                                    nlohmann::json parameters,
                                                    const std::vector<std::string>& expressionValues) {
    // Checked before any expression is made, so a refusal leaves no stray expressions.
    if (nextTimestamp_ > kLastFeatureTimestamp) refuseModel("The part's feature history has no timestamp left for a new feature");
    std::vector<tag_t> expressions;
    for (const std::string& value : expressionValues) expressions.push_back(addExpression(value).Tag());
    return appendFeature(type, nextTimestamp_, std::move(outputs), std::move(expressions), std::move(parameters));
}

NXOpen::Features::Feature& ModelSection::appendFeature(const std::string& type, int timestamp, std::vector<tag_t> outputs,
                                                       std::vector<tag_t> expressions, nlohmann::json parameters) {
    features_.push_back(makeFeature(*this, type, timestamp, std::move(outputs), std::move(expressions), std::move(parameters)));
    // Set from the given timestamp, not incremented, so a load carries the saved numbering
    // forward.
    nextTimestamp_ = timestamp + 1;
    touch();
    return *features_.back();
}

void ModelSection::touch() {
    if (!loading_) part_.MarkModified();
}

void ModelSection::deleteFeature(const NXOpen::Features::Feature& feature) {
    // Copied because erasing the feature destroys its record.
    const std::vector<tag_t> expressions = featureRecordOf(feature).expressions();
    eraseObject(features_, &feature);
    for (tag_t tag : expressions)
        if (auto* expression = findTagAs<NXOpen::Expression>(tag)) eraseObject(expressions_, expression);
    touch();
}

// Features come back in history order, each at most once.
std::vector<NXOpen::Features::Feature*> ModelSection::featuresListing(tag_t object) const {
    std::vector<NXOpen::Features::Feature*> listing;
    for (const auto& feature : features_) {
        const std::vector<tag_t>& outputs = featureRecordOf(*feature).outputs();
        if (std::find(outputs.begin(), outputs.end(), object) != outputs.end()) listing.push_back(feature.get());
    }
    return listing;
}

void ModelSection::replaceOutput(tag_t consumed, tag_t result) {
    for (const auto& feature : features_) {
        std::vector<tag_t>& outputs = featureRecordOf(*feature).outputs();
        auto it = std::find(outputs.begin(), outputs.end(), consumed);
        if (it == outputs.end()) continue;
        // If the result is already listed, the consumed tag is removed instead, so no tag appears
        // twice: replacing A by B in [A, B] gives [B].
        if (std::find(outputs.begin(), outputs.end(), result) == outputs.end())
            *it = result;
        else
            outputs.erase(it);
    }
}

void ModelSection::dropOutput(tag_t object) {
    // Emptied features are gathered first and deleted afterwards, because deleteFeature erases
    // from features_ and would break this loop.
    std::vector<const NXOpen::Features::Feature*> emptied;
    for (const auto& feature : features_) {
        std::vector<tag_t>& outputs = featureRecordOf(*feature).outputs();
        auto it = std::find(outputs.begin(), outputs.end(), object);
        if (it == outputs.end()) continue;
        // Only the first occurrence in each feature is removed.
        outputs.erase(it);
        if (outputs.empty()) emptied.push_back(feature.get());
    }
    for (const NXOpen::Features::Feature* feature : emptied) deleteFeature(*feature);
}

NXOpen::NXMatrix& ModelSection::matrixFor(const Values9& rows) {
    // Matrices with exactly equal elements are shared; a difference of 1e-16 makes a new one.
    // Matrices are never removed.
    for (const auto& matrix : matrices_)
        if (toValues(matrix->Element()) == rows) return *matrix;
    matrices_.push_back(std::make_unique<NXOpen::NXMatrix>(toMatrix(rows)));
    return *matrices_.back();
}

NXOpen::CartesianCoordinateSystem& ModelSection::addCoordinateSystem(const gp_Pnt& origin, const Values9& rows) {
    if (!loading_) requireInsideModellingRange(origin, part_.PartUnits(), "The coordinate system's origin");
    coordinateSystems_.push_back(std::make_unique<NXOpen::CartesianCoordinateSystem>(toPoint3d(origin), matrixFor(rows).Tag()));
    touch();
    return *coordinateSystems_.back();
}

void ModelSection::placeWcs(const gp_Pnt& origin, const Values9& rows) {
    if (!loading_) requireInsideModellingRange(origin, part_.PartUnits(), "The WCS origin");
    wcs_->Place(toPoint3d(origin), matrixFor(rows).Tag());
    touch();
}

gp_Ax3 ModelSection::frameOf(const NXOpen::CoordinateSystem& csys) const {
    const auto* matrix = findTagAs<NXOpen::NXMatrix>(csys.MatrixTag());
    // A coordinate system names its matrix by tag, so a tag that no longer resolves is refused
    // here.
    if (matrix == nullptr) refuseModel("The coordinate system's matrix no longer exists");
    return toAx3(toPnt(csys.Origin()), toValues(matrix->Element()));
}

NXOpen::BodyDumbRule& ModelSection::addBodyRule(std::vector<tag_t> bodies, bool includeSheetBodies) {
    auto rule = std::make_unique<NXOpen::BodyDumbRule>(std::move(bodies), includeSheetBodies);
    // The reference is taken before the move; the object does not move with its unique_ptr.
    NXOpen::BodyDumbRule& made = *rule;
    rules_.push_back(std::move(rule));
    return made;
}

NXOpen::ScCollector& ModelSection::addCollector() {
    collectors_.push_back(std::make_unique<NXOpen::ScCollector>());
    return *collectors_.back();
}

// Rules, collectors and matrices are ignored. The WCS, view and tolerance must equal their
// defaults exactly, with no tolerance in the comparisons.
bool ModelSection::empty() const {
    const NXOpen::Point3d origin = wcs_->Origin();
    const auto* wcsMatrix = findTagAs<NXOpen::NXMatrix>(wcs_->MatrixTag());
    const bool defaultWcs = origin.X == 0 && origin.Y == 0 && origin.Z == 0 && wcsMatrix && toValues(wcsMatrix->Element()) == kIdentity;
    const NXOpen::Point3d center = workView_.Center();
    const bool defaultView = toValues(workView_.Matrix()) == kIdentity && workView_.Scale() == 1.0 && center.X == 0 &&
                             center.Y == 0 && center.Z == 0;
    return bodies_.empty() && curves_.empty() && points_.empty() && features_.empty() && expressions_.empty() &&
           coordinateSystems_.empty() && defaultWcs && defaultView &&
           distanceTolerance_ == defaultDistanceTolerance(part_.PartUnits());
}

ModelSection& modelOf(NXOpen::BasePart& part) { return part.Contents().section<ModelSection>(); }

ModelSection& workModel() {
    NXOpen::Part* work = state().work;
    // Refuses when the session has no work part rather than returning a null model.
    if (work == nullptr) refuseModel("There is no work part");
    return modelOf(*work);
}

ModelSection& modelOfPart(tag_t part) {
    auto* open = findTagAs<NXOpen::BasePart>(part);
    // The builder keeps the part's tag, so a closed part is caught here.
    if (open == nullptr) refuseModel("The part of the builder is no longer open");
    return modelOf(*open);
}

}  // namespace nxhost
