// The geometric model of a part, kept as its "model" section: bodies with their faces, edges and
// vertices, curves, points, features, expressions, orientation matrices, coordinate systems with
// the WCS, the work view and the modelling distance tolerance. It saves itself into the part file
// (bodies as BREP text) and describes itself for `nxhost info`.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gp_Ax3.hxx>
#include <gp_Pnt.hxx>

#include "NXOpen/BodyCollection.hxx"
#include "NXOpen/BodyDumbRule.hxx"
#include "NXOpen/CartesianCoordinateSystem.hxx"
#include "NXOpen/CurveCollection.hxx"
#include "NXOpen/Expression.hxx"
#include "NXOpen/ExpressionCollection.hxx"
#include "NXOpen/ImportManager.hxx"
#include "NXOpen/Features/FeatureCollection.hxx"
#include "NXOpen/ModelingView.hxx"
#include "NXOpen/ModelingViewCollection.hxx"
#include "NXOpen/NXMatrix.hxx"
#include "NXOpen/Part.hxx"
#include "NXOpen/PointCollection.hxx"
#include "NXOpen/Preferences/PartPreferences.hxx"
#include "NXOpen/ScCollector.hxx"
#include "NXOpen/ScCollectorCollection.hxx"
#include "NXOpen/ScRuleFactory.hxx"
#include "NXOpen/WCS.hxx"
#include "geometry/kernel/CurveRecords.hxx"
#include "geometry/model/BodyObject.hxx"
#include "geometry/model/CurveObject.hxx"
#include "geometry/model/ObjectReferences.hxx"
#include "parts/PartContents.hxx"

namespace nxhost {

// The colours the host gives new objects (palette indices).
constexpr int kNewBodyColor = 87;
constexpr int kNewCurveColor = 186;
constexpr int kNewPointColor = 186;
// Features are numbered from 1 in history order; the last number leaves room to count one past it.
constexpr int kLastFeatureTimestamp = 2147483646;

class ModelSection final : public PartSection {
public:
    static constexpr const char* kSectionName = "model";

    explicit ModelSection(NXOpen::BasePart& part);
    ~ModelSection() override;
    ModelSection(const ModelSection&) = delete;
    ModelSection& operator=(const ModelSection&) = delete;

    NXOpen::Part& part() const;

    // The refusal addCurve would give, for a caller adding many curves to check them all before
    // the first is added, so that a refusal changes nothing.
    void checkNewCurve(const CurveRecord& record) const;

    // Bodies, in the order they were made.
    const Owned<BodyObject>& bodies() const { return bodies_; }
    BodyObject& addBody(const TopoDS_Shape& shape, int color = kNewBodyColor);
    // The body and its faces, edges and vertices die with their tags; features left without
    // outputs die too.
    void deleteBody(const BodyObject& body);

    // Curves and point objects, in the order they were made.
    const Owned<NXOpen::Curve>& curves() const { return curves_; }
    // Throws std::invalid_argument for a record that describes no curve.
    NXOpen::Curve& addCurve(CurveRecord record, int color = kNewCurveColor);
    void deleteCurve(const NXOpen::Curve& curve);
    const Owned<PointObject>& points() const { return points_; }
    PointObject& addPoint(const gp_Pnt& coordinates, int color = kNewPointColor);
    void deletePoint(const NXOpen::Point& point);

    // Features, in history order, and expressions.
    const Owned<NXOpen::Features::Feature>& features() const { return features_; }
    // A new feature at the end of the history, with a new expression for each value given.
    NXOpen::Features::Feature& addFeature(const std::string& type, std::vector<tag_t> outputs, nlohmann::json parameters,
                                          const std::vector<std::string>& expressionValues = {});
    // The feature and its expressions die; its outputs stay.
    void deleteFeature(const NXOpen::Features::Feature& feature);
    // The features that list the object among their outputs, oldest first.
    std::vector<NXOpen::Features::Feature*> featuresListing(tag_t object) const;
    // After a body was consumed into another, the features that listed it list the other.
    void replaceOutput(tag_t consumed, tag_t result);
    // The object leaves every feature's outputs; features left without outputs die.
    void dropOutput(tag_t object);
    const Owned<NXOpen::Expression>& expressions() const { return expressions_; }
    NXOpen::Expression* findExpression(const std::string& name) const;

    // Orientation matrices: equal matrices are one object.
    NXOpen::NXMatrix& matrixFor(const Values9& rows);
    const Owned<NXOpen::CartesianCoordinateSystem>& coordinateSystems() const { return coordinateSystems_; }
    NXOpen::CartesianCoordinateSystem& addCoordinateSystem(const gp_Pnt& origin, const Values9& rows);
    NXOpen::CartesianCoordinateSystem& wcs() const { return *wcs_; }
    void placeWcs(const gp_Pnt& origin, const Values9& rows);
    gp_Ax3 frameOf(const NXOpen::CoordinateSystem& csys) const;
    NXOpen::ModelingView& workView() { return workView_; }
    const NXOpen::ModelingView& workView() const { return workView_; }
    double distanceTolerance() const { return distanceTolerance_; }
    void setDistanceTolerance(double tolerance) { distanceTolerance_ = tolerance; }

