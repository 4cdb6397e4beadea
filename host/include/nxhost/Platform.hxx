// What the stand-in's Windows framework pieces let tests see.
#pragma once

namespace nxhost {

// Application objects alive now, and constructed since the process started.
int liveApplicationObjects();
int constructedApplicationObjects();

}  // namespace nxhost
