#pragma once

#include "NXOpen/Session.hxx"

namespace NXOpen {

class UpdateManager {
public:
    // Brings the model up to date for the changes made since the undo mark and returns the number
    // of errors met. The stand-in's model is always up to date, so it answers 0. Throws
    // NXException for a mark that does not exist.
    int DoUpdate(Session::UndoMarkId mark);
};

}  // namespace NXOpen
