// Builders created and not yet destroyed. A test checks it is 0 after every button press.
#pragma once

namespace nxhost {

int openBuilderCount();

}  // namespace nxhost
