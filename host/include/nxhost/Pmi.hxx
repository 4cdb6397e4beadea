// Making PMI in code, for tests, sample parts and the runner: each call adds one PMI to a part with
// display instances of the kind given, as the host's PMI commands would make it.
#pragma once

#include <string>
#include <vector>

namespace NXOpen {
class BasePart;
namespace Annotations {
class Pmi;
}
}  // namespace NXOpen

namespace nxhost {

// What a PMI display instance holds besides its tag and views: one set of values for every kind, of
// which each kind reads its own.
struct PmiValues {
    // The annotation class: "PmiNote", "PmiDiameterDimension", ... (one of pmiKinds()).
    // "PmiAttribute" and "Dimension" make an attribute or a dimension of no kind the host names
    // further.
    std::string kind;

    // Text lines of notes, labels, datum feature symbols and frames.
    std::vector<std::string> text;
    // Appended text of frames and dimensions.
    std::vector<std::string> before, after, above, below;
    std::string symbolName;                 // custom symbols
    std::vector<std::string> weldTailText;  // line welds
    std::string datumLetter;                // datum feature symbols and datum targets
    int targetNumber = 1;                   // datum targets
    int characteristic = 0;                 // frames: PmiFeatureControlFrameBuilder::FcfCharacteristic
    int frameStyle = 0;                     // frames: 0 single, 1 composite
    // Dimensions.
    std::vector<std::string> mainText, dualText;
    int toleranceType = 0;  // Annotations::ToleranceType
    double upperTolerance = 0.0;
    double lowerTolerance = 0.0;
    std::string fitDeviation = "H";
    int fitGrade = 7;
};

// A PMI to make: the values of its display instances, their views and its name.
struct PmiSpec : PmiValues {
    // One entry per display instance: the names of the model views it lies in (made as needed). No
    // entry makes a PMI without display instance.
    std::vector<std::vector<std::string>> instances = {{}};
    std::string name;
};

// The kinds createPmi makes.
const std::vector<std::string>& pmiKinds();

// Adds the PMI at the end of the part's PMI. Throws NXOpen::NXException naming the fault for a kind
// the host does not make, a value outside the host's tables or a view without a name.
NXOpen::Annotations::Pmi& createPmi(NXOpen::BasePart& part, const PmiSpec& spec);

}  // namespace nxhost
