// A list file of the configurations folder and a settings file given by path.
#include <vector>

#include "FuzzEntries.hpp"
#include "ScratchInstall.hpp"
#include "nxhost/HostSession.hxx"
#include "common/FileLineReaders.hpp"

namespace fuzzing {

Outcome feedListFiles(std::string_view bytes) {
    nxhost::resetSession();  // the session logs what this input alone made the user see
    const std::string path = ScratchInstall::get().write("configurations/Customers.dat", bytes);
    std::vector<NXOpen::NXString> lines;
    std::vector<NXOpen::NXString> settings;
    Outcome outcome;
    outcome.accepted = zentrik::readConfigFileLines("Customers.dat", lines) == 0 &&
                       zentrik::readSettingsFileLines(path.c_str(), settings) == 0;
    outcome.message = std::to_string(lines.size()) + " and " + std::to_string(settings.size()) + " line(s)";
    return outcome;
}

}  // namespace fuzzing
