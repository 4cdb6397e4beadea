/*
 * Keeps a part's component definitions as its "components" section. load turns a JSON list into
 * definitions and gives each a fresh id, save writes them back as a list, and describe prints them
 * as an indented tree that goes down into loaded components. Each definition remembers its loaded
 * part by tag. prototypeOf falls back to looking the part up by its stored path when that tag no
 * longer resolves, and caches what it finds. File names are written relative to the file being
 * written, unless the definition was read from an absolute name. The assembly and manager objects
 * are made on first request and are owned by the section.
 */
#include "assemblies/AssemblySection.hxx"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "NXOpen/BasePart.hxx"
#include "NXOpen/Session.hxx"
#include "assemblies/ComponentFileMap.hxx"
#include "core/Tags.hxx"
#include "parts/JsonIntegers.hxx"
#include "parts/StoredPaths.hxx"

namespace nxhost {

namespace {
namespace fs = std::filesystem;

// Runs during static initialisation, so that part contents can make an AssemblySection for the
// "components" section; the bool exists only to force the call.
const bool registered = [] {
    PartContents::registerSection(AssemblySection::kSectionName, [](NXOpen::BasePart& owner) {
        return std::make_unique<AssemblySection>(owner);
    });
    return true;
}();

// %g keeps at most six significant digits and drops trailing zeros, so 1.5 prints "1.5" and
// 0.1+0.2 prints "0.3".
std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// Compares exactly, element by element, with a default-constructed Matrix3x3, so a matrix that
// differs only by rounding does not match and describe prints its axes.
bool isIdentity(const NXOpen::Matrix3x3& m) {
    const NXOpen::Matrix3x3 identity;
    return m.Xx == identity.Xx && m.Xy == identity.Xy && m.Xz == identity.Xz && m.Yx == identity.Yx &&
           m.Yy == identity.Yy && m.Yz == identity.Yz && m.Zx == identity.Zx && m.Zy == identity.Zy && m.Zz == identity.Zz;
}

// Nine numbers, row by row, in the order load reads them back into the Matrix3x3.
nlohmann::json matrixJson(const NXOpen::Matrix3x3& m) {
    return nlohmann::json::array({m.Xx, m.Xy, m.Xz, m.Yx, m.Yy, m.Yz, m.Zx, m.Zy, m.Zz});
}

// Throws unless data is an array of exactly count numbers; a missing key arrives as null and fails
// the is_array test, so origin [1, 2] or no origin both give "component 1 origin is not a list of
// 3 numbers".
std::vector<double> numbers(const nlohmann::json& data, std::size_t count, const std::string& what) {
    if (!data.is_array() || data.size() != count) throw std::runtime_error(what + " is not a list of " + std::to_string(count) + " numbers");
    std::vector<double> values;
    for (const auto& value : data) {
        if (!value.is_number()) throw std::runtime_error(what + " is not a list of " + std::to_string(count) + " numbers");
        values.push_back(value.get<double>());
    }
    return values;
}

// A number or null under the key throws the same message as a missing key.
std::string text(const nlohmann::json& entry, const char* key, const std::string& where) {
    if (!entry.contains(key) || !entry[key].is_string()) throw std::runtime_error(where + " has no text \"" + key + "\"");
    return entry[key].get<std::string>();
}
}  // namespace

// "/a/b/p.prt" gives "/a/b"; a bare file name gives an empty string.
std::string folderOf(const std::string& path) { return fs::path(path).parent_path().string(); }

// Works on the text only, touching no files or links: child "/a/b/c/p.prt" in folder "/a/b" gives
// "c/p.prt" (true), "/a/x/p.prt" gives "../x/p.prt" (false), and paths that cannot be related give
// an empty path (false).
bool namedRelative(const std::string& childPath, const std::string& folder) {
    const fs::path relative = fs::path(childPath).lexically_relative(folder);
    return !relative.empty() && *relative.begin() != "..";
}

AssemblySection::AssemblySection(NXOpen::BasePart& owner) : owner_(owner) {}
AssemblySection::~AssemblySection() = default;

// Linear search; the pointer it returns into definitions_ is invalidated by a later add that grows
// the vector.
const ComponentDefinition* AssemblySection::find(int id) const {
    auto it = std::find_if(definitions_.begin(), definitions_.end(), [&](const auto& definition) { return definition.id == id; });
    return it == definitions_.end() ? nullptr : &*it;
}

// Any id the caller set is overwritten; ids count up from 1 and are not reused within this
// section.
const ComponentDefinition& AssemblySection::add(ComponentDefinition definition) {
    definition.id = nextId_++;
    definitions_.push_back(std::move(definition));
    return definitions_.back();
}

// An unknown id is ignored; writing through a const pointer requires prototype to be a mutable
// field.
void AssemblySection::setPrototype(int id, tag_t part) {
    if (const ComponentDefinition* definition = find(id)) definition->prototype = part;
}

// Tries the cached tag first; when it no longer resolves (never set, or the part was closed), it
// looks for an open part by the stored path and caches that tag, or NULL_TAG.
NXOpen::BasePart* AssemblySection::prototypeOf(const ComponentDefinition& definition) const {
    if (auto* part = findTagAs<NXOpen::BasePart>(definition.prototype)) return part;
    NXOpen::BasePart* reopened = NXOpen::Session::GetSession()->Parts()->FindObject(definition.path);
    definition.prototype = reopened ? reopened->Tag() : NULL_TAG;
    return reopened;
}

std::string AssemblySection::fileNameIn(const ComponentDefinition& definition, const std::string& writtenPath) const {
    const NXOpen::BasePart* prototype = prototypeOf(definition);
    // A part saved under a new name is named by its new file.
    const std::string current = prototype ? prototype->FullPath().str() : definition.path;
    const std::string file = mappedComponentFile(current);
    // A definition read from an absolute name keeps it; any other is stored relative to
    // writtenPath.
    return definition.namedAbsolute ? file : storedPathOf(file, writtenPath);
}

// Ids are not saved, so a later load assigns new ones from nextId_.
nlohmann::json AssemblySection::save() const {
    const std::string writtenPath = writtenPathOf(owner_);
    nlohmann::json list = nlohmann::json::array();
    for (const ComponentDefinition& definition : definitions_) {
        list.push_back({{"name", definition.name},
                        {"file", fileNameIn(definition, writtenPath)},
                        {"referenceSet", definition.referenceSet},
                        {"layer", definition.layer},
                        {"origin", {definition.origin.X, definition.origin.Y, definition.origin.Z}},
                        {"orientation", matrixJson(definition.orientation)}});
    }
    return list;
}

// Appends to the definitions already held; an entry that throws leaves the earlier entries of the
// list added.
void AssemblySection::load(const nlohmann::json& data) {
    if (!data.is_array()) throw std::runtime_error("\"components\" is not a list");
    for (const nlohmann::json& entry : data) {
        const std::string where = "component " + std::to_string(definitions_.size() + 1);
        if (!entry.is_object()) throw std::runtime_error(where + " is not an object");
        ComponentDefinition definition;
        definition.name = text(entry, "name", where);
        const std::string file = text(entry, "file", where);
        if (file.empty()) throw std::runtime_error(where + " names no part file");
        // Remembering whether the name was absolute lets save write it back the same way.
        definition.namedAbsolute = fs::path(file).is_absolute();
        // A relative file name is resolved against the owner's current path.
        definition.path = pathFromStored(file, owner_.FullPath().str());
        definition.referenceSet = text(entry, "referenceSet", where);
        if (!entry.contains("layer")) throw std::runtime_error(where + " has no layer");
        // The layer must be a whole number from kOriginalLayer to kLastLayer; describe prints -1
        // as "original".
        const std::optional<long long> layer = integerIn(entry["layer"], NXOpen::Assemblies::ComponentAssembly::kOriginalLayer,
                                                         NXOpen::Assemblies::ComponentAssembly::kLastLayer);
        if (!layer) throw std::runtime_error(where + "'s layer is not a whole number from -1 to 256");
        definition.layer = static_cast<int>(*layer);
        // value() with a null default makes a missing key fail inside numbers with the usual
        // message.
        const std::vector<double> origin = numbers(entry.value("origin", nlohmann::json()), 3, where + " origin");
        definition.origin = {origin[0], origin[1], origin[2]};
        const std::vector<double> m = numbers(entry.value("orientation", nlohmann::json()), 9, where + " orientation");
        definition.orientation = {m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8]};
        add(std::move(definition));
    }
}

