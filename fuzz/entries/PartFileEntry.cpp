// A part file opened the way `nxhost info` opens it, and described.
#include "FuzzEntries.hpp"

#include "NXOpen/NXException.hxx"
#include "NXOpen/Part.hxx"
#include "NXOpen/PartCollection.hxx"
#include "NXOpen/Session.hxx"
#include "ScratchInstall.hpp"
#include "nxhost/HostSession.hxx"

namespace fuzzing {

Outcome feedPartFile(std::string_view bytes) {
    const std::string path = ScratchInstall::get().write("part.prt", bytes);
    nxhost::resetSession();
    Outcome outcome;
    try {
        auto* part = dynamic_cast<NXOpen::Part*>(NXOpen::Session::GetSession()->Parts()->Open(path));
        outcome.message = part ? nxhost::describePart(*part) : "not a part";
        outcome.accepted = part != nullptr;
    } catch (const NXOpen::NXException& e) {
        outcome.message = e.what();
    }
    nxhost::resetSession();
    return outcome;
}

}  // namespace fuzzing
