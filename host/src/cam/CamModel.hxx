// The structure of a manufacturing setup: its objects, the four trees, the names and what each
// operation carries. The object interface (CAMSetup, NCGroup, Operation ...) answers from here.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "NXOpen/CAM/CAMSetup.hxx"
#include "NXOpen/CAM/NCGroup.hxx"
#include "NXOpen/CAM/Operation.hxx"

namespace nxhost {

using CamView = NXOpen::CAM::CAMSetup::View;
constexpr std::size_t kCamViewCount = 4;
// The four trees in navigator view order.
const std::array<CamView, kCamViewCount>& camViews();

// What an operation carries besides its name and its place in the trees.
struct OperationData {
    std::string type;  // its class name (see OperationTypes)
    int toolNumber = 0;
    int adjustRegister = 0;
};

class CamModel {
public:
    // A setup with the four roots and no template types.
    explicit CamModel(NXOpen::CAM::CAMSetup& setup);
    CamModel(const CamModel&) = delete;
    CamModel& operator=(const CamModel&) = delete;
    ~CamModel();

    // "NC_PROGRAM", "GENERIC_MACHINE", "GEOMETRY", "METHOD".
    static const char* defaultRootName(CamView view);

    NXOpen::CAM::NCGroup& root(CamView view) const { return *roots_[view]; }

    // A new group, the last member of parent and in parent's tree. Throws NXException for a name
    // the naming rules refuse (CamNames, CAMObject::SetName).
    NXOpen::CAM::NCGroup& addGroup(NXOpen::CAM::NCGroup& parent, const std::string& name);
    // A new operation of a kind of OperationTypes: the last member of program (a group of the
    // program-order tree) and of the tool, geometry and method groups given (null: that tree's root).
    // Throws NXException for an unknown kind, a parent of the wrong tree or a refused name.
    NXOpen::CAM::Operation& addOperation(const std::string& type, const std::string& name,
                                         NXOpen::CAM::NCGroup& program, NXOpen::CAM::NCGroup* tool,
                                         NXOpen::CAM::NCGroup* geometry, NXOpen::CAM::NCGroup* method);
    // Gives an object a new name under the naming rules; its own present name is not a duplicate.
    void rename(NXOpen::CAM::CAMObject& object, const std::string& name);
    // A name no object has: BASE_1, BASE_2 ...
    std::string freeName(const std::string& base) const;

    // The object of that name, compared as the host keeps names (camName); null when none.
    NXOpen::CAM::CAMObject* find(const std::string& name) const;
    bool owns(const NXOpen::TaggedObject* object) const;
    bool isGroup(const NXOpen::CAM::CAMObject& object) const;

    // The tree a group belongs to.
    CamView treeOf(const NXOpen::CAM::NCGroup& group) const;
    NXOpen::CAM::NCGroup* parentOf(const NXOpen::CAM::CAMObject& object, CamView view) const;
    const std::vector<NXOpen::CAM::CAMObject*>& membersOf(const NXOpen::CAM::NCGroup& group) const;
    // The navigator shows, in a view, that view's groups and every operation.
    bool shows(CamView view, const NXOpen::CAM::CAMObject& object) const;
    // The objects a view shows, top to bottom: the root, then each member before the members of it.
    std::vector<NXOpen::CAM::CAMObject*> navigatorOrder(CamView view) const;

    OperationData& operationData(const NXOpen::CAM::Operation& operation);
    const OperationData& operationData(const NXOpen::CAM::Operation& operation) const;

    const std::vector<std::string>& templateTypes() const { return templateTypes_; }
    void setTemplateTypes(std::vector<std::string> types) { templateTypes_ = std::move(types); }

private:
    struct Node {
        std::unique_ptr<NXOpen::CAM::CAMObject> object;
        bool isOperation = false;
        CamView tree = CamView::ViewProgramOrder;  // for a group: the tree it belongs to
        std::array<NXOpen::CAM::NCGroup*, kCamViewCount> parents{};
        std::vector<NXOpen::CAM::CAMObject*> members;  // for a group
        OperationData operation;                       // for an operation
    };

    Node& node(const NXOpen::CAM::CAMObject& object) const;
    NXOpen::CAM::NCGroup& groupIn(NXOpen::CAM::NCGroup* group, CamView view) const;
    // Names the object and takes it into the setup.
    Node& adopt(std::unique_ptr<NXOpen::CAM::CAMObject> object, const std::string& name);
    void appendMember(NXOpen::CAM::NCGroup& group, NXOpen::CAM::CAMObject& member, CamView view);

    std::vector<std::string> templateTypes_;
    std::unordered_map<const NXOpen::CAM::CAMObject*, std::unique_ptr<Node>> nodes_;
    std::map<std::string, NXOpen::CAM::CAMObject*> byName_;
    std::array<NXOpen::CAM::NCGroup*, kCamViewCount> roots_{};
    NXOpen::CAM::CAMSetup& setup_;
};

}  // namespace nxhost
