// The install folder's config.dat: read line by line, looked up and rewritten.
#include "FuzzEntries.hpp"
#include "ScratchInstall.hpp"
#include "nxhost/HostSession.hxx"
#include "common/ConfigStore.hpp"
#include "common/FileHandle.hpp"

namespace fuzzing {

Outcome feedConfigStore(std::string_view bytes) {
    nxhost::resetSession();  // the session logs what this input alone made the user see
    const std::string path = ScratchInstall::get().write("Data/config.dat", bytes);
    Outcome outcome;
    {
        zentrik::FileHandle file = zentrik::openFile(path, "r");
        std::string line;
        int lines = 0;
        while (file && zentrik::readConfigLine(file.get(), line) == 0) ++lines;
        outcome.message = std::to_string(lines) + " line(s)";
    }
    std::string value;
    for (const char* key : {"PartPath", "TemplatePath", "a"}) zentrik::getConfigValue(key, value);
    outcome.accepted = zentrik::setConfigValue("PartPath", "/tmp/parts") == 0;
    return outcome;
}

}  // namespace fuzzing
