// The Windows message box of the platform's class library: a modal box owned by the application,
// titled with the application's caption (here the name of the module that shows it).
#pragma once

#include "platform/ole_types.h"

// Buttons and icons.
constexpr UINT MB_OK = 0x00000000;
constexpr UINT MB_ICONERROR = 0x00000010;
constexpr UINT MB_ICONWARNING = 0x00000030;
constexpr UINT MB_ICONINFORMATION = 0x00000040;

// Answers.
constexpr int IDOK = 1;

// Shows the text and waits until the user closes the box. Boxes with other buttons than OK are not
// offered here. Returns IDOK.
int AfxMessageBox(const char* text, UINT type = MB_OK, UINT helpId = 0);
