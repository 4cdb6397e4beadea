// The package's bookkeeping parts: relationships between parts and the content type of each part.
#pragma once

#include <tinyxml.h>

#include <string>
#include <utility>
#include <vector>

#include "xlsx/Package.hxx"

namespace xlsx {

namespace relationType {
constexpr const char* kOfficeDocument = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
constexpr const char* kWorksheet = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet";
constexpr const char* kStyles = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
constexpr const char* kSharedStrings = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings";
constexpr const char* kDrawing = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/drawing";
constexpr const char* kImage = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";
// Type names end the same way in the transitional and the strict vocabulary; compare the ends.
bool is(const std::string& type, const char* name);  // name: "worksheet", "styles" ...
}  // namespace relationType

namespace contentType {
constexpr const char* kWorkbook = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml";
constexpr const char* kWorksheet = "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml";
constexpr const char* kStyles = "application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml";
constexpr const char* kSharedStrings = "application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml";
constexpr const char* kDrawing = "application/vnd.openxmlformats-officedocument.drawing+xml";
constexpr const char* kRelationships = "application/vnd.openxmlformats-package.relationships+xml";
constexpr const char* kXml = "application/xml";
}  // namespace contentType

constexpr const char* kRelationshipsNamespace = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

struct Relationship {
    std::string id;
    std::string type;
    std::string target;      // as written: relative to the source part's folder, or absolute with '/'
    std::string targetMode;  // "External" for links outside the package
};

// "xl/_rels/workbook.xml.rels" for "xl/workbook.xml", "_rels/.rels" for the package ("").
std::string relationshipsPartOf(const std::string& part);
// The part a relationship of sourcePart points to ("xl/worksheets/sheet1.xml").
std::string resolveTarget(const std::string& sourcePart, const std::string& target);
// The target to write for a part, relative to the source part's folder.
std::string relativeTarget(const std::string& sourcePart, const std::string& part);

// The prefix ("r:") that the root element binds to the relationships namespace; declares one when the
// root has none.
std::string relationshipsPrefix(TiXmlElement& root);
// The value of an element's relationship id attribute (r:id, whatever its prefix); empty when none.
std::string relationshipIdOf(const TiXmlElement& element);

// Empty when the package has no such part.
std::vector<Relationship> readRelationships(const Package& package, const std::string& relationshipsPart);
std::string writeRelationships(const std::vector<Relationship>& relationships);
// An id not used by any of the relationships ("rId7").
std::string freeRelationshipId(const std::vector<Relationship>& relationships);

class ContentTypes {
public:
    // Throws xlsx::Error when the package has no content types part.
    static ContentTypes read(const Package& package);
    static ContentTypes basic();
    std::string write() const;

    void setDefault(const std::string& extension, const std::string& type);
    // Parts are named without the leading '/'.
    void setOverride(const std::string& part, const std::string& type);
    void removeOverride(const std::string& part);
    std::string overrideOf(const std::string& part) const;

private:
    std::vector<std::pair<std::string, std::string>> defaults_;
    std::vector<std::pair<std::string, std::string>> overrides_;
};

constexpr const char* kContentTypesPart = "[Content_Types].xml";

}  // namespace xlsx