    // Selection-intent objects of builders; they live with the part and are not saved.
    NXOpen::BodyDumbRule& addBodyRule(std::vector<tag_t> bodies, bool includeSheetBodies);
    NXOpen::ScCollector& addCollector();

    // The part's collections as the object interface hands them out.
    NXOpen::BodyCollection& bodyCollection() { return bodyCollection_; }
    NXOpen::CurveCollection& curveCollection() { return curveCollection_; }
    NXOpen::PointCollection& pointCollection() { return pointCollection_; }
    NXOpen::Features::FeatureCollection& featureCollection() { return featureCollection_; }
    NXOpen::ExpressionCollection& expressionCollection() { return expressionCollection_; }
    NXOpen::WCS& wcsFacade() { return wcsFacade_; }
    NXOpen::ModelingViewCollection& viewCollection() { return viewCollection_; }
    NXOpen::Preferences::PartPreferences& preferences() { return preferences_; }
    NXOpen::ScCollectorCollection& collectorCollection() { return collectorCollection_; }
    NXOpen::ScRuleFactory& ruleFactory() { return ruleFactory_; }
    NXOpen::ImportManager& importManager() { return importManager_; }

    // How the part file names the model's bodies, curves and points ("body:0", "curve:3",
    // "point:1"); another section that refers to them adds its own kinds.
    ObjectReferences references() const;

    bool empty() const override;
    nlohmann::json save() const override;
    void load(const nlohmann::json& data) override;
    void describe(std::ostream& out) const override;
    // Bodies, curves, points, coordinate systems other than the WCS, and features.
    void listObjects(std::vector<const NXOpen::TaggedObject*>& objects) const override;
    // Bodies the kernel's analysis finds invalid (as `body:N`, its index among the bodies) and
    // feature outputs that no longer exist.
    void check(std::vector<std::string>& findings) const override;

private:
    // Marks the part modified, except while the part file is read.
    void touch();
    struct Loading {
        explicit Loading(bool& flag) : flag_(flag) { flag_ = true; }
        ~Loading() { flag_ = false; }
        Loading(const Loading&) = delete;
        Loading& operator=(const Loading&) = delete;
        bool& flag_;
    };

    NXOpen::Expression& addExpression(const std::string& rightHandSide);
    NXOpen::Features::Feature& appendFeature(const std::string& type, int timestamp, std::vector<tag_t> outputs,
                                             std::vector<tag_t> expressions, nlohmann::json parameters);

    NXOpen::BasePart& part_;
    Owned<BodyObject> bodies_;
    Owned<NXOpen::Curve> curves_;
    Owned<PointObject> points_;
    Owned<NXOpen::Features::Feature> features_;
    Owned<NXOpen::Expression> expressions_;
    Owned<NXOpen::NXMatrix> matrices_;
    Owned<NXOpen::CartesianCoordinateSystem> coordinateSystems_;
    std::unique_ptr<NXOpen::CartesianCoordinateSystem> wcs_;
    NXOpen::ModelingView workView_;
    double distanceTolerance_;
    int nextTimestamp_ = 1;
    int nextExpression_ = 0;
    bool loading_ = false;
    std::vector<std::unique_ptr<NXOpen::SelectionIntentRule>> rules_;
    Owned<NXOpen::ScCollector> collectors_;

    NXOpen::BodyCollection bodyCollection_{*this};
    NXOpen::CurveCollection curveCollection_{*this};
    NXOpen::PointCollection pointCollection_{*this};
    NXOpen::Features::FeatureCollection featureCollection_{*this};
    NXOpen::ExpressionCollection expressionCollection_{*this};
    NXOpen::WCS wcsFacade_{*this};
    NXOpen::ModelingViewCollection viewCollection_{*this};
    NXOpen::Preferences::PartPreferences preferences_{*this};
    NXOpen::ScCollectorCollection collectorCollection_{*this};
    NXOpen::ScRuleFactory ruleFactory_{*this};
    NXOpen::ImportManager importManager_{*this};
};

ModelSection& modelOf(NXOpen::BasePart& part);
// The work part's model; throws NXOpen::NXException when no part is the work part.
ModelSection& workModel();
// The model of an open part by its tag; throws NXOpen::NXException when the part is not open.
ModelSection& modelOfPart(tag_t part);

// The distance tolerance a new part of these units starts with.
double defaultDistanceTolerance(NXOpen::BasePart::Units units);

}  // namespace nxhost
