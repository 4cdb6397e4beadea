// nxhost: presses a plug-in's button the way the CAD host does and prints what the user saw.
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <stdexcept>

#include "ChangeWatch.hxx"
#include "HugeHeapPages.hxx"
#include "InstallFolder.hxx"
#include "NXOpen/Session.hxx"
#include "OutcomeJson.hxx"
#include "PartInfo.hxx"
#include "PictureReport.hxx"
#include "RunnerOptions.hxx"
#include "Transcript.hxx"
#include "UnseenHostErrors.hxx"
#include "nxhost/Drawings.hxx"
#include "nxhost/Excel.hxx"
#include "nxhost/HostEvents.hxx"
#include "nxhost/HostSession.hxx"
#include "nxhost/PluginHost.hxx"
#include "nxhost/PluginMenus.hxx"
#include "nxhost/ScriptedUser.hxx"

#ifndef NXHOST_DEFAULT_INSTALL_DIR
#define NXHOST_DEFAULT_INSTALL_DIR "install"
#endif

namespace {

using nxhost::runner::Options;
using nxhost::runner::unseenHostErrors;

enum ExitCode { kDone = 0, kError = 1, kNotLoaded = 2, kScriptFailed = 3, kUnanswered = 4, kSaveFailed = 5, kUsage = 64 };

// A run that ends before there is a transcript to print: the error on stderr, and with --json as
// the one document on stdout as well.
int stopped(bool json, const std::string& error, int exitCode) {
    if (json) std::cout << nxhost::runner::errorJson(error, exitCode) << "\n";
    std::cerr << "nxhost: " << error << "\n";
    return exitCode;
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
}

// Whether the library's menu offers the button; a library that ships no menu offers any.
bool menuOffers(const std::string& library, const std::string& button) {
    const auto menu = nxhost::pluginMenu(library);
    if (!menu) return true;
    for (const nxhost::MenuButton& offered : *menu)
        if (offered.name == button) return true;
    return false;
}

// The library's name as the user knows it: zentrikToolKits for .../libzentrikToolKits.so.
std::string libraryName(const std::string& library) {
    std::string name = library.substr(library.rfind('/') + 1);
    if (name.size() > 3 && name.compare(name.size() - 3, 3, ".so") == 0) name.resize(name.size() - 3);
    if (library.find('/') != std::string::npos && name.rfind("lib", 0) == 0 && name.size() > 3) name.erase(0, 3);
    return name;
}

// Saves every open part; a part that cannot be saved is named and the others are still saved.
std::string saveAll(NXOpen::PartCollection& parts) {
    std::string failures;
    for (NXOpen::BasePart* part : parts.ToArray()) {
        try {
            part->Save();
        } catch (const std::exception& e) {
            failures += (failures.empty() ? "" : "; ") + std::string(e.what());
        }
    }
    return failures;
}

// The files the host would not read since the event at that index, each with why.
std::string refusedFiles(std::size_t eventsBefore) {
    std::string refused;
    const std::vector<nxhost::HostEvent>& all = nxhost::events();
    for (std::size_t index = eventsBefore; index < all.size(); ++index)
        if (all[index].kind == nxhost::EventKind::FileRefused)
            refused += (refused.empty() ? "" : "; ") + all[index].title + " (" + all[index].text + ")";
    return refused;
}

int press(const Options& options) {
    const nxhost::runner::InstallChoice chosen = nxhost::runner::chooseInstallFolder(options.installDir, NXHOST_DEFAULT_INSTALL_DIR);
    for (const std::string& note : chosen.notes) std::cerr << "nxhost: " << note << "\n";
    const std::string& install = chosen.folder;
    ::setenv("zentrikToolKits_Dir", install.c_str(), 1);
    if (options.applicationModule) nxhost::setApplicationModule(*options.applicationModule);
    NXOpen::PartCollection* parts = NXOpen::Session::GetSession()->Parts();
    std::vector<std::string> watched{install};
    if (!options.partPath.empty()) {
        auto* part = dynamic_cast<NXOpen::Part*>(parts->Open(options.partPath));
        parts->SetDisplay(part);
        watched.push_back(folderOf(part->FullPath().str()));
    }
    if (!options.scriptPath.empty())
        for (nxhost::UserAction& action : nxhost::readScriptFile(options.scriptPath)) nxhost::user().add(std::move(action));
    if (options.translucency) nxhost::setTranslucencyDisplay(*options.translucency);
    // The runner's user stops at the first action that cannot be done, as a person would.
    nxhost::user().stopAtFirstFailure(true);

    const nxhost::runner::ChangeWatch watch(watched);
    const std::size_t eventsBefore = nxhost::events().size();
    nxhost::PressOutcome outcome = nxhost::pressButton(options.library, options.button);
    if (!outcome.ran) return stopped(options.json, outcome.error, kNotLoaded);
    // A file the host refused (a layout no dialog could be built from) is why the actions were not
    // played; the script is not to blame for them.
    const std::string refused = refusedFiles(eventsBefore);
    const bool unplayed = !nxhost::user().empty();
    if (unplayed && refused.empty())
        nxhost::user().fail("", std::to_string(nxhost::user().size()) + " scripted action(s) were left over",
                            nxhost::user().front().line);
    nxhost::user().clear();

    nxhost::runner::RunReport report;
    int code = kDone;
    const bool answered = outcome.answered && menuOffers(options.library, options.button);
    if (!answered) {
        report.failure = "no command of " + libraryName(options.library) + " answered " + options.button;
        code = kUnanswered;
    } else if (!nxhost::user().firstFailure().empty()) {
        report.failure = "the user script failed at " + nxhost::user().firstFailure() + "; nothing was saved";
        code = kScriptFailed;
    } else if (unplayed) {
        report.failure = "the host refused " + refused + "; nothing was saved";
        code = kError;
    } else if (options.save) {
        const std::string failures = saveAll(*parts);
        if (!failures.empty()) {
            report.failure = "saving failed: " + failures;
            code = kSaveFailed;
        }
    }
    // A command that met a damaged or hostile file says so in its own words and carries on; the
    // press did not do what was asked all the same.
    if (code == kDone && !refused.empty()) {
        report.failure = "the host refused " + refused;
        code = kError;
    }
    if (code == kDone) {
        const std::string unseen = unseenHostErrors(eventsBefore);
        if (!unseen.empty()) {
            report.failure = "the host refused a call and the user was not told: " + unseen;
            code = kError;
        }
    }
    // A shown Excel stays open after the command; its view files show the workbooks as they are now.
    nxhost::excel::refreshViews();
    // The transcript is printed whatever the change report meets.
    try {
        report.changes = watch.changes(eventsBefore);
    } catch (const std::exception& e) {
        if (code == kDone) {
            report.failure = std::string("the changes cannot be reported: ") + e.what();
            code = kError;
        }
    }
    report.exitCode = code;
    nxhost::runner::printTranscript(std::cout, options.json, report);
    if (!report.failure.empty()) std::cerr << "nxhost: " << report.failure << "\n";
    return code;
}

int buttons(const Options& options) {
    std::vector<std::string> libraries{options.library};
    if (options.library.empty()) libraries = nxhost::menuLibraries();
    std::vector<std::pair<std::string, std::vector<nxhost::MenuButton>>> menus;
    for (const std::string& library : libraries) {
        auto menu = nxhost::pluginMenu(library);
        if (!menu) return stopped(options.json, library + " ships no menu file (" + nxhost::menuPath(library) + ")", kError);
        menus.emplace_back(libraryName(library), std::move(*menu));
    }
    if (options.json) {
        std::cout << nxhost::runner::buttonsJson(menus) << "\n";
        return kDone;
    }
    for (const auto& [library, menu] : menus) {
        std::cout << library << ":\n";
        for (const nxhost::MenuButton& button : menu) std::cout << "  " << button.name << "  " << button.label << "\n";
    }
    return kDone;
}

int info(const Options& options) {
    NXOpen::PartLoadStatus* loadStatus = nullptr;
    auto* part = dynamic_cast<NXOpen::Part*>(NXOpen::Session::GetSession()->Parts()->Open(options.partPath, &loadStatus));
    const std::unique_ptr<NXOpen::PartLoadStatus> status(loadStatus);
    const std::string description = nxhost::describePart(*part);
    nxhost::runner::PartFaults faults;
    // A part the file names that could not be loaded (a component) is a fault of the file.
    for (int i = 0; status && i < status->NumberUnloadedParts(); ++i) faults.notLoaded.push_back(status->FailureReason(i));
    if (options.check) {
        faults.check.emplace();
        for (NXOpen::BasePart* loaded : NXOpen::Session::GetSession()->Parts()->ToArray())
            for (const std::string& finding : nxhost::checkPart(*loaded)) faults.check->emplace_back(loaded->FullPath().str(), finding);
    }
    const bool faulty = !faults.notLoaded.empty() || (faults.check && !faults.check->empty());
    const int result = faulty ? kError : kDone;

    if (options.json) {
        std::cout << nxhost::runner::partInfoJson(description, faults, result) << "\n";
    } else {
        std::cout << description;
        // The check's findings go with the description.
        if (faults.check) {
            for (const auto& [file, finding] : *faults.check) std::cout << "check: " << file << ": " << finding << "\n";
            if (faults.check->empty()) std::cout << "check: every body is valid\n";
        }
    }
    for (const std::string& reason : faults.notLoaded) std::cerr << "nxhost: not loaded: " << reason << "\n";
    if (faults.check && !faults.check->empty())
        std::cerr << "nxhost: " << options.partPath << ": the check found " << faults.check->size() << " fault(s)\n";
    return result;
}

// Writes the picture of one drawing sheet and says where it is.
int show(const Options& options) {
    auto* part = dynamic_cast<NXOpen::Part*>(NXOpen::Session::GetSession()->Parts()->Open(options.partPath));
    nxhost::writeSheetPicture(*part, options.sheet, options.svgPath);
    if (options.json)
        std::cout << nxhost::runner::picturesJson({{options.sheet, options.svgPath}}) << "\n";
    else
        std::cout << "picture of sheet " << options.sheet << " written to " << options.svgPath << "\n";
    return kDone;
}

}  // namespace

int main(int argc, char** argv) {
    nxhost::runner::preferHugeHeapPages();
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    Options options;
    try {
        options = nxhost::runner::parseOptions(arguments);
        nxhost::runner::checkNamedPaths(options);
    } catch (const std::invalid_argument& e) {
        // The command line did not parse, so --json is looked for among its words.
        stopped(std::find(arguments.begin(), arguments.end(), "--json") != arguments.end(), e.what(), kUsage);
        std::cerr << nxhost::runner::usage();
        return kUsage;
    }
    try {
        if (options.command == "help") {
            std::cout << nxhost::runner::usage();
            return kDone;
        }
        if (options.command == "new") {
            nxhost::createEmptyPartFile(options.partPath, options.units, options.force);
            if (options.json)
                std::cout << nxhost::runner::createdJson(options.partPath) << "\n";
            else
                std::cout << "created " << options.partPath << "\n";
            return kDone;
        }
        if (options.command == "buttons") return buttons(options);
        if (options.command == "info") return info(options);
        if (options.command == "show") return show(options);
        return press(options);
    } catch (const nxhost::ScriptError& e) {
        return stopped(options.json, e.what(), kScriptFailed);
    } catch (const std::exception& e) {
        return stopped(options.json, e.what(), kError);
    }
}
