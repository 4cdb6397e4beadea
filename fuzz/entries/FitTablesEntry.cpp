// The deviation tables and the tolerance grid layout files of the limits-and-fits dialog.
#include <sstream>
#include <vector>

#include "FuzzEntries.hpp"
#include "ScratchInstall.hpp"
#include "nxhost/HostEvents.hxx"
#include "nxhost/HostSession.hxx"
#include "drafting/fit/FitTables.hpp"
#include "drafting/fit/GridLayout.hpp"

namespace fuzzing {

Outcome feedFitTables(std::string_view bytes) {
    nxhost::resetSession();  // the session logs what this input alone made the user see
    const ScratchInstall& install = ScratchInstall::get();
    install.write("configurations/tolerance_fit/holeTol.csv", bytes);
    install.write("configurations/tolerance_fit/shaftTol.csv", bytes);
    Outcome outcome;
    double limits[2] = {0, 0};
    const struct {
        int type;
        const char* symbol;
    } lookups[] = {{zentrik::DMT_TOL_FIT_HOLE_ZONE, "H7"},
                   {zentrik::DMT_TOL_FIT_SHAFT_ZONE, "g6"},
                   {zentrik::DMT_TOL_FIT_HOLE_BASIS, "H7/g6"},
                   {zentrik::DMT_TOL_FIT_SHAFT_BASIS, "G7/h6"}};
    for (const auto& lookup : lookups)
        for (double size : {1.0, 10.0, 400.0}) zentrik::computeFitLimits(lookup.type, size, lookup.symbol, limits);

    std::istringstream grid{std::string(bytes)};
    std::string line;
    int captions = 0;
    while (std::getline(grid, line))
        for (const std::string& cell : zentrik::gridLineCells(line))
            if (zentrik::readGridCell(cell).action == zentrik::GridCell::Action::Caption) ++captions;
    // A table that does not give a looked-up value is refused the way the user meets it: with the
    // message of the lookup.
    const std::vector<nxhost::HostEvent> shown = nxhost::eventsOf(nxhost::EventKind::Message);
    outcome.accepted = shown.empty();
    outcome.message = shown.empty() ? std::to_string(captions) + " caption(s)" : shown.front().text;
    return outcome;
}

}  // namespace fuzzing
