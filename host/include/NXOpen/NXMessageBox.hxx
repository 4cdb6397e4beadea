#pragma once

#include "NXOpen/NXString.hxx"

namespace NXOpen {

class NXMessageBox {
public:
    enum DialogType { DialogTypeError = 0, DialogTypeWarning = 1, DialogTypeInformation = 2, DialogTypeQuestion = 3 };

    // Shows a modal box. A question box returns 1 when the user answers yes, 2 for no; other boxes
    // return 1 once acknowledged.
    int Show(const NXString& title, DialogType type, const NXString& message);
};

}  // namespace NXOpen
