/*
 * Converts a CamModel to and from JSON. writeCamSetup emits the template types and one object per
 * tree, holding the root's name and nested member entries; readCamSetup fills a model through
 * SetupReader. Groups appear in their own tree, while operations are written and read only inside
 * the program-order tree and name their tool, geometry and method groups. Reading adds objects
 * through CamModel's addGroup, addOperation and rename, so naming, duplicate and tree rules are
 * the model's. Any failure becomes a std::runtime_error whose message names where it happened.
 */
#include "cam/CamSetupFile.hxx"

#include <optional>
#include <stdexcept>

#include "cam/CamNames.hxx"
#include "parts/JsonIntegers.hxx"

namespace nxhost {

using NXOpen::CAM::CAMObject;
using NXOpen::CAM::NCGroup;
using NXOpen::CAM::Operation;
using nlohmann::json;

namespace {

// These keys name the trees in the file; the empty string is reached only for a view outside the
// four.
const char* treeKey(CamView view) {
    switch (view) {
        case CamView::ViewProgramOrder: return "programOrder";
        case CamView::ViewMachineTool: return "machineTool";
        case CamView::ViewGeometry: return "geometry";
        case CamView::ViewMachineMethod: return "machineMethod";
    }
    return "";
}

// Reading ---------------------------------------------------------------------------------------

[[noreturn]] void fault(const std::string& where, const std::string& what) {
    // For example, fault("group P1", "x") throws "CAM setup, group P1: x".
    throw std::runtime_error("CAM setup, " + where + ": " + what);
}

// A missing key and a value that is not a string fault with different messages.
std::string textField(const json& object, const char* key, const std::string& where) {
    auto it = object.find(key);
    if (it == object.end()) fault(where, std::string("\"") + key + "\" is missing");
    if (!it->is_string()) fault(where, std::string("\"") + key + "\" is not a text");
    return it->get<std::string>();
}

// Tool numbers and adjust registers count from 0: the host never writes a negative one.
int countField(const json& object, const char* key, const std::string& where) {
    // A missing field reads as 0. A value of 3 is accepted, 2.5 faults as not whole, a whole
    // number for which intValue gives no int faults as out of range, and -1 faults as negative.
    auto it = object.find(key);
    if (it == object.end()) return 0;
    if (!it->is_number_integer()) fault(where, std::string("\"") + key + "\" is not a whole number");
    const std::optional<int> value = intValue(*it);
    if (!value) fault(where, std::string("\"") + key + "\" is out of range");
    if (*value < 0) fault(where, std::string("\"") + key + "\" is negative");
    return *value;
}

const json& membersField(const json& object, const std::string& where) {
    // A static empty array lets a missing field be returned by reference and read as no members.
    static const json none = json::array();
    auto it = object.find("members");
    if (it == object.end()) return none;
    if (!it->is_array()) fault(where, "\"members\" is not a list");
    return *it;
}

class SetupReader {
public:
    explicit SetupReader(CamModel& model) : model_(model) {}

    // The template types are read before the trees; the tree order below lets every group an
    // operation names already exist when it is read.
    void read(const json& data) {
        if (!data.is_object()) fault("section", "not an object");
        readTemplateTypes(data);
        // The program-order tree last: its operations name groups of the other trees.
        for (CamView view : {CamView::ViewMachineTool, CamView::ViewGeometry, CamView::ViewMachineMethod,
                             CamView::ViewProgramOrder})
            readTree(data, view);
    }

private:
    void readTemplateTypes(const json& data) {
        auto it = data.find("templateTypes");
        if (it == data.end()) return;
        if (!it->is_array()) fault("\"templateTypes\"", "not a list");
        std::vector<std::string> types;
        for (const json& type : *it) {
            // Empty and non-text entries fault; duplicate names are kept as given.
            if (!type.is_string() || type.get<std::string>().empty()) fault("\"templateTypes\"", "holds an entry that is no name");
            types.push_back(type.get<std::string>());
        }
        model_.setTemplateTypes(std::move(types));
    }

    void readTree(const json& data, CamView view) {
        auto it = data.find(treeKey(view));
        const std::string where = std::string("\"") + treeKey(view) + "\"";
        // The other trees fall back to their default roots; a setup without its program order lost
        // every operation it had.
        if (it == data.end()) {
            // Only the program-order tree is required.
            if (view == CamView::ViewProgramOrder) fault(where, "the program-order tree is missing");
            return;
        }
        if (!it->is_object()) fault(where, "not an object");
        NCGroup& root = model_.root(view);
        // A name in the file replaces the root's default, so NC_PROGRAM may come back as
        // PROGRAM_A. A "name" that is not a string faults through textField.
        if (it->contains("name")) rename(root, textField(*it, "name", where), where);
        readMembers(root, membersField(*it, where), view, where);
    }

