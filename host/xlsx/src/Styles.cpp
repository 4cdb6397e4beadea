#include "xlsx/Styles.hxx"

#include <cstdio>
#include <vector>

#include "Numbers.hxx"
#include "Xml.hxx"
#include "xlsx/Error.hxx"

namespace xlsx {

namespace {

constexpr const char* kBlankStyles =
    "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
    "<fonts count=\"1\"><font><sz val=\"11\"/><name val=\"Calibri\"/><family val=\"2\"/></font></fonts>"
    "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
    "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
    "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
    "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
    "<cellXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/></cellXfs>"
    "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>"
    "</styleSheet>";

// Lists of the styles part in the order the schema gives them.
const std::vector<std::string>& partOrder() {
    static const std::vector<std::string> order = {"numFmts", "fonts", "fills", "borders", "cellStyleXfs",
                                                   "cellXfs", "cellStyles", "dxfs", "tableStyles", "colors", "extLst"};
    return order;
}

// Lists whose count attribute says how many children they have.
const std::vector<std::string>& countedLists() {
    static const std::vector<std::string> lists = {"numFmts", "fonts", "fills", "borders", "cellStyleXfs",
                                                   "cellXfs", "cellStyles", "dxfs"};
    return lists;
}

std::string argb(std::uint32_t colour) {
    char text[9];
    std::snprintf(text, sizeof text, "FF%06X", static_cast<unsigned>(colour & 0xFFFFFFu));
    return text;
}

}  // namespace

Styles::Styles(TiXmlDocument document) : document_(std::move(document)) {
    prefix_ = xml::prefixOf(document_.RootElement()->ValueStr());
}

Styles Styles::blank() { return Styles(xml::parse(kBlankStyles, "styles")); }

Styles Styles::parse(const std::string& bytes, const std::string& partName) {
    TiXmlDocument document = xml::parse(bytes, partName);
    if (xml::localName(document.RootElement()->ValueStr()) != "styleSheet")
        throw Error("the part " + partName + " is not a styles part");
    return Styles(std::move(document));
}

std::string Styles::toXml() const {
    TiXmlDocument copy = document_;
    TiXmlElement* root = copy.RootElement();
    for (const std::string& name : countedLists())
        if (TiXmlElement* element = xml::child(*root, name)) {
            int count = 0;
            for (TiXmlElement* e = element->FirstChildElement(); e != nullptr; e = e->NextSiblingElement()) ++count;
            element->SetAttribute("count", count);
        }
    return xml::write(*root);
}

TiXmlElement& Styles::list(const std::string& name) {
    TiXmlElement* root = document_.RootElement();
    if (TiXmlElement* element = xml::child(*root, name)) return *element;
    return *xml::insertInOrder(*root, TiXmlElement(prefix_ + name), partOrder());
}

const TiXmlElement* Styles::listItem(const std::string& name, int index) const {
    const TiXmlElement* element = xml::child(*document_.RootElement(), name);
    if (element == nullptr || index < 0) return nullptr;
    int i = 0;
    for (const TiXmlElement* e = element->FirstChildElement(); e != nullptr; e = e->NextSiblingElement(), ++i)
        if (i == index) return e;
    return nullptr;
}

int Styles::append(const std::string& listName, const TiXmlElement& item) {
    TiXmlElement& element = list(listName);
    int index = 0;
    for (TiXmlElement* e = element.FirstChildElement(); e != nullptr; e = e->NextSiblingElement()) ++index;
    element.InsertEndChild(item);
    return index;
}

int Styles::addFont(const Font& font) {
    TiXmlElement element(prefix_ + "font");
    if (font.bold) element.InsertEndChild(TiXmlElement(prefix_ + "b"));
    TiXmlElement size(prefix_ + "sz");
    size.SetAttribute("val", formatNumber(font.size));
    element.InsertEndChild(size);
    if (font.colour) {
        TiXmlElement colour(prefix_ + "color");
        colour.SetAttribute("rgb", argb(*font.colour));
        element.InsertEndChild(colour);
    }
    TiXmlElement name(prefix_ + "name");
    name.SetAttribute("val", font.name);
    element.InsertEndChild(name);
    return append("fonts", element);
}

int Styles::addSolidFill(std::uint32_t colour) {
    TiXmlElement fill(prefix_ + "fill");
    TiXmlElement pattern(prefix_ + "patternFill");
    pattern.SetAttribute("patternType", "solid");
    TiXmlElement foreground(prefix_ + "fgColor");
    foreground.SetAttribute("rgb", argb(colour));
    TiXmlElement background(prefix_ + "bgColor");
    background.SetAttribute("indexed", 64);
    pattern.InsertEndChild(foreground);
    pattern.InsertEndChild(background);
    fill.InsertEndChild(pattern);
    return append("fills", fill);
}

int Styles::addThinBorder() {
    TiXmlElement border(prefix_ + "border");
    for (const char* side : {"left", "right", "top", "bottom"}) {
        TiXmlElement line(prefix_ + side);
        line.SetAttribute("style", "thin");
        TiXmlElement colour(prefix_ + "color");
        colour.SetAttribute("indexed", 64);
        line.InsertEndChild(colour);
        border.InsertEndChild(line);
    }
    border.InsertEndChild(TiXmlElement(prefix_ + "diagonal"));
    return append("borders", border);
}

int Styles::addCellFormat(const CellFormat& format) {
    TiXmlElement xf(prefix_ + "xf");
    xf.SetAttribute("numFmtId", format.numberFormat);
    xf.SetAttribute("fontId", format.font);
    xf.SetAttribute("fillId", format.fill);
    xf.SetAttribute("borderId", format.border);
    xf.SetAttribute("xfId", 0);
    if (format.numberFormat != 0) xf.SetAttribute("applyNumberFormat", 1);
    if (format.font != 0) xf.SetAttribute("applyFont", 1);
    if (format.fill != 0) xf.SetAttribute("applyFill", 1);
    if (format.border != 0) xf.SetAttribute("applyBorder", 1);
    if (!format.horizontal.empty() || !format.vertical.empty() || format.wrapText) {
        xf.SetAttribute("applyAlignment", 1);
        TiXmlElement alignment(prefix_ + "alignment");
        if (!format.horizontal.empty()) alignment.SetAttribute("horizontal", format.horizontal);
        if (!format.vertical.empty()) alignment.SetAttribute("vertical", format.vertical);
        if (format.wrapText) alignment.SetAttribute("wrapText", 1);
        xf.InsertEndChild(alignment);
    }
    return append("cellXfs", xf);
}

int Styles::cellFormatCount() const {
    const TiXmlElement* element = xml::child(*document_.RootElement(), "cellXfs");
    int count = 0;
    if (element != nullptr)
        for (const TiXmlElement* e = element->FirstChildElement(); e != nullptr; e = e->NextSiblingElement()) ++count;
    return count;
}

int Styles::withSolidFill(int cellFormat, std::uint32_t colour) {
    const auto key = std::make_pair(cellFormat, colour);
    if (auto known = filledFormats_.find(key); known != filledFormats_.end()) return known->second;
    const TiXmlElement* original = listItem("cellXfs", cellFormat);
    if (original == nullptr) throw Error("the workbook has no cell format " + std::to_string(cellFormat));
    TiXmlElement copy = *original;
    copy.SetAttribute("fillId", addSolidFill(colour));
    copy.SetAttribute("applyFill", 1);
    const int index = append("cellXfs", copy);
    filledFormats_[key] = index;
    return index;
}

std::optional<std::uint32_t> Styles::solidFillColour(int cellFormat) const {
    const TiXmlElement* xf = listItem("cellXfs", cellFormat);
    if (xf == nullptr) return std::nullopt;
    const TiXmlElement* fill = listItem("fills", xml::intAttribute(*xf, "fillId", 0));
    const TiXmlElement* pattern = fill ? xml::child(*fill, "patternFill") : nullptr;
    if (pattern == nullptr || xml::attribute(*pattern, "patternType") != "solid") return std::nullopt;
    const TiXmlElement* foreground = xml::child(*pattern, "fgColor");
    const std::string rgb = foreground ? xml::attribute(*foreground, "rgb") : std::string();
    if (rgb.size() != 8) return std::nullopt;
    try {
        return static_cast<std::uint32_t>(std::stoul(rgb.substr(2), nullptr, 16));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool Styles::isBold(int cellFormat) const {
    const TiXmlElement* xf = listItem("cellXfs", cellFormat);
    if (xf == nullptr) return false;
    const TiXmlElement* font = listItem("fonts", xml::intAttribute(*xf, "fontId", 0));
    if (font == nullptr) return false;
    const TiXmlElement* bold = xml::child(*font, "b");
    return bold != nullptr && xml::attribute(*bold, "val", "1") != "0" && xml::attribute(*bold, "val", "1") != "false";
}

}  // namespace xlsx
