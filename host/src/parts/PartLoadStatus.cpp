/*
 * Gives the unloaded-part entries of a load status by index. Every accessor goes through at(), so
 * an index outside 0 to NumberUnloadedParts()-1 throws NXException with a bad-parameter code.
 */
#include "NXOpen/PartLoadStatus.hxx"

#include "NXOpen/NXException.hxx"
#include "core/FailMessages.hxx"
#include "uf/uf.h"

namespace NXOpen {

const PartLoadStatus::Unloaded& PartLoadStatus::at(int index) const {
    if (index < 0 || index >= NumberUnloadedParts())
        throw NXException(UF_err_bad_parameter_number_1, "Load status index " + std::to_string(index) + " is not one of its " +
                                                             std::to_string(NumberUnloadedParts()) + " unloaded parts");
    return unloaded_[static_cast<std::size_t>(index)];
}

NXString PartLoadStatus::GetPartName(int index) const { return NXString(at(index).fileName); }

int PartLoadStatus::GetStatus(int index) const { return at(index).status; }

NXString PartLoadStatus::GetStatusDescription(int index) const {
    const int status = at(index).status;
    // A code with no registered message reads, for example, "Unknown failure code 7".
    const std::string* text = nxhost::findFailMessage(status);
    return NXString(text ? *text : "Unknown failure code " + std::to_string(status));
}

}  // namespace NXOpen
