/*
 * Builds the five PMI specs the benchmarks cycle through, in a fixed order: a note, a diameter
 * dimension, a cylindrical dimension with a fit, a frame of kind "Fcf" and a datum. Each starts
 * from spec, which sets its kind and one view, and then gets the fields of its kind.
 */
#include "PmiKinds.hxx"

namespace zentrik::bench {

namespace {
// Starts a spec with only its kind and a single instance in the given view; the caller fills in
// everything else.
nxhost::PmiSpec spec(const char* kind, const char* view) {
    nxhost::PmiSpec made;
    made.kind = kind;
    made.instances = {{view}};
    return made;
}
}  // namespace

std::vector<nxhost::PmiSpec> pmiKindsInTurn() {
    nxhost::PmiSpec note = spec("PmiNote", "正等测图");
    note.text = {"技术要求", "1. 未注倒角C0.5"};
    nxhost::PmiSpec diameter = spec("PmiDiameterDimension", "前视图");
    diameter.mainText = {"<O>25"};
    diameter.toleranceType = 3;
    diameter.upperTolerance = 0.1;
    diameter.lowerTolerance = -0.1;
    nxhost::PmiSpec bore = spec("PmiCylindricalDimension", "右视图");
    bore.mainText = {"30"};
    bore.toleranceType = 11;
    bore.upperTolerance = 0.021;
    bore.fitDeviation = "H";
    bore.fitGrade = 7;
    nxhost::PmiSpec position = spec("Fcf", "前视图");
    position.text = {"<&9>", "0.05", "A", "B"};
    position.characteristic = 9;
    nxhost::PmiSpec datum = spec("Datum", "俯视图");
    datum.datumLetter = "A";
    // The benchmarks pick kinds[i % size], so this order decides each PMI's kind: PMI number 7 is
    // the cylindrical dimension (7 % 5 = 2).
    return {note, diameter, bore, position, datum};
}

}  // namespace zentrik::bench
