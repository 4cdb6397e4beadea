// What a part holds besides its units and path, as sections that each area of the stand-in adds
// (bodies, attributes, components, drawings, PMI, CAM). Each section saves itself into the part
// file and describes itself for `nxhost info`.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace NXOpen {
class BasePart;
class TaggedObject;
}

namespace nxhost {

class PartSection {
public:
    virtual ~PartSection() = default;
    virtual bool empty() const = 0;
    virtual nlohmann::json save() const = 0;
    // Throws std::runtime_error for content it cannot read.
    virtual void load(const nlohmann::json& data) = 0;
    // Called once every section of a part file was read: a section that refers to objects of
    // another section looks them up here. Throws std::runtime_error for a reference to nothing.
    virtual void linkAfterLoad() {}
    virtual void describe(std::ostream& out) const = 0;
    // Appends the section's objects that a cycle through the part's objects visits, in a fixed
    // order; the parts of an object (faces and edges of a body) are not listed.
    virtual void listObjects(std::vector<const NXOpen::TaggedObject*>& objects) const { (void)objects; }
    // Appends a line for each object of the section that is not sound (a body the kernel's own
    // analysis finds invalid, a reference to an object that no longer exists), naming the object.
    virtual void check(std::vector<std::string>& findings) const { (void)findings; }
    // Called after a body of the part was made or deleted (not while the part file is read), for
    // sections that keep something true about the part's bodies.
    virtual void bodiesChanged() {}
};

// A description made to be matched against another one object by object (the runner's change
// report): sections then also give the tag of objects that `nxhost info` names without it.
void describeForMatching(std::ostream& out);
bool isDescribedForMatching(std::ostream& out);

using SectionFactory = std::function<std::unique_ptr<PartSection>(NXOpen::BasePart&)>;

class PartContents {
public:
    explicit PartContents(NXOpen::BasePart& owner) : owner_(owner) {}

    // The section of that name, created empty on first use.
    PartSection& section(const std::string& name);
    template <typename T>
    T& section() {
        return dynamic_cast<T&>(section(T::kSectionName));
    }

    nlohmann::json save() const;
    void load(const nlohmann::json& sections);
    void describe(std::ostream& out) const;
    // Each section that holds something, by its name, described for matching (see below), and the
    // one named alsoEmpty even when it holds nothing: its settings then do not look new when it
    // gets its first object.
    std::vector<std::pair<std::string, std::string>> describeEach(const std::string& alsoEmpty) const;
    // What the sections find unsound, section by section; empty for a sound part.
    std::vector<std::string> check() const;
    // The objects of every section the part has, section by section.
    std::vector<const NXOpen::TaggedObject*> objects() const;
    // Tells every section the part has that its bodies changed, and every section that follows the
    // bodies, made empty first where the part has none yet.
    void bodiesChanged();

    // Registered once per section kind by the area that owns it. A section that follows the bodies
    // keeps something true about them even in a part whose file did not hold it.
    static void registerSection(const std::string& name, SectionFactory factory, bool followsBodies = false);

private:
    NXOpen::BasePart& owner_;
    std::map<std::string, std::unique_ptr<PartSection>> sections_;
};

}  // namespace nxhost
