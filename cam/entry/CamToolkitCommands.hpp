// The CAM toolkit's button names and the command each one runs, in the order they are compared.
#pragma once

#include <vector>

#include "common/CommandDispatch.hpp"

namespace zentrik {

const std::vector<EntryCommand>& camToolkitCommands();

}  // namespace zentrik
