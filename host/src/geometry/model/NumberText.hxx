// Numbers as the stand-in writes them: the shortest text that reads back as the same double (for
// expressions), and the "%g" form of listings.
#pragma once

#include <string>

namespace nxhost {

std::string shortestText(double value);
// "%g", with a residue below 1e-9 written as 0 so listings show no "-0" or "1e-16".
std::string listingText(double value);

}  // namespace nxhost
