// The rules of an enumeration's chosen member, shared by the Enumeration block and by property
// lists, so both refuse the same values.
#pragma once

#include <string>

#include "ui/BlockState.hxx"

namespace nxhost {

// Sets an enumeration property (by name, normally "Value") to a member index; throws
// NXOpen::NXException for an index that is not a member.
void setEnumValue(BlockState& block, const std::string& name, int member);
// The text of the chosen member; throws NXOpen::NXException when there is none.
std::string enumValueText(const BlockState& block, const std::string& name);

}  // namespace nxhost
