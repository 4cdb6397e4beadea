// The work view. The stand-in has no graphics window; a view keeps what one would show: where it
// looks from, what it looks at and how large. At scale 1 the window shows 100 by 75 model units.
#include "NXOpen/View.hxx"

#include <algorithm>
#include <limits>

#include <gp_Ax3.hxx>

#include "NXOpen/DisplayableObject.hxx"
#include "NXOpen/IFitTo.hxx"
#include "core/HostState.hxx"
#include "geometry/kernel/ExactBox.hxx"
#include "geometry/model/ModelErrors.hxx"
#include "geometry/model/ModelSection.hxx"
#include "geometry/model/ShapeSource.hxx"
#include "geometry/view/CannedViews.hxx"
#include "nxhost/Faults.hxx"

namespace NXOpen {

namespace {
// The window's extent in model units at scale 1; the scale divides it, so at scale 2 the window
// shows 50 by 25 units.
constexpr double kWindowWidth = 100.0;
constexpr double kWindowHeight = 75.0;
// Objects take this share of the window after a fit.
constexpr double kFitShare = 0.9;

// Centres and scales the view on a box given in the view's own axes.
void fitTo(View& view, const nxhost::ExactBox& box) {
    const Matrix3x3 matrix = view.Matrix();
    const double width = box.max.X() - box.min.X();
    const double height = box.max.Y() - box.min.Y();
    double scale = view.Scale();
    // The scale is the smaller of the two that fit width and height, times kFitShare. For example,
    // a box 50 wide and 10 high gives min(100/50, 75/10) = 2, so the scale is 1.8 and the window
    // shows about 55.6 units across, 50 of them the box. A flat side counts as unbounded on its
    // axis, and a box flat both ways keeps the current scale.
    if (width > 1e-9 || height > 1e-9)
        scale = kFitShare * std::min(width > 1e-9 ? kWindowWidth / width : std::numeric_limits<double>::max(),
                                     height > 1e-9 ? kWindowHeight / height : std::numeric_limits<double>::max());
    const gp_Ax3 frame = nxhost::toAx3(gp_Pnt(0, 0, 0), nxhost::toValues(matrix));
    const gp_Pnt centreInView((box.min.XYZ() + box.max.XYZ()) / 2.0);
    // The box's centre is in the view's axes, so it goes back through the inverse of the transform
    // into the view frame to give the model-space centre that Place takes.
    const gp_Pnt centre = centreInView.Transformed(nxhost::intoFrame(frame).Inverted());
    view.Place(matrix, scale, nxhost::toPoint3d(centre));
}

// The box of shapes in the view's axes; throws NXException when there is none.
nxhost::ExactBox boxInView(const View& view, const std::vector<const nxhost::ShapeSource*>& sources) {
    // The frame sits at the origin with the view's rotation, so each box is measured along the
    // view's axes, and its X and Y extents are the window's width and height.
    const gp_Ax3 frame = nxhost::toAx3(gp_Pnt(0, 0, 0), nxhost::toValues(view.Matrix()));
    bool any = false;
    nxhost::ExactBox all{};
    for (const nxhost::ShapeSource* source : sources) {
        nxhost::ExactBox box{};
        try {
            box = nxhost::exactBoxIn(source->shape(), frame);
        } catch (const std::exception&) {
            // A source whose box cannot be computed is left out rather than failing the whole fit.
            continue;
        }
        if (!any) {
            all = box;
            any = true;
            continue;
        }
        all.min = gp_Pnt(std::min(all.min.X(), box.min.X()), std::min(all.min.Y(), box.min.Y()), std::min(all.min.Z(), box.min.Z()));
        all.max = gp_Pnt(std::max(all.max.X(), box.max.X()), std::max(all.max.Y(), box.max.Y()), std::max(all.max.Z(), box.max.Z()));
    }
    // Reached when sources is empty or every box failed.
    if (!any) nxhost::refuseModel("There is nothing to fit the view to");
    return all;
}
}  // namespace

void View::Orient(Canned orientation, ScaleAdjustment adjustment) {
    nxhost::faultPoint("View::Orient");
    if (orientation < 0 || orientation >= nxhost::kCannedViewCount)
        nxhost::refuseModel("There is no canned orientation " + std::to_string(static_cast<int>(orientation)));
    if (adjustment != ScaleAdjustmentKeep && adjustment != ScaleAdjustmentFit)
        nxhost::refuseModel("There is no scale adjustment " + std::to_string(static_cast<int>(adjustment)));
    // The new orientation is placed before any fit, so the box is then measured in the new axes.
    Place(nxhost::toMatrix(nxhost::cannedMatrix(orientation)), scale_, center_);
    if (adjustment != ScaleAdjustmentFit) return;
    // A fit takes every object of the part whose view this is.
    for (const auto& part : nxhost::state().parts) {
        nxhost::ModelSection& model = nxhost::modelOf(*part);
        // Only the part whose work view is this view supplies objects; every other part is
        // skipped.
        if (&model.workView() != this) continue;
        std::vector<const nxhost::ShapeSource*> sources;
        for (const auto& body : model.bodies()) sources.push_back(body.get());
        for (const auto& curve : model.curves()) sources.push_back(&nxhost::curveSourceOf(*curve));
        for (const auto& point : model.points()) sources.push_back(point.get());
        // A part with no bodies, curves or points keeps the scale and centre that the canned
        // placement set.
        if (!sources.empty()) fitTo(*this, boxInView(*this, sources));
    }
}

void View::Orient(const Matrix3x3& orientation) {
    nxhost::faultPoint("View::Orient");
    // The scale and centre are kept; only a rotation matrix is accepted.
    if (!nxhost::isRotation(nxhost::toValues(orientation))) nxhost::refuseModel("The view orientation is not a rotation");
    Place(orientation, scale_, center_);
}

void View::SnapToClosestCannedOrientation() {
    nxhost::faultPoint("View::SnapToClosestCannedOrientation");
    Place(nxhost::toMatrix(nxhost::cannedMatrix(nxhost::closestCanned(nxhost::toValues(matrix_)))), scale_, center_);
}

void View::FitToObjects(const std::vector<IFitTo*>& objects) {
    nxhost::faultPoint("View::FitToObjects");
    std::vector<const nxhost::ShapeSource*> sources;
    for (IFitTo* object : objects) {
        // Every object is checked before any fitting, so one null or geometry-less object refuses
        // the whole call and leaves the view unchanged.
        if (object == nullptr) nxhost::refuseModel("A view cannot fit to a null object");
        const nxhost::ShapeSource* source = dynamic_cast<const nxhost::ShapeSource*>(object);
        if (source == nullptr) nxhost::refuseModel("The view cannot fit to an object without geometry");
        sources.push_back(source);
    }
    // An empty list changes nothing.
    if (sources.empty()) return;
    fitTo(*this, boxInView(*this, sources));
}

}  // namespace NXOpen
