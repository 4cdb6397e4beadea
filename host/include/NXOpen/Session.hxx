#pragma once

#include "NXOpen/ListingWindow.hxx"
#include "NXOpen/NXString.hxx"
#include "NXOpen/PartCollection.hxx"

namespace NXOpen {

class AttributeManager;
class UpdateManager;

class Session {
public:
    typedef unsigned int UndoMarkId;
    // A mark's visibility 0 is a visible mark, 1 an invisible one.
    enum MarkVisibility { MarkVisibilityVisible = 0, MarkVisibilityInvisible = 1 };

    static Session* GetSession();

    PartCollection* Parts();
    NXOpen::ListingWindow* ListingWindow();
    NXOpen::AttributeManager* AttributeManager();
    NXOpen::UpdateManager* UpdateManager();

    UndoMarkId SetUndoMark(MarkVisibility visibility, const NXString& name);
    void SetUndoMarkName(UndoMarkId mark, const NXString& name);
    void DeleteUndoMark(UndoMarkId mark, const char* name);

private:
    Session() = default;
};

}  // namespace NXOpen
