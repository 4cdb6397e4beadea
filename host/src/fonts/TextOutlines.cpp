#include "fonts/TextOutlines.hxx"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <BRepTools_WireExplorer.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <StdPrs_BRepFont.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include "fonts/GlyphFonts.hxx"
#include "fonts/KernelMessagesMuted.hxx"
#include "core/TextCharacters.hxx"
#include "geometry/kernel/EdgeCurves.hxx"
#include "geometry/kernel/ExactBox.hxx"
#include "geometry/model/NumberText.hxx"

namespace nxhost {

namespace {
// The em size the glyphs are rendered at before they are scaled to the height asked for.
constexpr double kRenderSize = 100.0;

std::vector<CurveRecord> outlineCurves(const TopoDS_Shape& outlines) {
    std::vector<CurveRecord> curves;
    for (TopExp_Explorer wires(outlines, TopAbs_WIRE); wires.More(); wires.Next())
        for (BRepTools_WireExplorer edges(TopoDS::Wire(wires.Current())); edges.More(); edges.Next())
            curves.push_back(curveRecordOfEdge(edges.Current(), false));
    return curves;
}

// Applies an affine map of the plane to every defining point: lines and B-splines stay exact.
template <typename Map>
void mapCurve(CurveRecord& record, const Map& map) {
    if (auto* line = std::get_if<LineRecord>(&record)) {
        line->start = map(line->start);
        line->end = map(line->end);
    } else if (auto* spline = std::get_if<SplineRecord>(&record)) {
        for (Values3& pole : spline->poles) pole = map(pole);
    } else {
        throw std::runtime_error("A glyph outline is neither a line nor a spline");
    }
}
}  // namespace

std::vector<CurveRecord> layOutText(const TextLayout& layout) {
    if (layout.text.empty()) throw std::runtime_error("The text is empty");
    if (!std::isfinite(layout.height) || layout.height <= 0.0) throw std::runtime_error("The text height must be positive");
    if (!std::isfinite(layout.widthScale) || layout.widthScale <= 0.0)
        throw std::runtime_error("The text's width scale must be positive");
    if (layout.anchor < 0 || layout.anchor > 8) throw std::runtime_error("The text's anchor must be 0 to 8");

    const std::vector<TextCharacter> characters = charactersOf(layout.text);
    for (const TextCharacter& character : characters)
        if (character.control()) throw std::runtime_error("The text holds the control character " + characterName(character));

    // The ink box of the whole text, which the anchor refers to.
    double xmin = Precision::Infinite(), ymin = Precision::Infinite(), xmax = -Precision::Infinite(), ymax = -Precision::Infinite();
    std::vector<CurveRecord> curves;
    try {
        const KernelMessagesMuted muted;
        GlyphFonts fonts(layout.font, kRenderSize);
        // Every character's font first: a character no font has refuses the text before any outline.
        std::vector<StdPrs_BRepFont*> sources;
        for (const TextCharacter& character : characters) sources.push_back(&fonts.fontFor(character));
        double pen = 0.0;
        for (std::size_t i = 0; i < characters.size(); ++i) {
            const char32_t code = characters[i].code;
            const TopoDS_Shape glyph = sources[i]->RenderGlyph(code);
            // A blank's glyph has no outline: it only moves the pen.
            if (!glyph.IsNull() && TopExp_Explorer(glyph, TopAbs_VERTEX).More()) {
                const ExactBox box = exactBox(glyph);
                xmin = std::min(xmin, box.min.X() + pen), xmax = std::max(xmax, box.max.X() + pen);
                ymin = std::min(ymin, box.min.Y()), ymax = std::max(ymax, box.max.Y());
                for (CurveRecord& curve : outlineCurves(glyph)) {
                    mapCurve(curve, [pen](const Values3& point) { return Values3{point[0] + pen, point[1], point[2]}; });
                    curves.push_back(std::move(curve));
                }
            }
            // Kerning applies only between two glyphs of the same font.
            const bool pairs = i + 1 < characters.size() && sources[i + 1] == sources[i];
            pen += sources[i]->AdvanceX(code, pairs ? characters[i + 1].code : 0);
        }
    } catch (const Standard_Failure& failure) {
        throw std::runtime_error(std::string("The text cannot be laid out: ") + failure.GetMessageString());
    }
    if (curves.empty() || xmin > xmax)
        throw std::runtime_error("The text \"" + layout.text + "\" has no outline in font \"" + layout.font + "\"");

    // The height is the font's em size, whatever the characters' ink: a letter has one size in
    // every text.
    const double scaleY = layout.height / kRenderSize;
    const double scaleX = scaleY * layout.widthScale / 100.0;
    const int column = layout.anchor % 3;
    const int row = layout.anchor / 3;
    const double anchorX = column == 0 ? xmin : column == 1 ? (xmin + xmax) / 2.0 : xmax;
    const double anchorY = row == 0 ? ymax : row == 1 ? (ymin + ymax) / 2.0 : ymin;
    const gp_XYZ origin = layout.frame.Location().XYZ();
    const gp_XYZ xAxis = layout.frame.XDirection().XYZ();
    const gp_XYZ yAxis = layout.frame.YDirection().XYZ();
    const auto place = [&](const Values3& point) {
        return toValues(origin + xAxis * ((point[0] - anchorX) * scaleX) + yAxis * ((point[1] - anchorY) * scaleY));
    };
    for (CurveRecord& curve : curves) {
        mapCurve(curve, place);
        try {
            checkCurve(curve);
        } catch (const std::invalid_argument&) {
            // Scaled down, a glyph's shortest edges fall below the kernel's tolerance; scaled up, its
            // farthest points leave the numbers. The user asked for a size, so the size is named.
            throw std::runtime_error(std::string("The text is too ") + (std::min(scaleX, scaleY) < 1.0 ? "small" : "large") +
                                     " to lay out at height " + shortestText(layout.height) + " and width scale " +
                                     shortestText(layout.widthScale) + "%");
        }
    }
    return curves;
}

}  // namespace nxhost
