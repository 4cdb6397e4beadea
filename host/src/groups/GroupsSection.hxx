// The named groups of a part: a name and the model objects (bodies, curves, points) or drawing-sheet
// marks gathered in it,
// saved with the part. A member that is deleted leaves its groups.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "NXOpen/NXObject.hxx"
#include "parts/PartContents.hxx"
#include "uf/uf_defs.h"

namespace nxhost {

class GroupObject final : public NXOpen::NXObject {
public:
    GroupObject(std::string name, std::vector<tag_t> members);
    // The members that are alive, in the order they were gathered.
    std::vector<tag_t> members() const;

private:
    std::vector<tag_t> members_;
};

class GroupsSection final : public PartSection {
public:
    static constexpr const char* kSectionName = "groups";

    explicit GroupsSection(NXOpen::BasePart& part) : part_(part) {}

    GroupObject& addGroup(const std::string& name, std::vector<tag_t> members);
    // Whether every object is one of the part's that a group can gather.
    bool canGather(const std::vector<tag_t>& tags) const;
    const std::vector<std::unique_ptr<GroupObject>>& groups() const { return groups_; }

    bool empty() const override;
    nlohmann::json save() const override;
    // Members are references into the part's model ("body:0"), looked up once the model is read.
    void load(const nlohmann::json& data) override;
    void linkAfterLoad() override;
    void describe(std::ostream& out) const override;
    void listObjects(std::vector<const NXOpen::TaggedObject*>& objects) const override;

private:
    struct Pending {
        std::string name;
        std::vector<std::string> references;
    };
    NXOpen::BasePart& part_;
    std::vector<std::unique_ptr<GroupObject>> groups_;
    std::vector<Pending> pending_;
};

GroupsSection& groupsOf(NXOpen::BasePart& part);

}  // namespace nxhost
