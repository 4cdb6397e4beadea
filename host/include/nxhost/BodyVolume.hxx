// The exact volume of a body, for tests and the runner to check what a command cut or added.
#pragma once

namespace NXOpen {
class Body;
}

namespace nxhost {

// 0 for a sheet body.
double bodyVolume(const NXOpen::Body& body);

}  // namespace nxhost
