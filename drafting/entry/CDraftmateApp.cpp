#include "drafting/entry/CDraftmateApp.hpp"

BEGIN_MESSAGE_MAP(CDraftmateApp, CWinApp)
END_MESSAGE_MAP()

CDraftmateApp::CDraftmateApp() : CWinApp(nullptr) {}
CDraftmateApp::~CDraftmateApp() = default;

// The one application object of the library.
CDraftmateApp theApp;
