/*
 * Reads and writes the package's relationship and content-type parts and maps relationship targets
 * to and from part names. It also picks free relationship ids and prefixes. Part names carry no
 * leading '/', as Package stores them. The '/' is added or stripped only where content types meet
 * XML. Relationships and content types are ordered vectors: setters replace a matching entry in
 * place and append new ones, so the written order stays stable.
 */
#include "PackageParts.hxx"

#include <algorithm>
#include <vector>

#include "Xml.hxx"
#include "xlsx/Error.hxx"

namespace xlsx {

// Matches only a whole last path segment: "/styles" matches ".../relationships/styles" but not a
// type ending "stylesWithEffects".
bool relationType::is(const std::string& type, const char* name) {
    const std::string end = std::string("/") + name;
    return type.size() >= end.size() && type.compare(type.size() - end.size(), end.size(), end) == 0;
}

// "xl/workbook.xml" splits into "xl/" and "workbook.xml", giving "xl/_rels/workbook.xml.rels". A
// name with no slash gets the top-level "_rels/" folder.
std::string relationshipsPartOf(const std::string& part) {
    const std::size_t slash = part.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
    const std::string file = slash == std::string::npos ? part : part.substr(slash + 1);
    return folder + "_rels/" + file + ".rels";
}

namespace {

// Keeps empty pieces: "a//b" gives "a", "", "b"; a trailing slash gives a final empty piece; ""
// gives one empty piece.
std::vector<std::string> splitPath(const std::string& path) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::size_t end = slash == std::string::npos ? path.size() : slash;
        pieces.push_back(path.substr(start, end - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return pieces;
}

// Unlike relationshipsPartOf, the folder has no trailing slash, and a top-level part has the empty
// folder.
std::string folderOf(const std::string& part) {
    const std::size_t slash = part.rfind('/');
    return slash == std::string::npos ? std::string() : part.substr(0, slash);
}

}  // namespace

// A target starting with '/' is taken from the package root. Otherwise it is joined to the source
// part's folder, and then "." and empty pieces are dropped and ".." removes the previous piece. A
// ".." above the root is dropped silently. From "xl/worksheets/sheet1.xml",
// "../drawings/drawing1.xml" resolves to "xl/drawings/drawing1.xml".
std::string resolveTarget(const std::string& sourcePart, const std::string& target) {
    std::vector<std::string> resolved;
    std::string path = target;
    if (!path.empty() && path.front() == '/') {
        path.erase(0, 1);
    } else {
        const std::string folder = folderOf(sourcePart);
        if (!folder.empty()) path = folder + "/" + path;
    }
    for (const std::string& piece : splitPath(path)) {
        if (piece.empty() || piece == ".") continue;
        if (piece == "..") {
            if (!resolved.empty()) resolved.pop_back();
            continue;
        }
        resolved.push_back(piece);
    }
    std::string joined;
    for (const std::string& piece : resolved) joined += (joined.empty() ? "" : "/") + piece;
    return joined;
}

// Climbs out of the source folder with "../" past the shared folders, then descends.
std::string relativeTarget(const std::string& sourcePart, const std::string& part) {
    const std::vector<std::string> from = folderOf(sourcePart).empty() ? std::vector<std::string>{} : splitPath(folderOf(sourcePart));
    const std::vector<std::string> to = splitPath(part);
    std::size_t common = 0;
    while (common < from.size() && common + 1 < to.size() && from[common] == to[common]) ++common;
    std::string relative;
    for (std::size_t i = common; i < from.size(); ++i) relative += "../";
    for (std::size_t i = common; i < to.size(); ++i) relative += to[i] + (i + 1 < to.size() ? "/" : "");
    return relative;
}

std::string relationshipsPrefix(TiXmlElement& root) {
    // Our own prefix, never one the template chose: a template's prefix need not be a name at all
    // (xmlns:2), and writing it into a new attribute would make the part not well-formed.
    std::string prefix = "r";
    // Tries "r", "rr", "rrr" and so on: it reuses a prefix already bound to the relationships
    // namespace and stops at the first unbound one.
    while (const std::string* declared = root.Attribute("xmlns:" + prefix)) {
        if (*declared == kRelationshipsNamespace) return prefix + ":";
        prefix += "r";
    }
    // Changes the caller's root element, so the declaration is written with it.
    root.SetAttribute("xmlns:" + prefix, kRelationshipsNamespace);
    return prefix + ":";
}

// Returns the first attribute named "id" under any prefix; an unprefixed id is skipped.
std::string relationshipIdOf(const TiXmlElement& element) {
    for (const TiXmlAttribute* a = element.FirstAttribute(); a != nullptr; a = a->Next())
        if (xml::localName(a->NameTStr()) == "id" && !xml::prefixOf(a->NameTStr()).empty()) return a->ValueStr();
    return {};
}

std::vector<Relationship> readRelationships(const Package& package, const std::string& relationshipsPart) {
    std::vector<Relationship> relationships;
    // A missing relationships part means the source has no relationships; it is not an error.
    if (!package.has(relationshipsPart)) return relationships;
    const TiXmlDocument document = xml::parse(package.part(relationshipsPart), relationshipsPart);
    for (const TiXmlElement* e : xml::children(*document.RootElement(), "Relationship"))
        relationships.push_back({xml::attribute(*e, "Id"), xml::attribute(*e, "Type"), xml::attribute(*e, "Target"),
                                 xml::attribute(*e, "TargetMode")});
    return relationships;
}

std::string writeRelationships(const std::vector<Relationship>& relationships) {
    TiXmlElement root("Relationships");
    root.SetAttribute("xmlns", "http://schemas.openxmlformats.org/package/2006/relationships");
    for (const Relationship& r : relationships) {
        TiXmlElement e("Relationship");
        e.SetAttribute("Id", r.id);
        e.SetAttribute("Type", r.type);
        e.SetAttribute("Target", r.target);
        // Only external links carry a TargetMode; an empty one is left out rather than written
        // blank.
        if (!r.targetMode.empty()) e.SetAttribute("TargetMode", r.targetMode);
        root.InsertEndChild(e);
    }
    return xml::write(root);
}

// Starts at size + 1, which is free at once when the ids are rId1..rIdN. With rId1 and rId3 it
// tries rId3, taken, and returns rId4.
std::string freeRelationshipId(const std::vector<Relationship>& relationships) {
    for (int n = static_cast<int>(relationships.size()) + 1;; ++n) {
        const std::string id = "rId" + std::to_string(n);
        if (std::none_of(relationships.begin(), relationships.end(), [&](const Relationship& r) { return r.id == id; }))
            return id;
    }
}

ContentTypes ContentTypes::read(const Package& package) {
    if (!package.has(kContentTypesPart)) throw Error("not a workbook package: it has no content types");
    const TiXmlDocument document = xml::parse(package.part(kContentTypesPart), kContentTypesPart);
    ContentTypes types;
    for (const TiXmlElement* e : xml::children(*document.RootElement(), "Default"))
        types.defaults_.emplace_back(xml::attribute(*e, "Extension"), xml::attribute(*e, "ContentType"));
    for (const TiXmlElement* e : xml::children(*document.RootElement(), "Override")) {
        std::string part = xml::attribute(*e, "PartName");
        // Stored without the leading '/' so overrides match Package part names; write puts it
        // back.
        if (!part.empty() && part.front() == '/') part.erase(0, 1);
        types.overrides_.emplace_back(part, xml::attribute(*e, "ContentType"));
    }
    return types;
}

// The two defaults every package needs for relationship and plain XML parts; overrides are added
// by the caller.
ContentTypes ContentTypes::basic() {
    ContentTypes types;
    types.setDefault("rels", contentType::kRelationships);
    types.setDefault("xml", contentType::kXml);
    return types;
}

std::string ContentTypes::write() const {
    TiXmlElement root("Types");
    root.SetAttribute("xmlns", "http://schemas.openxmlformats.org/package/2006/content-types");
    for (const auto& [extension, type] : defaults_) {
        TiXmlElement e("Default");
        e.SetAttribute("Extension", extension);
        e.SetAttribute("ContentType", type);
        root.InsertEndChild(e);
    }
    for (const auto& [part, type] : overrides_) {
        TiXmlElement e("Override");
        e.SetAttribute("PartName", "/" + part);
        e.SetAttribute("ContentType", type);
        root.InsertEndChild(e);
    }
    return xml::write(root);
}

void ContentTypes::setDefault(const std::string& extension, const std::string& type) {
    for (auto& entry : defaults_)
        if (entry.first == extension) {
            entry.second = type;
            return;
        }
    defaults_.emplace_back(extension, type);
}

void ContentTypes::setOverride(const std::string& part, const std::string& type) {
    for (auto& entry : overrides_)
        if (entry.first == part) {
            entry.second = type;
            return;
        }
    overrides_.emplace_back(part, type);
}

void ContentTypes::removeOverride(const std::string& part) {
    overrides_.erase(std::remove_if(overrides_.begin(), overrides_.end(), [&](const auto& e) { return e.first == part; }),
                     overrides_.end());
}

// Empty when the part has no override.
std::string ContentTypes::overrideOf(const std::string& part) const {
    for (const auto& entry : overrides_)
        if (entry.first == part) return entry.second;
    return {};
}

}  // namespace xlsx
