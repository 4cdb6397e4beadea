// The drafting wizard's application object: made when the library loads, gone when it unloads.
#pragma once

#include "platform/afxwin.h"

class CDraftmateApp : public CWinApp {
public:
    CDraftmateApp();
    ~CDraftmateApp() override;

    DECLARE_MESSAGE_MAP()
};
