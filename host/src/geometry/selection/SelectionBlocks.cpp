// The selection blocks: their block types, their accessors, and the scripted user's
// "select BLOCK OBJECT..." that replaces a block's selection by the objects it takes.
#include <algorithm>
#include <stdexcept>

#include <gp.hxx>
#include <gp_Ax3.hxx>
#include <gp_Vec.hxx>

#include "NXOpen/BlockStyler/BlockDialog.hxx"
#include "NXOpen/BlockStyler/BodyCollector.hxx"
#include "NXOpen/BlockStyler/CurveCollector.hxx"
#include "NXOpen/BlockStyler/FaceCollector.hxx"
#include "NXOpen/BlockStyler/SelectObject.hxx"
#include "NXOpen/BlockStyler/CoordinateSystemBlock.hxx"
#include "NXOpen/NXException.hxx"
#include "core/Tags.hxx"
#include "geometry/kernel/Frames.hxx"
#include "geometry/model/ModelSection.hxx"
#include "geometry/model/ObjectTypes.hxx"
#include "geometry/selection/ObjectResolver.hxx"
#include "geometry/selection/SelectionFilter.hxx"
#include "nxhost/HostEvents.hxx"
#include "ui/BlockTypes.hxx"
#include "ui/DialogActions.hxx"
#include "ui/blocks/UserValues.hxx"

namespace NXOpen::BlockStyler {

// Stored tags that no longer find an object are skipped without error, so the list returned can be
// shorter than the "SelectedObjects" property.
std::vector<TaggedObject*> SelectionBlock::GetSelectedObjects() const {
    std::vector<TaggedObject*> objects;
    for (tag_t tag : State().get<nxhost::ObjectList>("SelectedObjects"))
        if (TaggedObject* object = nxhost::findTag(tag)) objects.push_back(object);
    return objects;
}

// Replaces the whole selection. The property is written only after the loop, so a null object
// throws before anything changes and the previous selection stays. Duplicates are kept once, in
// first-seen order: {A, B, A} stores A, B.
void SelectionBlock::SetSelectedObjects(const std::vector<TaggedObject*>& objects) {
    nxhost::ObjectList tags;
    for (TaggedObject* object : objects) {
        if (object == nullptr) throw NXException(nxhost::kPropertyError, "Block " + Name().str() + " cannot select a null object");
        if (std::find(tags.begin(), tags.end(), object->Tag()) == tags.end()) tags.push_back(object->Tag());
    }
    State().set("SelectedObjects", tags);
}

// Enable-all stores an empty list, which selectionRefusal reads as admitting every object. Any
// other action but clear-and-enable-specific throws before the property is touched.
void SelectionBlock::SetSelectionFilter(Selection::SelectionAction action, const std::vector<Selection::MaskTriple>& masks) {
    State().set("SelectionFilter", nxhost::selectionFilterTexts(action, masks));
}

// Does the same for a property list, writing the mask texts to the property with the given name.
void PropertyList::SetSelectionFilter(const NXString& name, Selection::SelectionAction action,
                                      const std::vector<Selection::MaskTriple>& masks) {
    block_.set(name.str(), nxhost::selectionFilterTexts(action, masks));
}

// Adds one mask to the existing filter instead of replacing it, and skips it if its text is
// already there. Adding to an empty filter narrows the block from every object to this mask alone.
void SelectObject::AddFilter(int type, int subtype, int solidBodySubtype) {
    std::vector<std::string> masks = State().get<std::vector<std::string>>("SelectionFilter");
    const std::string mask = nxhost::maskText(Selection::MaskTriple(type, subtype, solidBodySubtype));
    if (std::find(masks.begin(), masks.end(), mask) == masks.end()) masks.push_back(mask);
    State().set("SelectionFilter", masks);
}

// Only SelectObject blocks are registered with "PickPoint". It holds the point of the last
// accepted pick from "select", or 0,0,0 until one is made.
Point3d SelectObject::PickPoint() const {
    const nxhost::Triple& point = State().get<nxhost::Triple>("PickPoint");
    return Point3d(point[0], point[1], point[2]);
}

}  // namespace NXOpen::BlockStyler

