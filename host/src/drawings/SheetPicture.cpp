// The SVG picture of a drawing sheet.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unistd.h>

#include "NXOpen/Line.hxx"
#include "NXOpen/Part.hxx"
#include "core/Tags.hxx"
#include "drafting/DimensionRecord.hxx"
#include "drafting/DraftingSection.hxx"
#include "drawings/AnnotationSheet.hxx"
#include "drawings/DrawingsSection.hxx"
#include "drawings/FramePicture.hxx"
#include "drawings/SvgText.hxx"
#include "nxhost/Drafting.hxx"
#include "geometry/model/CurveObject.hxx"
#include "nxhost/Drawings.hxx"

namespace nxhost {

namespace {

// Millimetres a line of each host width code is drawn with.
double strokeWidth(NXOpen::DisplayableObject::ObjectWidth width) {
    switch (static_cast<int>(width)) {
        case 0: return 0.25;
        case 2: return 0.7;
        case 5: return 0.13;
        case 6: return 0.18;
        case 7: return 0.25;
        case 8: return 0.35;
        case 9: return 0.5;
        case 10: return 0.7;
        case 11: return 1.0;
        case 12: return 1.4;
        case 13: return 2.0;
        default: return 0.35;
    }
}

// The part's drawing dimensions that stand on the sheet, as they read, at their origins, in their
// text size.
void drawDimensions(std::ostringstream& svg, NXOpen::Part& part, const DrawingSheet& sheet, bool open) {
    for (const auto& dimension : part.Contents().section<DraftingSection>().dimensions()) {
        if (dimension->IsBlanked() || !standsOn(*dimension, sheet, open)) continue;
        const DimensionRecord& record = dimension->Record();
        const double x = record.origin[0], y = record.origin[1];
        // Text reads upright: it is flipped back inside the sheet's y-up coordinates.
        svg << "    <text class=\"dimension\" transform=\"translate(" << svgNumber(x) << " " << svgNumber(y) << ") scale(1 -1)\" font-size=\""
            << svgNumber(record.preferences.reals[preference::kDimensionTextSize]) << "\" font-family=\"sans-serif\" fill=\""
            << svgPaletteColour(dimension->Color()) << "\">" << svgEscaped(dimensionReading(*dimension)) << "</text>\n";
    }
}

std::string picture(NXOpen::Part& part, const DrawingSheet& sheet, bool open) {
    const SheetInfo& info = sheet.info();
    const std::string length = svgNumber(info.length);
    const std::string height = svgNumber(info.height);
    std::ostringstream svg;
    svg << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << length << "mm\" height=\"" << height << "mm\" viewBox=\"0 0 "
        << length << " " << height << "\">\n"
        << "  <title>" << svgEscaped(sheet.Name().str()) << "</title>\n"
        // Sheet coordinates: x along the length, y upwards from the lower-left corner.
        << "  <g id=\"sheet\" transform=\"matrix(1 0 0 -1 0 " << height << ")\">\n"
        << "    <rect id=\"paper\" x=\"0\" y=\"0\" width=\"" << length << "\" height=\"" << height << "\" fill=\"#ffffff\" stroke=\"none\"/>\n";
    for (tag_t tag : sheet.lines()) {
        const auto* line = findTagAs<NXOpen::Line>(tag);
        if (line == nullptr || line->IsBlanked()) continue;
        const LineRecord* segment = std::get_if<LineRecord>(&curveSourceOf(*line).record());
        if (segment == nullptr) continue;
        svg << "    <line x1=\"" << svgNumber(segment->start[0]) << "\" y1=\"" << svgNumber(segment->start[1]) << "\" x2=\""
            << svgNumber(segment->end[0]) << "\" y2=\"" << svgNumber(segment->end[1]) << "\" stroke=\"" << svgPaletteColour(line->Color())
            << "\" stroke-width=\"" << svgNumber(strokeWidth(line->LineWidth())) << "\" stroke-linecap=\"square\"/>\n";
    }
    for (const auto& mark : sheet.marks()) {
        if (mark->IsBlanked()) continue;
        const std::string colour = svgPaletteColour(mark->Color());
        for (const SheetArrow& arrow : mark->arrows()) svg << "    " << svgArrowhead(arrow, colour) << "\n";
    }
    drawDimensions(svg, part, sheet, open);
    drawFeatureControlFrames(svg, part, sheet, open);
    svg << "  </g>\n</svg>\n";
    return svg.str();
}

// Writes beside the target and renames, so the target is either the old file or the whole picture.
void writeWhole(const std::string& path, const std::string& text) {
    const std::string temporary = path + ".writing-" + std::to_string(::getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (out) out << text;
        out.close();
        if (!out) {
            const std::string reason = std::strerror(errno);
            std::remove(temporary.c_str());
            throw std::runtime_error("cannot write the picture " + path + " (" + reason + ")");
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        const std::string reason = std::strerror(errno);
        std::remove(temporary.c_str());
        throw std::runtime_error("cannot write the picture " + path + " (" + reason + ")");
    }
}

}  // namespace

std::vector<std::string> sheetNames(NXOpen::Part& part) {
    std::vector<std::string> names;
    for (const auto& sheet : drawingsOf(part).sheets()) names.push_back(sheet->Name().str());
    return names;
}

void writeSheetPicture(NXOpen::Part& part, const std::string& sheet, const std::string& path) {
    const DrawingsSection& drawings = drawingsOf(part);
    const DrawingSheet* found = drawings.findSheet(sheet);
    if (found == nullptr) {
        std::string known;
        for (const std::string& name : sheetNames(part)) known += (known.empty() ? "" : ", ") + name;
        throw std::runtime_error(part.FullPath().str() + " has no drawing sheet " + sheet +
                                 (known.empty() ? " (it has none)" : " (it has " + known + ")"));
    }
    writeWhole(path, picture(part, *found, found == drawings.current()));
}

}  // namespace nxhost