    void readMembers(NCGroup& group, const json& members, CamView view, const std::string& where) {
        for (const json& member : members) {
            if (!member.is_object()) fault(where, "a member is not an object");
            const bool isGroup = member.contains("group");
            const bool isOperation = member.contains("operation");
            // Each member must hold exactly one of the two keys; holding both faults as well.
            if (isGroup == isOperation) fault(where, "a member is neither a \"group\" nor an \"operation\"");
            if (isGroup)
                readGroup(group, member, view, where);
            else if (view == CamView::ViewProgramOrder)
                readOperation(group, member, where);
            else
                fault(where, "operations are listed in the program-order tree only");
        }
    }

    // The model's errors are rethrown with the group's name as the place, and the group's own
    // members are then read under that place.
    void readGroup(NCGroup& parent, const json& member, CamView view, const std::string& where) {
        const std::string name = textField(member, "group", where);
        const std::string here = "group " + name;
        NCGroup* group = nullptr;
        try {
            group = &model_.addGroup(parent, name);
        } catch (const std::exception& e) {
            fault(here, e.what());
        }
        readMembers(*group, membersField(member, here), view, here);
    }

    // The type and the three group names are read before the operation is added; the groups must
    // already exist, which the tree order in read ensures.
    void readOperation(NCGroup& program, const json& member, const std::string& where) {
        const std::string name = textField(member, "operation", where);
        const std::string here = "operation " + name;
        const std::string type = textField(member, "type", here);
        // Operations hold no members; a file that gives them some would lose them at the next save.
        if (member.contains("members")) fault(here, "an operation has no members");
        NCGroup* tool = namedGroup(member, "tool", here);
        NCGroup* geometry = namedGroup(member, "geometry", here);
        NCGroup* method = namedGroup(member, "method", here);
        Operation* operation = nullptr;
        try {
            operation = &model_.addOperation(type, name, program, tool, geometry, method);
        } catch (const std::exception& e) {
            fault(here, e.what());
        }
        // The counts are read after the operation is added, so a bad count faults with the
        // operation already in the model.
        OperationData& data = model_.operationData(*operation);
        data.toolNumber = countField(member, "toolNumber", here);
        data.adjustRegister = countField(member, "adjustRegister", here);
    }

    // Null when the field is missing; the model checks the group's tree.
    NCGroup* namedGroup(const json& member, const char* key, const std::string& where) {
        if (!member.contains(key)) return nullptr;
        const std::string name = textField(member, key, where);
        // The name is matched case-insensitively; a name that belongs to an operation gives null
        // from the cast and faults as a group that does not exist.
        auto* group = dynamic_cast<NCGroup*>(model_.find(name));
        if (group == nullptr) fault(where, std::string("its ") + key + " group " + name + " does not exist");
        return group;
    }

    void rename(NCGroup& root, const std::string& name, const std::string& where) {
        try {
            // The model's naming errors are rethrown with the tree's key as the place.
            model_.rename(root, name);
        } catch (const std::exception& e) {
            fault(where, e.what());
        }
    }

    CamModel& model_;
};

// Writing ---------------------------------------------------------------------------------------

json writeMember(const CamModel& model, const CAMObject& object, CamView view) {
    json entry;
    // parentOf is non-null in all three trees, because addOperation links each operation into all
    // four. Operation entries carry no members key.
    if (auto* operation = dynamic_cast<const Operation*>(&object)) {
        const OperationData& data = model.operationData(*operation);
        entry["operation"] = object.Name().str();
        entry["type"] = data.type;
        entry["tool"] = model.parentOf(object, CamView::ViewMachineTool)->Name().str();
        entry["geometry"] = model.parentOf(object, CamView::ViewGeometry)->Name().str();
        entry["method"] = model.parentOf(object, CamView::ViewMachineMethod)->Name().str();
        entry["toolNumber"] = data.toolNumber;
        entry["adjustRegister"] = data.adjustRegister;
        return entry;
    }
    entry["group"] = object.Name().str();
    json members = json::array();
    for (CAMObject* member : model.membersOf(static_cast<const NCGroup&>(object)))
        // Operations are written once, in the program-order tree.
        if (view == CamView::ViewProgramOrder || model.isGroup(*member)) members.push_back(writeMember(model, *member, view));
    // An empty members list is left out; membersField reads a missing key as no members.
    if (!members.empty()) entry["members"] = std::move(members);
    return entry;
}

}  // namespace

void readCamSetup(CamModel& model, const json& data) { SetupReader(model).read(data); }

// Each root is written as a group entry and then reshaped: its "group" value becomes "name", the
// form readTree expects.
json writeCamSetup(const CamModel& model) {
    json data;
    data["templateTypes"] = model.templateTypes();
    for (CamView view : camViews()) {
        json tree = writeMember(model, model.root(view), view);
        json written{{"name", tree["group"]}};
        if (tree.contains("members")) written["members"] = std::move(tree["members"]);
        data[treeKey(view)] = std::move(written);
    }
    return data;
}

}  // namespace nxhost
