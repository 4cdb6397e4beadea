// The workbook's styles part. It is kept as the file wrote it, so a workbook made from a template keeps
// every font, fill, border and number format of the template; new formats are appended.
#pragma once

#include <tinyxml.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace xlsx {

// Colours are 0xRRGGBB.
struct Font {
    std::string name = "Calibri";
    double size = 11;
    bool bold = false;
    std::optional<std::uint32_t> colour;
};

struct CellFormat {
    int font = 0;
    int fill = 0;
    int border = 0;
    int numberFormat = 0;     // a built-in number format id; 49 is text ("@")
    std::string horizontal;   // "", "left", "center", "right"
    std::string vertical;     // "", "top", "center", "bottom"
    bool wrapText = false;
};

// Built-in number format that shows a cell's content as text.
constexpr int kTextNumberFormat = 49;

class Styles {
public:
    // The least a workbook needs: one font, the two fills every workbook has, no border, one format.
    static Styles blank();
    // Throws xlsx::Error naming the part when it is not a styles part.
    static Styles parse(const std::string& bytes, const std::string& partName);
    std::string toXml() const;

    int addFont(const Font& font);
    int addSolidFill(std::uint32_t colour);
    // A thin line on all four sides.
    int addThinBorder();
    int addCellFormat(const CellFormat& format);

    int cellFormatCount() const;
    bool isCellFormat(int index) const { return index >= 0 && index < cellFormatCount(); }

    // A cell format like the given one with a solid fill of the colour in place of its fill. Asking
    // twice for the same pair gives the same format.
    int withSolidFill(int cellFormat, std::uint32_t colour);
    // The colour of the cell format's solid fill; nullopt when its fill is not solid.
    std::optional<std::uint32_t> solidFillColour(int cellFormat) const;
    // Whether the cell format's font is bold.
    bool isBold(int cellFormat) const;

private:
    explicit Styles(TiXmlDocument document);
    TiXmlElement& list(const std::string& name);
    const TiXmlElement* listItem(const std::string& name, int index) const;
    int append(const std::string& listName, const TiXmlElement& item);

    TiXmlDocument document_;
    std::string prefix_;
    std::map<std::pair<int, std::uint32_t>, int> filledFormats_;
};

}  // namespace xlsx