void AssemblySection::describe(std::ostream& out) const {
    out << "  components:\n";
    // Starting the path with the owner stops an assembly that contains itself from being described
    // again inside itself.
    std::vector<const NXOpen::BasePart*> path{&owner_};
    describeLevel(out, "    ", path);
}

void AssemblySection::describeLevel(std::ostream& out, const std::string& indent,
                                    std::vector<const NXOpen::BasePart*>& path) const {
    for (const ComponentDefinition& definition : definitions_) {
        NXOpen::BasePart* prototype = prototypeOf(definition);
        // Names are shown relative to the owner's current path.
        out << indent << definition.name << ": " << fileNameIn(definition, owner_.FullPath().str())
            << (prototype ? "" : " (not loaded)") << ", reference set \"" << definition.referenceSet << "\", layer "
            << (definition.layer == -1 ? std::string("original") : std::to_string(definition.layer)) << ", at ("
            << number(definition.origin.X) << ", " << number(definition.origin.Y) << ", " << number(definition.origin.Z) << ")";
        const NXOpen::Matrix3x3& m = definition.orientation;
        if (!isIdentity(m))
            out << ", axes X (" << number(m.Xx) << ", " << number(m.Xy) << ", " << number(m.Xz) << ") Y (" << number(m.Yx)
                << ", " << number(m.Yy) << ", " << number(m.Yz) << ") Z (" << number(m.Zx) << ", " << number(m.Zy) << ", "
                << number(m.Zz) << ")";
        out << "\n";
        // Recurses only into a loaded part that is not already an ancestor; the push and pop keep
        // path to the current chain, so a part used in two branches is described in both.
        if (prototype && std::find(path.begin(), path.end(), prototype) == path.end()) {
            path.push_back(prototype);
            prototype->Contents().section<AssemblySection>().describeLevel(out, indent + "  ", path);
            path.pop_back();
        }
    }
}

// Made on first use and kept for the section's lifetime.
NXOpen::Assemblies::AssemblyManager& AssemblySection::manager() {
    if (!manager_) manager_ = std::make_unique<NXOpen::Assemblies::AssemblyManager>(owner_);
    return *manager_;
}

NXOpen::Assemblies::ComponentAssembly& AssemblySection::assembly() {
    if (!assembly_) assembly_ = std::make_unique<NXOpen::Assemblies::ComponentAssembly>(owner_);
    return *assembly_;
}

}  // namespace nxhost
