#include "nxhost/Platform.hxx"
#include "platform/afxwin.h"

namespace {
int live = 0;
int constructed = 0;
}  // namespace

namespace nxhost {
int liveApplicationObjects() { return live; }
int constructedApplicationObjects() { return constructed; }
}  // namespace nxhost

CWinApp::CWinApp(const char*) {
    ++live;
    ++constructed;
}

CWinApp::~CWinApp() { --live; }

const AFX_MSGMAP* CWinApp::GetMessageMap() const { return GetThisMessageMap(); }

const AFX_MSGMAP* CWinApp::GetThisMessageMap() {
    static const AFX_MSGMAP messageMap = {nullptr};
    return &messageMap;
}
