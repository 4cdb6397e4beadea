/*
 * Keeps a process-wide registry of section factories by name, plus the set of names that follow
 * bodies. Each PartContents makes its sections from that registry on first request, passing them
 * its owner part, and keeps them in a map ordered by name. Saving, describing, checking and
 * listing objects each walk the present sections in that order, and saving and describing skip
 * empty ones. Loading checks the whole document first, fills each named section, and links the
 * sections only after all of them are read.
 */
#include "parts/PartContents.hxx"

#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

#include "core/JsonDepth.hxx"

namespace nxhost {

namespace {
// Built on first call, so a registration made during another file's static initialization finds
// the map ready.
std::map<std::string, SectionFactory>& factories() {
    static std::map<std::string, SectionFactory> registered;
    return registered;
}

std::set<std::string>& bodyFollowers() {
    static std::set<std::string> registered;
    return registered;
}

// One slot index for every stream. An unmarked stream reads 0 in that slot, so it counts as not
// described for matching.
int matchingFlag() {
    static const int index = std::ios_base::xalloc();
    return index;
}
}  // namespace

void describeForMatching(std::ostream& out) { out.iword(matchingFlag()) = 1; }

bool isDescribedForMatching(std::ostream& out) { return out.iword(matchingFlag()) != 0; }

// Registering a name again replaces its factory. A later false never removes the name from the
// body followers.
void PartContents::registerSection(const std::string& name, SectionFactory factory, bool followsBodies) {
    factories()[name] = std::move(factory);
    if (followsBodies) bodyFollowers().insert(name);
}

// Looked up first, so each part makes a section at most once. An unknown name here is a
// logic_error, a fault of the calling code.
PartSection& PartContents::section(const std::string& name) {
    auto it = sections_.find(name);
    if (it != sections_.end()) return *it->second;
    auto factory = factories().find(name);
    if (factory == factories().end()) throw std::logic_error("no part section named " + name);
    return *sections_.emplace(name, factory->second(owner_)).first->second;
}

// A section left empty is absent from the saved object.
nlohmann::json PartContents::save() const {
    nlohmann::json sections = nlohmann::json::object();
    for (const auto& [name, content] : sections_)
        if (!content->empty()) sections[name] = content->save();
    return sections;
}

void PartContents::load(const nlohmann::json& sections) {
    if (!sections.is_object()) throw std::runtime_error("\"sections\" is not an object");
    // Far deeper than any part nests; deeper data would overflow the stack when copied or saved.
    constexpr std::size_t kMaxDepth = 256;
    // Checked before any section loads, so a file that is too deep changes nothing.
    if (nestsDeeperThan(sections, kMaxDepth))
        throw std::runtime_error("the sections nest deeper than " + std::to_string(kMaxDepth) + " levels");
    for (const auto& [name, data] : sections.items()) {
        // Checked ahead of section(), so an unknown name read from a file raises the runtime_error
        // that load documents, not section()'s logic_error.
        if (factories().count(name) == 0) throw std::runtime_error("unknown section \"" + name + "\"");
        section(name).load(data);
    }
    // Linking only starts once every section is read, so a reference resolves whatever the name
    // order of its section.
    for (const auto& [name, content] : sections_) content->linkAfterLoad();
}

void PartContents::describe(std::ostream& out) const {
    for (const auto& [name, content] : sections_)
        if (!content->empty()) content->describe(out);
}

std::vector<std::pair<std::string, std::string>> PartContents::describeEach(const std::string& alsoEmpty) const {
    std::vector<std::pair<std::string, std::string>> described;
    for (const auto& [name, content] : sections_) {
        // Each section is described into a stream of its own, marked for matching, and paired with
        // its name.
        if (content->empty() && name != alsoEmpty) continue;
        std::ostringstream out;
        describeForMatching(out);
        content->describe(out);
        described.emplace_back(name, out.str());
    }
    return described;
}

std::vector<std::string> PartContents::check() const {
    std::vector<std::string> findings;
    for (const auto& [name, content] : sections_) content->check(findings);
    return findings;
}

std::vector<const NXOpen::TaggedObject*> PartContents::objects() const {
    std::vector<const NXOpen::TaggedObject*> objects;
    for (const auto& [name, content] : sections_) content->listObjects(objects);
    return objects;
}

void PartContents::bodiesChanged() {
    // section() makes an empty follower where the part has none yet.
    for (const std::string& name : bodyFollowers()) section(name);
    // A section may make another one on first use while it answers: call the ones there now.
    std::vector<PartSection*> present;
    // The pointers stay valid while sections are added, because map nodes do not move and this
    // code never erases one.
    for (const auto& [name, content] : sections_) present.push_back(content.get());
    for (PartSection* content : present) content->bodiesChanged();
}

}  // namespace nxhost
