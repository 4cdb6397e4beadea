/*
 * Keeps a part's named groups and converts their members between session tags and the text
 * references the part file uses. load only records each group's name and reference strings.
 * linkAfterLoad, once the model and drawings exist, resolves those strings against the gatherable
 * references and builds the GroupObjects. save and describe go the other way: each living member
 * tag is turned back into its reference, and a member without one is omitted. The section
 * registers its factory with PartContents under its name while the program's statics are
 * initialised.
 */
#include "groups/GroupsSection.hxx"

#include <algorithm>
#include <stdexcept>

#include "core/Tags.hxx"
#include "drawings/DrawingsSection.hxx"
#include "geometry/model/ModelSection.hxx"

namespace nxhost {

namespace {
// Runs during static initialisation, so no call is needed to make the section known to
// PartContents.
const bool registered = [] {
    PartContents::registerSection(GroupsSection::kSectionName,
                                  [](NXOpen::BasePart& owner) { return std::make_unique<GroupsSection>(owner); });
    return true;
}();

// What a group can gather, as the part file names it: the model's bodies, curves and points, and
// the marks of the part's drawing sheets ("mark:N").
ObjectReferences gatherable(const ModelSection& model, const DrawingsSection& drawings) {
    // Starts from the model's own references and adds the drawing marks under the prefix mark.
    ObjectReferences references = model.references();
    references.add("mark", drawings.allMarks());
    return references;
}

tag_t resolveReference(const ObjectReferences& references, const std::string& reference) {
    const ObjectReferences::Found found = references.objectAt(reference);
    // The two failures are told apart, so the error says whether the text was malformed or named
    // an object the part lacks.
    if (found.fault == ObjectReferences::Fault::NotAReference)
        throw std::runtime_error("group member \"" + reference + "\" is no reference");
    if (found.fault == ObjectReferences::Fault::NoSuchObject)
        throw std::runtime_error("group member \"" + reference + "\" is not in the part");
    return found.object;
}
}  // namespace

GroupObject::GroupObject(std::string name, std::vector<tag_t> members) : members_(std::move(members)) {
    SetName(NXOpen::NXString(name));
}

// Tags whose objects no longer exist are filtered out on each call rather than removed from
// members_. A deletion therefore shows without the group being told.
std::vector<tag_t> GroupObject::members() const {
    std::vector<tag_t> alive;
    for (tag_t tag : members_)
        if (findTag(tag) != nullptr) alive.push_back(tag);
    return alive;
}

GroupObject& GroupsSection::addGroup(const std::string& name, std::vector<tag_t> members) {
    groups_.push_back(std::make_unique<GroupObject>(name, std::move(members)));
    return *groups_.back();
}

void GroupsSection::linkAfterLoad() {
    // Taking the list out and then clearing it leaves pending_ empty even though a moved-from
    // vector's contents are unspecified, so a second call links nothing.
    const std::vector<Pending> pending = std::move(pending_);
    pending_.clear();
    if (pending.empty()) return;
    const ObjectReferences references = gatherable(modelOf(part_), drawingsOf(part_));
    for (const Pending& group : pending) {
        std::vector<tag_t> members;
        // Any unresolvable member throws, which stops linking at this group; the groups before it
        // have already been added.
        for (const std::string& reference : group.references) members.push_back(resolveReference(references, reference));
        groups_.push_back(std::make_unique<GroupObject>(group.name, std::move(members)));
    }
}

bool GroupsSection::empty() const { return groups_.empty(); }

nlohmann::json GroupsSection::save() const {
    const ObjectReferences references = gatherable(modelOf(part_), drawingsOf(part_));
    nlohmann::json data = nlohmann::json::array();
    for (const auto& group : groups()) {
        nlohmann::json members = nlohmann::json::array();
        for (tag_t tag : group->members())
            if (std::string reference = references.referenceOf(tag); !reference.empty()) members.push_back(reference);
        data.push_back({{"name", group->Name().str()}, {"members", members}});
    }
    return data;
}

void GroupsSection::load(const nlohmann::json& data) {
    if (!data.is_array()) throw std::runtime_error("groups: not a list");
    for (const nlohmann::json& entry : data) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() || !entry.contains("members") ||
            !entry["members"].is_array())
            throw std::runtime_error("groups: a group needs a name and a list of members");
        // Only the name and the reference text are kept here; tags are found in linkAfterLoad,
        // after the model and drawings are read.
        Pending group{entry["name"].get<std::string>(), {}};
        for (const nlohmann::json& member : entry["members"]) {
            if (!member.is_string()) throw std::runtime_error("groups: a member of " + group.name + " is not a reference");
            group.references.push_back(member.get<std::string>());
        }
        pending_.push_back(std::move(group));
    }
}

// Members are named as the part file and `info` name them (body:0, curve:3, mark:1).
void GroupsSection::describe(std::ostream& out) const {
    const ObjectReferences references = gatherable(modelOf(part_), drawingsOf(part_));
    for (const auto& group : groups()) {
        // Each group prints one line, for example  group (tag 7) "G": body:0, mark:1 — the first
        // member gets a space and later ones a comma.
        out << "  group (tag " << group->Tag() << ") \"" << group->Name().str() << "\":";
        std::string members;
        for (tag_t tag : group->members())
            if (std::string reference = references.referenceOf(tag); !reference.empty())
                members += (members.empty() ? " " : ", ") + reference;
        out << (members.empty() ? " no members" : members) << "\n";
    }
}

void GroupsSection::listObjects(std::vector<const NXOpen::TaggedObject*>& objects) const {
    for (const auto& group : groups()) objects.push_back(group.get());
}

bool GroupsSection::canGather(const std::vector<tag_t>& tags) const {
    // The part's objects are listed once, however many members there are.
    const ObjectReferences references = gatherable(modelOf(part_), drawingsOf(part_));
    for (tag_t tag : tags)
        if (references.referenceOf(tag).empty()) return false;
    return true;
}

GroupsSection& groupsOf(NXOpen::BasePart& part) { return part.Contents().section<GroupsSection>(); }

}  // namespace nxhost
