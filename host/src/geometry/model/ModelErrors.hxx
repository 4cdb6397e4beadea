// How the geometric model refuses a call of the object interface.
#pragma once

#include <string>

#include "NXOpen/NXException.hxx"

namespace nxhost {

constexpr int kModelError = 1100;

[[noreturn]] inline void refuseModel(const std::string& why) { throw NXOpen::NXException(kModelError, why); }

}  // namespace nxhost
