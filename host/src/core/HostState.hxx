// The stand-in's session state: one instance, replaced whole by resetSession.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "NXOpen/Part.hxx"
#include "core/HostAllocations.hxx"
#include "nxhost/Faults.hxx"
#include "nxhost/HostEvents.hxx"
#include "nxhost/ScriptedUser.hxx"
#include "uf/uf.h"

namespace nxhost {

struct ArmedFault {
    FaultKind kind;
    int code;
    int skip;
    std::function<void()> action;  // when set, runs in place of a failure
};

struct UndoMarkRecord {
    std::string name;
    int visibility;
};

struct HostState {
    std::vector<HostEvent> events;
    int ufDepth = 0;
    int ufInitializeCalls = 0;  // successful calls since the session began
    int ufTerminateCalls = 0;
    int aliveDialogs = 0;
    bool listingOpen = false;
    std::multimap<std::string, ArmedFault> faults;
    ScriptedUser user;

    std::vector<std::unique_ptr<NXOpen::BasePart>> parts;
    NXOpen::Part* work = nullptr;
    NXOpen::Part* display = nullptr;

    unsigned int nextUndoMark = 1;
    std::map<unsigned int, UndoMarkRecord> undoMarks;

    std::string translation;  // storage behind UF_translate_variable's answer

    int applicationModule = UF_APP_MODELING;
    HostAllocations allocations;

    // What an area of the stand-in keeps per session (see areaState).
    std::map<std::type_index, std::shared_ptr<void>> areas;

    int openBuilders = 0;  // builders created and not yet destroyed
    long objectInterfaceCalls = 0;  // times the session or its UI was asked for, to see a command run

    // The help contexts pushed and not yet popped, innermost last.
    std::vector<std::string> helpContexts;
};

HostState& state();
void replaceState();

// The per-session state of one area, made on first use and dropped with the session.
template <typename T>
T& areaState() {
    std::shared_ptr<void>& slot = state().areas[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
}

}  // namespace nxhost
