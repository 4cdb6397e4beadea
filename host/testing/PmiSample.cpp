/*
 * Builds a fixed list of sixteen PMI specifications and applies it to parts. makeSample fills the
 * list in order, samplePmi builds it on first use and hands out the same list afterwards, and
 * addSamplePmi passes each entry to createPmi in that order. writePmiSamplePart runs addSamplePmi
 * inside writeNewPart with units 1. pmiSamplePath joins the examples folder with a fixed relative
 * path.
 */
#include "PmiSample.hxx"
#include "NewPartFile.hxx"

#include "NXOpen/Part.hxx"
#include "NXOpen/PartCollection.hxx"
#include "NXOpen/Session.hxx"

#ifndef NXHOST_EXAMPLES_DIR
// Used when the build gives no folder; the resulting path is then relative to the current working
// directory.
#define NXHOST_EXAMPLES_DIR "examples"
#endif

namespace nxhost::testing {

namespace {
constexpr const char* kFront = "前视图";
constexpr const char* kTop = "俯视图";
constexpr const char* kRight = "右视图";
constexpr const char* kIsometric = "正等测图";

// Each spec gets exactly one instance built from the given view names, so an empty list still
// yields one instance, only with no views.
PmiSpec spec(const char* kind, std::vector<std::string> views) {
    PmiSpec made;
    made.kind = kind;
    made.instances = {std::move(views)};
    return made;
}

// The vector's order is the order in which addSamplePmi creates the PMI, so appending, removing or
// reordering entries changes what the written sample part holds.
std::vector<PmiSpec> makeSample() {
    std::vector<PmiSpec> all;
    PmiSpec note = spec("PmiNote", {kIsometric});
    note.text = {"技术要求", "1. 未注倒角C0.5", "2. 锐边去毛刺"};
    all.push_back(note);

    PmiSpec diameter = spec("PmiDiameterDimension", {kFront});
    diameter.mainText = {"<O>25"};
    diameter.toleranceType = 3;  // equal bilateral
    diameter.upperTolerance = 0.1;
    diameter.lowerTolerance = -0.1;
    all.push_back(diameter);

    PmiSpec horizontal = spec("PmiHorizontalDimension", {kTop});
    horizontal.mainText = {"80"};
    horizontal.dualText = {"3.150"};
    horizontal.toleranceType = 4;  // bilateral
    horizontal.upperTolerance = 0.2;
    horizontal.lowerTolerance = -0.1;
    all.push_back(horizontal);

    PmiSpec radius = spec("PmiRadiusDimension", {kTop});
    radius.mainText = {"R5"};
    all.push_back(radius);

    PmiSpec angle = spec("PmiAngularDimension", {kFront});
    angle.mainText = {"45<$s>"};
    angle.toleranceType = 7;  // basic
    all.push_back(angle);

    PmiSpec bore = spec("PmiCylindricalDimension", {kRight});
    bore.mainText = {"30"};
    bore.toleranceType = 11;  // limits and fits
    bore.upperTolerance = 0.021;
    bore.lowerTolerance = 0.0;
    bore.fitDeviation = "H";
    bore.fitGrade = 7;
    bore.before = {"2X"};
    all.push_back(bore);

    // The two Fcf entries differ only in text, characteristic, frame style and the text above, so
    // both frame variants are covered.
    PmiSpec position = spec("Fcf", {kFront});
    position.text = {"<&9>", "0.05", "A", "B"};
    position.characteristic = 9;  // position
    position.above = {"4X"};
    all.push_back(position);

    PmiSpec flatness = spec("Fcf", {kTop});
    flatness.text = {"<&1>", "0.02"};
    flatness.characteristic = 1;  // flatness
    flatness.frameStyle = 1;      // composite
    all.push_back(flatness);

    PmiSpec datumA = spec("Datum", {kFront});
    datumA.datumLetter = "A";
    all.push_back(datumA);

    PmiSpec datumB = spec("Datum", {kTop});
    datumB.datumLetter = "B";
    all.push_back(datumB);

    all.push_back(spec("SurfaceFinish", {kFront}));

    PmiSpec weld = spec("PmiLineWeld", {kRight});
    weld.weldTailText = {"GB/T 985.1", "111"};
    all.push_back(weld);

    PmiSpec symbol = spec("PmiCustomSymbol", {kIsometric});
    symbol.symbolName = "inspection_flag";
    all.push_back(symbol);

    PmiSpec target = spec("DatumTarget", {kFront});
    target.datumLetter = "A";
    target.targetNumber = 2;
    all.push_back(target);

    // The only entry with no view names; its single instance is placed in no model view.
    all.push_back(spec("Region", {}));

    PmiSpec label = spec("PmiLabel", {kTop});
    label.text = {"检验点"};
    all.push_back(label);
    return all;
}
}  // namespace

const std::vector<PmiSpec>& samplePmi() {
    // A function-local static is built once, on the first call, even with concurrent callers. The
    // returned reference stays valid for the rest of the program.
    static const std::vector<PmiSpec> sample = makeSample();
    return sample;
}

void addSamplePmi(NXOpen::BasePart& part) {
    for (const PmiSpec& pmi : samplePmi()) createPmi(part, pmi);
}

void writePmiSamplePart(const std::string& path) {
    // The lambda receives the new part that writeNewPart creates and adds the sample PMI to it;
    // the 1 is the units argument that writeNewPart expects.
    writeNewPart(path, 1, [](NXOpen::Part& part) { addSamplePmi(part); });
}

std::string pmiSamplePath() { return std::string(NXHOST_EXAMPLES_DIR) + "/pmi/pmi_sample.prt"; }

}  // namespace nxhost::testing
