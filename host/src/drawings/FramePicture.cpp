#include "drawings/FramePicture.hxx"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "NXOpen/Annotations/DraftingFcf.hxx"
#include "NXOpen/Part.hxx"
#include "drafting/DraftingSection.hxx"
#include "drafting/FrameCells.hxx"
#include "drawings/AnnotationSheet.hxx"
#include "drawings/SvgText.hxx"

namespace nxhost {

namespace {

// The frame's lettering height; a cell is twice as high and at least square.
constexpr double kCharacterHeight = 3.5;
constexpr double kCellHeight = 2 * kCharacterHeight;
// The horizontal stub between the frame's side and the leader line.
constexpr double kStubLength = kCharacterHeight;
// The leader's filled arrowhead: its length and its whole opening angle (degrees).
constexpr double kArrowLength = 3.0;
constexpr double kArrowAngle = 30.0;
constexpr double kFrameLineWidth = 0.25;
constexpr int kStubSideLeft = 1;
constexpr int kStubSideRight = 2;

// By the host's characteristic value; "other" has no symbol.
const char* const kSymbols[] = {"⏤", "⏥", "○", "⌭", "⌒", "⌓", "∠", "⊥", "∥", "⌖", "◎", "⌯", "↗", "⌰", ""};
// By the host's material modifier and datum material condition: none, least, maximum, regardless.
const char* const kConditions[] = {"", "Ⓛ", "Ⓜ", "Ⓢ"};
const FrameSymbols kPictureSymbols = {kSymbols, kConditions, "Ⓕ", "Ⓣ", "Ⓟ", "Ⓤ", "⟨ST⟩"};

// A width for the text: a narrow letter for each ASCII character, a square one for the others.
double textWidth(const std::string& text) {
    double width = 0;
    for (unsigned char c : text) {
        if (c < 0x80) width += 0.6 * kCharacterHeight;
        else if (c >= 0xC0) width += kCharacterHeight;  // the first byte of a wider character
    }
    return width;
}

double cellWidth(const std::string& text) { return std::max(kCellHeight, textWidth(text) + kCharacterHeight); }

std::string point(double x, double y) { return svgNumber(x) + "," + svgNumber(y); }

void drawLeader(std::ostringstream& svg, const LeaderValues& leader, double left, double right, double middle,
                const std::string& colour) {
    const double tipX = leader.point[0], tipY = leader.point[1];
    const bool onRight = leader.stubSide == kStubSideRight ||
                         (leader.stubSide != kStubSideLeft && tipX > (left + right) / 2);
    const double sideX = onRight ? right : left;
    const double stubX = onRight ? right + kStubLength : left - kStubLength;
    svg << "      <polyline class=\"leader\" points=\"" << point(sideX, middle) << " " << point(stubX, middle) << " "
        << point(tipX, tipY) << "\" fill=\"none\"/>\n";
    // The arrowhead points along the last leg, from the stub's end to the tip: its body runs back
    // from the tip towards the stub.
    SheetArrow arrow;
    arrow.x = tipX;
    arrow.y = tipY;
    arrow.angle = std::atan2(middle - tipY, stubX - tipX);
    arrow.length = kArrowLength;
    arrow.includedAngle = kArrowAngle;
    arrow.filled = true;
    svg << "      " << svgArrowhead(arrow, colour) << "\n";
}

void drawFrame(std::ostringstream& svg, const DraftingFrame& frame, const std::string& colour) {
    const std::vector<std::string> cells = frameCells(frame, kPictureSymbols);
    double width = 0;
    for (const std::string& cell : cells) width += cellWidth(cell);
    // The anchor names the point of the frame that stands at its origin: top, middle or bottom
    // row, left, centre or right column.
    const int anchor = frame.values.anchor;
    const double left = frame.values.origin[0] - width * (anchor % 3) / 2;
    const double bottom = frame.values.origin[1] - kCellHeight * (2 - anchor / 3) / 2;
    const double middle = bottom + kCellHeight / 2;

    svg << "    <g class=\"feature-control-frame\" stroke=\"" << colour << "\" stroke-width=\"" << svgNumber(kFrameLineWidth)
        << "\">\n";
    for (const LeaderValues& leader : frame.values.leaders) drawLeader(svg, leader, left, left + width, middle, colour);
    double x = left;
    for (const std::string& cell : cells) {
        const double cellWide = cellWidth(cell);
        svg << "      <rect class=\"cell\" x=\"" << svgNumber(x) << "\" y=\"" << svgNumber(bottom) << "\" width=\""
            << svgNumber(cellWide) << "\" height=\"" << svgNumber(kCellHeight) << "\" fill=\"none\"/>\n";
        // Text reads upright: it is flipped back inside the sheet's y-up coordinates.
        svg << "      <text class=\"cell\" transform=\"translate(" << svgNumber(x + cellWide / 2) << " " << svgNumber(middle)
            << ") scale(1 -1)\" font-size=\"" << svgNumber(kCharacterHeight)
            << "\" font-family=\"sans-serif\" text-anchor=\"middle\" dominant-baseline=\"central\" fill=\"" << colour
            << "\" stroke=\"none\">" << svgEscaped(cell) << "</text>\n";
        x += cellWide;
    }
    svg << "    </g>\n";
}

}  // namespace

void drawFeatureControlFrames(std::ostringstream& svg, NXOpen::Part& part, const DrawingSheet& sheet, bool open) {
    for (const auto& frame : part.Contents().section<DraftingSection>().frames()) {
        if (frame->IsBlanked() || !standsOn(*frame, sheet, open)) continue;
        drawFrame(svg, frame->Frame(), svgPaletteColour(frame->Color()));
    }
}

}  // namespace nxhost
