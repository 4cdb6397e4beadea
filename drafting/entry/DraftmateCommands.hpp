// The drafting wizard's button names and the dialog each one runs, in the order they are compared.
#pragma once

#include <vector>

#include "common/CommandDispatch.hpp"

namespace zentrik {

const std::vector<EntryCommand>& draftmateCommands();

}  // namespace zentrik
