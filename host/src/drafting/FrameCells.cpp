#include "drafting/FrameCells.hxx"

namespace nxhost {

namespace {
// The zone shape's sign before the value: none, spherical diameter, diameter, square.
const char* const kZoneShapes[] = {"", "SØ", "Ø", "□"};

// A table's entry, or nothing for an index outside it.
template <std::size_t N>
const char* entry(const char* const (&table)[N], int index) {
    return index >= 0 && static_cast<std::size_t>(index) < N ? table[index] : "";
}

const char* entry(const char* const* table, std::size_t size, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < size ? table[index] : "";
}

std::string valueCell(const FrameRowValues& row, const FrameSymbols& symbols) {
    std::string text = entry(kZoneShapes, row.zoneShape) + row.toleranceValue + entry(symbols.conditions, 4, row.materialModifier);
    if (row.freeState) text += symbols.freeState;
    if (row.tangentPlane) text += symbols.tangentPlane;
    if (row.projected) text += symbols.projected + row.projectedValue;
    if (row.circleU) text += symbols.circleU + row.circleUValue;
    if (row.statistical) text += symbols.statistical;
    if (row.maximum) text += " MAX " + row.maximumValue;
    return text;
}

std::string datumCell(const DatumReferenceValues& datum, const FrameSymbols& symbols) {
    std::string text = datum.letter + entry(symbols.conditions, 4, datum.materialCondition);
    if (datum.freeState) text += symbols.freeState;
    if (datum.projected) text += symbols.projected;
    if (!datum.extendedText.empty()) text += " " + datum.extendedText;
    return text;
}
}  // namespace

std::vector<std::string> frameCells(const DraftingFrame& frame, const FrameSymbols& symbols) {
    std::vector<std::string> cells = {entry(symbols.characteristics, 15, frame.characteristic), valueCell(frame.values.row, symbols)};
    for (const DatumReferenceValues& datum : frame.values.row.datums)
        if (!datum.letter.empty() || !datum.extendedText.empty()) cells.push_back(datumCell(datum, symbols));
    return cells;
}

}  // namespace nxhost