namespace nxhost {

namespace {
using namespace NXOpen::BlockStyler;

// The first argument names the block and the rest are object words. A block that is not a
// SelectionBlock throws before any word is resolved.
void selectInBlock(DialogContext& context, const UserAction& action) {
    UIBlock& block = userReachableBlock(context.dialog, action.args.at(0));
    auto* selection = dynamic_cast<SelectionBlock*>(&block);
    if (selection == nullptr) throw std::runtime_error("block " + block.Name().str() + " does not select objects");
    // Every word must name an object before anything is selected.
    std::vector<ObjectPick> picks;
    // resolveObject throws std::runtime_error for a word that names no single object, which ends
    // the action with the block untouched.
    for (std::size_t i = 1; i < action.args.size(); ++i) picks.push_back(resolveObject(action.args[i]));
    std::vector<NXOpen::TaggedObject*> taken;
    const ObjectPick* last = nullptr;
    // A refused object is recorded as a SelectionRefused event and skipped rather than failing the
    // action. If every pick is refused, the block's selection becomes empty.
    for (const ObjectPick& pick : picks) {
        if (std::optional<std::string> refusal = selectionRefusal(*selection, *pick.object, &context.dialog)) {
            recordEvent({EventKind::SelectionRefused, block.Name().str(), describeObject(*pick.object) + ": " + *refusal, 0});
            continue;
        }
        taken.push_back(pick.object);
        // The pointer stays valid because picks is not changed after this loop.
        last = &pick;
    }
    selection->SetSelectedObjects(taken);
    // A refused pick does not move the pick point, so it is the point of the last object actually
    // taken.
    if (last != nullptr && block.State().has("PickPoint"))
        block.State().set("PickPoint", Triple{last->point.X, last->point.Y, last->point.Z});
    // Runs after the state is written, so whatever reacts to the change sees the new selection.
    context.notifyChanged(&block);
}

// "set BLOCK ORIGIN XAXIS YAXIS": the user builds a coordinate system as the host's dialog does; it
// becomes a coordinate system object of the work part, and the block's selection.
void specifyCoordinateSystem(UIBlock& block, const std::vector<std::string>& values) {
    if (values.size() != 3) throw std::runtime_error("takes an origin, an X axis and a Y axis, each x,y,z");
    const Triple origin = parseUserTriple({values[0]});
    const Triple xAxis = parseUserTriple({values[1]});
    const Triple yAxis = parseUserTriple({values[2]});
    const gp_Vec x(xAxis[0], xAxis[1], xAxis[2]);
    const gp_Vec y(yAxis[0], yAxis[1], yAxis[2]);
    // Z is X cross Y, which is zero when Y is zero or parallel to X, hence the check on z. Y need
    // not be perpendicular: x=1,0,0 and y=1,1,0 give z=0,0,1, and the frame's Y axis comes out
    // 0,1,0.
    const gp_Vec z = x.Crossed(y);
    if (x.Magnitude() < gp::Resolution() || z.Magnitude() < gp::Resolution())
        throw std::runtime_error("takes an X axis and a Y axis that are not parallel and not zero");
    const gp_Pnt at(origin[0], origin[1], origin[2]);
    // Each call adds a new coordinate system object to the work part. It then becomes the block's
    // only selection.
    NXOpen::CartesianCoordinateSystem& csys = workModel().addCoordinateSystem(at, rowsOf(gp_Ax3(at, gp_Dir(z), gp_Dir(x))));
    // The cast holds because this handler is registered only for the SpecifyCSYS block type.
    static_cast<SelectionBlock&>(block).SetSelectedObjects({&csys});
}

// The lambda runs once, while this file's statics are initialised. It registers the five selection
// block types and the "select" dialog action.
const bool registered = [] {
    const std::vector<std::pair<std::string, PropertyValue>> selectionProperties = {
        {"SelectedObjects", ObjectList()}, {"SelectionFilter", std::vector<std::string>()}};
    // Only SelectObject gets the extra "PickPoint" and "SelectMode" properties; the collectors and
    // SpecifyCSYS share the two base properties.
    auto pickProperties = selectionProperties;
    pickProperties.emplace_back("PickPoint", Triple{0.0, 0.0, 0.0});
    pickProperties.emplace_back("SelectMode", 0);  // an enumeration: 0 one object, 1 several (see Enumeration.cpp)
    registerBlockType({"SelectObject", false, pickProperties, makeBlock<SelectObject>, nullptr});
    registerBlockType({"BodyCollector", false, selectionProperties, makeBlock<BodyCollector>, nullptr});
    registerBlockType({"CurveCollector", false, selectionProperties, makeBlock<CurveCollector>, nullptr});
    registerBlockType({"FaceCollector", false, selectionProperties, makeBlock<FaceCollector>, nullptr});
    // SpecifyCSYS is the only type here with a handler for "set".
    registerBlockType({"SpecifyCSYS", false, selectionProperties, makeBlock<SpecifyCSYS>, specifyCoordinateSystem});
    registerDialogAction("select", selectInBlock);
    return true;
}();
}  // namespace

}  // namespace nxhost
