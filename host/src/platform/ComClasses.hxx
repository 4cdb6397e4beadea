// The stand-in's class registry: areas register the automation classes they serve (Excel) under a
// program id, and CoCreateInstance makes objects through it.
#pragma once

#include <functional>
#include <string>

#include "platform/ole_interfaces.h"

namespace nxhost::com {

// Makes a new object and asks it for the interface; returns the HRESULT of that.
using ClassFactory = std::function<HRESULT(REFIID interfaceId, void** object)>;

void registerClass(const std::string& programId, const CLSID& classId, ClassFactory factory);

}  // namespace nxhost::com
