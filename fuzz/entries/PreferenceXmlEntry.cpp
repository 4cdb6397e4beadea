// The CAM toolkit's preferences XML: its settings read and one element deleted, as the commands do.
#include <map>
#include <vector>

#include "FuzzEntries.hpp"
#include "ScratchInstall.hpp"
#include "nxhost/HostSession.hxx"
#include "cam/preferences/PreferenceXml.hpp"
#include "nxhost/HostEvents.hxx"

namespace fuzzing {

Outcome feedPreferenceXml(std::string_view bytes) {
    nxhost::resetSession();  // the session logs what this input alone made the user see
    const std::string path = ScratchInstall::get().write("preferences.xml", bytes);
    Outcome outcome;
    std::string value;
    std::map<std::string, std::string> attributes;
    outcome.accepted = zentrik::getPreferenceAttribute(path, "ENBaseSetting", "stringMasterName", value);
    zentrik::getXmlElementText(path, "ENBaseSetting", value);
    zentrik::getXmlElementAttributes(path, "zentrikCamToolKitsPreferences", attributes);
    zentrik::deleteXmlElement(path, "ENBaseSetting");
    // A refusal is what the user is told.
    const std::vector<nxhost::HostEvent>& told = nxhost::events();
    outcome.message = outcome.accepted || told.empty() ? value : told.back().text;
    return outcome;
}

}  // namespace fuzzing
