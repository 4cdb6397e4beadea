// File names as the host's platform treats them: compared without regard to letter case, for every
// letter that has a case (a name that differs from a file of its folder only in case names that
// file), and some names kept for devices.
#pragma once

#include <string>
#include <string_view>

namespace nxhost {

// Whether something of that name is in its folder: the name itself, or an entry whose name differs
// from it only in letter case. followLinks: a symbolic link counts only when what it names is
// there; otherwise a link, even one to nothing, counts as something the user made there. A name
// the system will not let the host look at (no permission to search its folder, a loop of links)
// counts as there: it is no free name, and reading it tells the reason.
bool nameTaken(const std::string& path, bool followLinks);

// The path of an entry of the folder whose name differs from the path's last name only in letter
// case (followLinks as above); empty when there is none.
std::string entryInOtherCase(const std::string& path, bool followLinks);

// Whether the platform keeps the file name for a device: con, prn, aux, nul, com1 to com9 and lpt1
// to lpt9, in any letter case, alone or followed by any extension ("nul.prt", "COM1.tar.gz"). A
// file of that name cannot be made: what is written to it goes to the device.
bool isReservedDeviceName(std::string_view fileName);

}  // namespace nxhost
