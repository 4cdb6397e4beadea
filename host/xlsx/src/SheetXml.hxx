// Reading a worksheet from its part and writing it back.
#pragma once

#include <string>
#include <vector>

#include "SharedStrings.hxx"
#include "xlsx/Worksheet.hxx"

namespace xlsx {

class SheetXml {
public:
    using Relation = Worksheet::Relation;

    // Throws xlsx::Error naming the part for content it cannot read.
    static Worksheet read(const std::string& name, const std::string& state, const std::string& bytes,
                          const std::string& partName, const std::vector<std::string>& sharedStrings,
                          std::vector<Relation> relations);

    // The sheet's part. selected marks the sheet whose tab is active; drawingRelation is the id of the
    // relationship to the drawing of its pictures (empty when it has none).
    static std::string write(const Worksheet& sheet, SharedStringTable& strings, bool selected,
                             const std::string& drawingRelation);

    static const std::string& sourcePart(const Worksheet& sheet) { return sheet.sourcePart_; }
    static const std::string& state(const Worksheet& sheet) { return sheet.state_; }
    static const std::vector<Relation>& relations(const Worksheet& sheet) { return sheet.relations_; }
};

}  // namespace xlsx
