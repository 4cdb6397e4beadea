/*
 * Keeps every CAM object of a setup in nodes_, which owns it and is keyed by its address, while
 * byName_ maps upper-cased names back to objects. Every object added here goes through adopt,
 * which names it, refuses duplicates and registers it. addGroup and addOperation then link the
 * node into the trees through appendMember, which records the member on the group's node and the
 * group on the member's parents slot for that view. A group belongs to one tree; an operation sits
 * in all four. Lookups through node throw std::logic_error for an object this model never adopted.
 */
#include "cam/CamModel.hxx"

#include <functional>
#include <stdexcept>

#include "NXOpen/NXException.hxx"
#include "cam/CamNames.hxx"
#include "cam/OperationTypes.hxx"
#include "uf/uf_cam.h"

namespace nxhost {

using NXOpen::NXException;
using NXOpen::CAM::CAMObject;
using NXOpen::CAM::NCGroup;
using NXOpen::CAM::Operation;

// Function-local static, so the array is built once; the constructor creates the roots in this
// order.
const std::array<CamView, kCamViewCount>& camViews() {
    static const std::array<CamView, kCamViewCount> views = {CamView::ViewProgramOrder, CamView::ViewMachineTool,
                                                             CamView::ViewGeometry, CamView::ViewMachineMethod};
    return views;
}

// The empty string is reached only for a view value outside the four enumerators.
const char* CamModel::defaultRootName(CamView view) {
    switch (view) {
        case CamView::ViewProgramOrder: return "NC_PROGRAM";
        case CamView::ViewMachineTool: return "GENERIC_MACHINE";
        case CamView::ViewGeometry: return "GEOMETRY";
        case CamView::ViewMachineMethod: return "METHOD";
    }
    return "";
}

// Each root is adopted like any group, so its name is taken in byName_ and no later object may
// reuse it. A root's parents stay null.
CamModel::CamModel(NXOpen::CAM::CAMSetup& setup) : setup_(setup) {
    for (CamView view : camViews()) {
        Node& root = adopt(std::make_unique<NCGroup>(setup_), defaultRootName(view));
        root.tree = view;
        roots_[view] = static_cast<NCGroup*>(root.object.get());
    }
}

CamModel::~CamModel() = default;

CamModel::Node& CamModel::node(const CAMObject& object) const {
    auto it = nodes_.find(&object);
    // Unlike naming and parent errors, an object foreign to this setup raises std::logic_error
    // rather than NXException.
    if (it == nodes_.end()) throw std::logic_error("the CAM object " + object.Name().str() + " is not of this setup");
    return *it->second;
}

// The name is upper-cased before it is checked and stored, so "drill" and "DRILL" collide. On a
// refused or duplicate name the incoming object is destroyed with its unique_ptr and nothing is
// registered.
CamModel::Node& CamModel::adopt(std::unique_ptr<CAMObject> object, const std::string& name) {
    const std::string hostName = camName(name);
    checkCamName(hostName);
    if (byName_.count(hostName))
        throw NXException(UF_CAM_err_duplicate_name, "A CAM object named " + hostName + " exists already");
    // The base setter: CAMObject::SetName would come back here through rename.
    object->NXObject::SetName(NXOpen::NXString(hostName));
    // Nodes are held by unique_ptr, so the returned reference stays valid when nodes_ rehashes.
    auto created = std::make_unique<Node>();
    created->object = std::move(object);
    Node& added = *created;
    byName_[hostName] = added.object.get();
    nodes_.emplace(added.object.get(), std::move(created));
    return added;
}

void CamModel::appendMember(NCGroup& group, CAMObject& member, CamView view) {
    node(group).members.push_back(&member);
    node(member).parents[view] = &group;
}

// Null means the view's root. A given group must be owned and belong to that tree; for example, a
// GEOMETRY-tree group passed as the tool group throws invalid_parent.
NCGroup& CamModel::groupIn(NCGroup* group, CamView view) const {
    if (group == nullptr) return root(view);
    if (!owns(group) || treeOf(*group) != view)
        throw NXException(UF_CAM_err_invalid_parent,
                          "The group " + group->Name().str() + " is not a group of the " + std::string(defaultRootName(view)) + " tree");
    return *group;
}

NCGroup& CamModel::addGroup(NCGroup& parent, const std::string& name) {
    if (!owns(&parent)) throw NXException(UF_CAM_err_invalid_parent, "The parent group is not of this setup");
    const CamView view = treeOf(parent);
    Node& added = adopt(std::make_unique<NCGroup>(setup_), name);
    added.tree = view;
    auto& group = static_cast<NCGroup&>(*added.object);
    appendMember(parent, group, view);
    return group;
}

// The kind and all four parents are checked before adopt, so a refusal creates no object and takes
// no name. The new operation's toolNumber and adjustRegister stay 0.
Operation& CamModel::addOperation(const std::string& type, const std::string& name, NCGroup& program, NCGroup* tool,
                                  NCGroup* geometry, NCGroup* method) {
    OperationFactory factory = findOperationType(type);
    if (factory == nullptr) throw NXException(UF_CAM_err_unknown_type, "No operation is of the kind " + type);
    NCGroup& programGroup = groupIn(&program, CamView::ViewProgramOrder);
    NCGroup& toolGroup = groupIn(tool, CamView::ViewMachineTool);
    NCGroup& geometryGroup = groupIn(geometry, CamView::ViewGeometry);
    NCGroup& methodGroup = groupIn(method, CamView::ViewMachineMethod);

    Node& added = adopt(factory(setup_), name);
    added.isOperation = true;
    added.operation.type = type;
    auto& operation = static_cast<Operation&>(*added.object);
    appendMember(programGroup, operation, CamView::ViewProgramOrder);
    appendMember(toolGroup, operation, CamView::ViewMachineTool);
    appendMember(geometryGroup, operation, CamView::ViewGeometry);
    appendMember(methodGroup, operation, CamView::ViewMachineMethod);
    return operation;
}

// Comparing after upper-casing lets "op1" rename OP1 without counting as a duplicate. byName_ is
// updated before the base setter runs, and that setter is called directly so that
// CAMObject::SetName does not come back here.
void CamModel::rename(CAMObject& object, const std::string& name) {
    const std::string hostName = camName(name);
    checkCamName(hostName);
    const std::string present = object.Name().str();
    if (hostName == present) return;
    if (byName_.count(hostName))
        throw NXException(UF_CAM_err_duplicate_name, "A CAM object named " + hostName + " exists already");
    byName_.erase(present);
    byName_[hostName] = &object;
    object.NXObject::SetName(NXOpen::NXString(hostName));
}

// Counts up from 1: with DRILL_1 and DRILL_2 taken, freeName("drill") gives DRILL_3. The loop ends
// because byName_ is finite.
std::string CamModel::freeName(const std::string& base) const {
    const std::string hostBase = camName(base);
    for (unsigned long number = 1;; ++number) {
        std::string candidate = hostBase + "_" + std::to_string(number);
        if (!byName_.count(candidate)) return candidate;
    }
}

CAMObject* CamModel::find(const std::string& name) const {
    auto it = byName_.find(camName(name));
    return it == byName_.end() ? nullptr : it->second;
}

// A null pointer or a non-CAM object answers false, since dynamic_cast yields null for both.
bool CamModel::owns(const NXOpen::TaggedObject* object) const {
    auto* camObject = dynamic_cast<const CAMObject*>(object);
    return camObject != nullptr && nodes_.count(camObject) != 0;
}

bool CamModel::isGroup(const CAMObject& object) const { return !node(object).isOperation; }

CamView CamModel::treeOf(const NCGroup& group) const { return node(group).tree; }

// The parents array is value-initialised, so a root, or any slot never set, yields null.
NCGroup* CamModel::parentOf(const CAMObject& object, CamView view) const { return node(object).parents[view]; }

const std::vector<CAMObject*>& CamModel::membersOf(const NCGroup& group) const { return node(group).members; }

bool CamModel::shows(CamView view, const CAMObject& object) const {
    const Node& found = node(object);
    return found.isOperation || found.tree == view;
}

// Depth-first pre-order: the root, then each member directly followed by its own subtree. With
// NC_PROGRAM holding P1 (which holds OP1) and then P2, the order is NC_PROGRAM, P1, OP1, P2.
// std::function lets the lambda call itself.
std::vector<CAMObject*> CamModel::navigatorOrder(CamView view) const {
    std::vector<CAMObject*> order;
    std::function<void(CAMObject&)> visit = [&](CAMObject& object) {
        order.push_back(&object);
        for (CAMObject* member : node(object).members) visit(*member);
    };
    visit(root(view));
    return order;
}

OperationData& CamModel::operationData(const Operation& operation) { return node(operation).operation; }
const OperationData& CamModel::operationData(const Operation& operation) const { return node(operation).operation; }

}  // namespace nxhost
