// nxhost: presses a plug-in's button the way the CAD host does and prints what the user saw.
#include <cstdlib>
#include <iostream>
#include <stdexcept>

#include "NXOpen/NXException.hxx"
#include "NXOpen/Session.hxx"
#include "RunnerOptions.hxx"
#include "Transcript.hxx"
#include "nxhost/Excel.hxx"
#include "nxhost/HostEvents.hxx"
#include "nxhost/HostSession.hxx"
#include "nxhost/PluginHost.hxx"
#include "nxhost/ScriptedUser.hxx"

#ifndef NXHOST_DEFAULT_INSTALL_DIR
#define NXHOST_DEFAULT_INSTALL_DIR "install"
#endif

namespace {

using nxhost::runner::Options;

void setInstallFolder(const Options& options) {
    if (!options.installDir.empty()) {
        ::setenv("zentrikToolKits_Dir", options.installDir.c_str(), 1);
        return;
    }
    const char* current = std::getenv("zentrikToolKits_Dir");
    if (current == nullptr) ::setenv("zentrikToolKits_Dir", NXHOST_DEFAULT_INSTALL_DIR, 1);
}

int press(const Options& options) {
    setInstallFolder(options);
    if (options.applicationModule) nxhost::setApplicationModule(*options.applicationModule);
    NXOpen::PartCollection* parts = NXOpen::Session::GetSession()->Parts();
    if (!options.partPath.empty()) {
        auto* part = dynamic_cast<NXOpen::Part*>(parts->Open(options.partPath));
        parts->SetDisplay(part);
    }
    if (!options.scriptPath.empty())
        for (nxhost::UserAction& action : nxhost::readScriptFile(options.scriptPath)) nxhost::user().add(std::move(action));

    nxhost::PressOutcome outcome = nxhost::pressButton(options.library, options.button);
    if (!outcome.ran) {
        std::cerr << "nxhost: " << outcome.error << "\n";
        return 2;
    }
    if (!nxhost::user().empty())
        nxhost::recordEvent({nxhost::EventKind::ScriptError, "", std::to_string(nxhost::user().size()) +
                                                                     " scripted action(s) were left over", 0});
    if (options.save)
        for (NXOpen::BasePart* part : parts->ToArray()) part->Save();
    // A shown Excel stays open after the command; its view files show the workbooks as they are now.
    nxhost::excel::refreshViews();
    nxhost::runner::printTranscript(std::cout, options.json);
    // A script that could not be played as written (the command refused a file or stopped early)
    // fails the run, so a shell or CI sees it.
    return nxhost::eventsOf(nxhost::EventKind::ScriptError).empty() ? 0 : 3;
}

int info(const Options& options) {
    auto* part = dynamic_cast<NXOpen::Part*>(NXOpen::Session::GetSession()->Parts()->Open(options.partPath));
    std::cout << nxhost::describePart(*part);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    try {
        options = nxhost::runner::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const std::invalid_argument& e) {
        std::cerr << "nxhost: " << e.what() << "\n" << nxhost::runner::usage();
        return 64;
    }
    try {
        if (options.command == "help") {
            std::cout << nxhost::runner::usage();
            return 0;
        }
        if (options.command == "new") {
            nxhost::createEmptyPartFile(options.partPath, options.units);
            std::cout << "created " << options.partPath << "\n";
            return 0;
        }
        if (options.command == "info") return info(options);
        return press(options);
    } catch (const NXOpen::NXException& e) {
        std::cerr << "nxhost: " << e.what() << "\n";
    } catch (const std::exception& e) {
        std::cerr << "nxhost: " << e.what() << "\n";
    }
    return 1;
}
