// The tables that classify a PMI annotation: for each kind its category, type and icon, and the
// texts of frame characteristics and styles and of dimension tolerance types.
#pragma once

#include <optional>

namespace NXOpen::Annotations {
class Annotation;
}

namespace zentrik::pmi {

struct KindTexts {
    const char* category;
    const char* type;
    const char* icon;
};

// The PMI attribute classes, tested in order; nullopt when the attribute is of none of them.
std::optional<KindTexts> attributeKindTexts(NXOpen::Annotations::Annotation* attribute);
// The dimension classes, tested in order; a dimension of none of them is an unknown dimension type.
KindTexts dimensionKindTexts(NXOpen::Annotations::Annotation* dimension);

struct CharacteristicTexts {
    const char* name;
    const char* icon;
};
// nullopt for a characteristic outside the table.
std::optional<CharacteristicTexts> characteristicTexts(int characteristic);
// The frame style's text; empty for a style outside the table.
const char* frameStyleText(int style);

// What a tolerance cell shows for a tolerance type.
enum class ToleranceCell { Empty, Upper, Lower, NegatedUpper, Zero };
struct ToleranceTexts {
    const char* name;
    ToleranceCell upper;
    ToleranceCell lower;
};
// nullopt for a tolerance type outside the table.
std::optional<ToleranceTexts> toleranceTexts(int toleranceType);
constexpr int kLimitAndFitToleranceType = 11;

}  // namespace zentrik::pmi
