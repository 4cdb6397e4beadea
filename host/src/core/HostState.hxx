// The stand-in's session state: one instance, replaced whole by resetSession.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "NXOpen/Part.hxx"
#include "nxhost/Faults.hxx"
#include "nxhost/HostEvents.hxx"
#include "nxhost/ScriptedUser.hxx"

namespace nxhost {

struct ArmedFault {
    FaultKind kind;
    int code;
    int skip;
};

struct UndoMarkRecord {
    std::string name;
    int visibility;
};

struct HostState {
    std::vector<HostEvent> events;
    int ufDepth = 0;
    int aliveDialogs = 0;
    bool listingOpen = false;
    std::multimap<std::string, ArmedFault> faults;
    ScriptedUser user;

    std::vector<std::unique_ptr<NXOpen::BasePart>> parts;
    NXOpen::Part* work = nullptr;
    NXOpen::BasePart* display = nullptr;

    unsigned int nextUndoMark = 1;
    std::map<unsigned int, UndoMarkRecord> undoMarks;

    std::string translation;  // storage behind UF_translate_variable's answer
};

HostState& state();
void replaceState();

}  // namespace nxhost
