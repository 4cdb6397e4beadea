#include "SheetXml.hxx"

#include <set>

#include "Numbers.hxx"
#include "PackageParts.hxx"
#include "Xml.hxx"
#include "xlsx/Error.hxx"

namespace xlsx {

namespace {

// Children of a worksheet in the order the schema gives them.
const std::vector<std::string>& sheetOrder() {
    static const std::vector<std::string> order = {
        "sheetPr", "dimension", "sheetViews", "sheetFormatPr", "cols", "sheetData", "sheetCalcPr", "sheetProtection",
        "protectedRanges", "scenarios", "autoFilter", "sortState", "dataConsolidate", "customSheetViews", "mergeCells",
        "phoneticPr", "conditionalFormatting", "dataValidations", "hyperlinks", "printOptions", "pageMargins",
        "pageSetup", "headerFooter", "rowBreaks", "colBreaks", "customProperties", "cellWatches", "ignoredErrors",
        "smartTags", "drawing", "legacyDrawing", "legacyDrawingHF", "drawingHF", "picture", "oleObjects", "controls",
        "webPublishItems", "tableParts", "extLst"};
    return order;
}

Attributes attributesOf(const TiXmlElement& element, const std::set<std::string>& except) {
    Attributes attributes;
    for (const TiXmlAttribute* a = element.FirstAttribute(); a != nullptr; a = a->Next())
        if (except.count(a->NameTStr()) == 0) attributes.emplace_back(a->NameTStr(), a->ValueStr());
    return attributes;
}

void setAttributes(TiXmlElement& element, const Attributes& attributes) {
    for (const auto& [name, value] : attributes) element.SetAttribute(name, value);
}

std::string inlineText(const TiXmlElement& inlineString) {
    std::string text;
    for (const TiXmlElement* e = inlineString.FirstChildElement(); e != nullptr; e = e->NextSiblingElement()) {
        const std::string name = xml::localName(e->ValueStr());
        if (name == "t") text += xml::text(*e);
        else if (name == "r")
            if (const TiXmlElement* t = xml::child(*e, "t")) text += xml::text(*t);
    }
    return unescapeCellText(text);
}

CellValue readValue(const TiXmlElement& c, const std::vector<std::string>& sharedStrings, const std::string& where) {
    const std::string type = xml::attribute(c, "t", "n");
    const TiXmlElement* v = xml::child(c, "v");
    const std::string raw = v ? xml::text(*v) : std::string();
    if (type == "inlineStr") {
        const TiXmlElement* is = xml::child(c, "is");
        return is ? CellValue::ofText(inlineText(*is)) : CellValue{};
    }
    if (v == nullptr) return CellValue{};
    if (type == "s") {
        const std::optional<double> index = parseNumber(raw);
        if (!index || *index < 0 || *index >= static_cast<double>(sharedStrings.size()))
            throw Error(where + " refers to a shared text that does not exist");
        return CellValue::ofText(sharedStrings[static_cast<std::size_t>(*index)]);
    }
    if (type == "str" || type == "d") return CellValue::ofText(unescapeCellText(raw));
    if (type == "b") return CellValue::ofBoolean(raw == "1" || raw == "true");
    if (type == "e") return CellValue::ofError(raw);
    const std::optional<double> number = parseNumber(raw);
    if (!number) throw Error(where + " holds \"" + raw + "\", which is not a number");
    return CellValue::ofNumber(*number);
}

}  // namespace

Worksheet SheetXml::read(const std::string& name, const std::string& state, const std::string& bytes,
                         const std::string& partName, const std::vector<std::string>& sharedStrings,
                         std::vector<Relation> relations) {
    Worksheet sheet(name);
    sheet.state_ = state;
    sheet.sourcePart_ = partName;
    sheet.relations_ = std::move(relations);
    sheet.rest_ = xml::parse(bytes, partName);
    TiXmlElement* root = sheet.rest_.RootElement();
    if (xml::localName(root->ValueStr()) != "worksheet")
        throw Error("the sheet \"" + name + "\" (" + partName + ") is not a worksheet");

    if (const TiXmlElement* data = xml::child(*root, "sheetData")) {
        int previousRow = 0;
        for (const TiXmlElement* row : xml::children(*data, "row")) {
            const int r = xml::intAttribute(*row, "r", previousRow + 1);
            if (r < 1 || r > kMaxRows) throw Error(partName + " has a row outside the sheet");
            previousRow = r;
            Attributes attributes = attributesOf(*row, {"r", "spans"});
            if (!attributes.empty()) sheet.rows_[r].attributes = std::move(attributes);
            int previousColumn = 0;
            for (const TiXmlElement* c : xml::children(*row, "c")) {
                CellAddress address{r, previousColumn + 1};
                if (const char* ref = c->Attribute("r")) {
                    const std::optional<CellAddress> parsed = parseCellAddress(ref);
                    if (!parsed) throw Error(partName + " has a cell with the bad address \"" + std::string(ref) + "\"");
                    address = *parsed;
                }
                if (!isOnSheet(address)) throw Error(partName + " has a cell outside the sheet");
                previousColumn = address.column;
                Cell cell;
                cell.style = xml::intAttribute(*c, "s", 0);
                cell.value = readValue(*c, sharedStrings, partName + " cell " + formatCellAddress(address));
                if (const TiXmlElement* f = xml::child(*c, "f")) cell.formulaXml = xml::writeElement(*f);
                sheet.cells_[address] = std::move(cell);
            }
        }
    }
    if (const TiXmlElement* cols = xml::child(*root, "cols"))
        for (const TiXmlElement* col : xml::children(*cols, "col")) {
            ColumnFormat column;
            column.first = xml::intAttribute(*col, "min", 0);
            column.last = xml::intAttribute(*col, "max", 0);
            if (column.first < 1 || column.last < column.first || column.last > kMaxColumns)
                throw Error(partName + " has a column format outside the sheet");
            column.attributes = attributesOf(*col, {"min", "max"});
            sheet.columns_.push_back(std::move(column));
        }
    if (const TiXmlElement* merges = xml::child(*root, "mergeCells"))
        for (const TiXmlElement* m : xml::children(*merges, "mergeCell")) {
            const std::optional<CellRange> range = parseCellRange(xml::attribute(*m, "ref"));
            if (!range) throw Error(partName + " has a merged range that is not a range");
            sheet.merges_.push_back(*range);
        }
    if (const TiXmlElement* validations = xml::child(*root, "dataValidations"))
        for (const TiXmlElement* v : xml::children(*validations, "dataValidation")) {
            DataValidation validation;
            const std::string areas = xml::attribute(*v, "sqref");
            std::size_t start = 0;
            while (start < areas.size()) {
                std::size_t end = areas.find(' ', start);
                if (end == std::string::npos) end = areas.size();
                if (end > start) {
                    const std::optional<CellRange> area = parseCellRange(areas.substr(start, end - start));
                    if (!area) throw Error(partName + " has a data validation on a bad range");
                    validation.areas.push_back(*area);
                }
                start = end + 1;
            }
            validation.attributes = attributesOf(*v, {"sqref"});
            if (const TiXmlElement* f = xml::child(*v, "formula1")) validation.formula1 = xml::text(*f);
            if (const TiXmlElement* f = xml::child(*v, "formula2")) validation.formula2 = xml::text(*f);
            if (!validation.areas.empty()) sheet.validations_.push_back(std::move(validation));
        }
    if (const TiXmlElement* protection = xml::child(*root, "sheetProtection"))
        sheet.protection_ = attributesOf(*protection, {});

    for (const char* modelled : {"dimension", "sheetData", "cols", "mergeCells", "dataValidations", "sheetProtection"})
        xml::removeChildren(*root, modelled);
    return sheet;
}

std::string SheetXml::write(const Worksheet& sheet, SharedStringTable& strings, bool selected,
                            const std::string& drawingRelation) {
    TiXmlDocument document = sheet.rest_;
    TiXmlElement* root = document.RootElement();
    const std::string p = xml::prefixOf(root->ValueStr());

    TiXmlElement dimension(p + "dimension");
    const std::optional<CellRange> used = sheet.usedRange();
    dimension.SetAttribute("ref", used ? formatCellRange(*used) : std::string("A1"));
    xml::insertInOrder(*root, dimension, sheetOrder());

    if (!sheet.columns_.empty()) {
        TiXmlElement cols(p + "cols");
        for (const ColumnFormat& column : sheet.columns_) {
            TiXmlElement col(p + "col");
            col.SetAttribute("min", column.first);
            col.SetAttribute("max", column.last);
            setAttributes(col, column.attributes);
            cols.InsertEndChild(col);
        }
        xml::insertInOrder(*root, cols, sheetOrder());
    }

    // The cells are built where they end up: a sheet of many thousand cells would otherwise be
    // copied whole once for each level of elements above them.
    TiXmlElement* data = xml::insertInOrder(*root, TiXmlElement(p + "sheetData"), sheetOrder());
    std::set<int> rowNumbers;
    for (const auto& entry : sheet.rows_) rowNumbers.insert(entry.first);
    for (const auto& entry : sheet.cells_) rowNumbers.insert(entry.first.row);
    auto cell = sheet.cells_.begin();
    for (int r : rowNumbers) {
        auto* row = new TiXmlElement(p + "row");
        data->LinkEndChild(row);
        row->SetAttribute("r", r);
        if (const auto format = sheet.rows_.find(r); format != sheet.rows_.end()) setAttributes(*row, format->second.attributes);
        for (; cell != sheet.cells_.end() && cell->first.row == r; ++cell) {
            auto* made = new TiXmlElement(p + "c");
            row->LinkEndChild(made);
            TiXmlElement& c = *made;
            c.SetAttribute("r", formatCellAddress(cell->first));
            if (cell->second.style != 0) c.SetAttribute("s", cell->second.style);
            const CellValue& value = cell->second.value;
            std::string raw;
            switch (value.kind) {
                case CellValue::Kind::Empty: break;
                case CellValue::Kind::Text:
                    if (cell->second.formulaXml.empty()) {
                        c.SetAttribute("t", "s");
                        raw = std::to_string(strings.indexOf(value.text));
                    } else {
                        c.SetAttribute("t", "str");
                        raw = escapeCellText(value.text);
                    }
                    break;
                case CellValue::Kind::Number: raw = formatNumber(value.number); break;
                case CellValue::Kind::Boolean:
                    c.SetAttribute("t", "b");
                    raw = value.boolean ? "1" : "0";
                    break;
                case CellValue::Kind::Error:
                    c.SetAttribute("t", "e");
                    raw = value.text;
                    break;
            }
            if (!cell->second.formulaXml.empty()) {
                const TiXmlDocument formula = xml::parse(cell->second.formulaXml, "formula");
                c.InsertEndChild(*formula.RootElement());
            }
            if (value.kind != CellValue::Kind::Empty) {
                auto* v = new TiXmlElement(p + "v");
                c.LinkEndChild(v);
                v->LinkEndChild(new TiXmlText(raw));
            }
        }
    }

    if (sheet.protection_) {
        TiXmlElement protection(p + "sheetProtection");
        setAttributes(protection, *sheet.protection_);
        xml::insertInOrder(*root, protection, sheetOrder());
    }
    if (!sheet.merges_.empty()) {
        TiXmlElement merges(p + "mergeCells");
        merges.SetAttribute("count", static_cast<int>(sheet.merges_.size()));
        for (const CellRange& range : sheet.merges_) {
            TiXmlElement m(p + "mergeCell");
            m.SetAttribute("ref", formatCellRange(range));
            merges.InsertEndChild(m);
        }
        xml::insertInOrder(*root, merges, sheetOrder());
    }
    if (!sheet.validations_.empty()) {
        TiXmlElement validations(p + "dataValidations");
        validations.SetAttribute("count", static_cast<int>(sheet.validations_.size()));
        for (const DataValidation& validation : sheet.validations_) {
            TiXmlElement v(p + "dataValidation");
            setAttributes(v, validation.attributes);
            std::string areas;
            for (const CellRange& area : validation.areas) areas += (areas.empty() ? "" : " ") + formatCellRange(area);
            v.SetAttribute("sqref", areas);
            if (!validation.formula1.empty()) {
                TiXmlElement f(p + "formula1");
                f.InsertEndChild(TiXmlText(validation.formula1));
                v.InsertEndChild(f);
            }
            if (!validation.formula2.empty()) {
                TiXmlElement f(p + "formula2");
                f.InsertEndChild(TiXmlText(validation.formula2));
                v.InsertEndChild(f);
            }
            validations.InsertEndChild(v);
        }
        xml::insertInOrder(*root, validations, sheetOrder());
    }
    if (!drawingRelation.empty()) {
        TiXmlElement drawing(p + "drawing");
        drawing.SetAttribute(relationshipsPrefix(*root) + "id", drawingRelation);
        xml::insertInOrder(*root, drawing, sheetOrder());
    }
    if (TiXmlElement* views = xml::child(*root, "sheetViews"))
        for (TiXmlElement* view : xml::children(*views, "sheetView")) {
            if (selected) view->SetAttribute("tabSelected", 1);
            else view->RemoveAttribute("tabSelected");
        }
    return xml::write(*root);
}

}  // namespace xlsx
