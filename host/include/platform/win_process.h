// Starting a program the way the Windows runtime does. The stand-in records the command line and
// starts nothing.
#pragma once

// Window show codes.
#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_SHOW 5  // activate and show the window in its current size and position

extern "C" {
// Returns a value above 31 when the program was started.
unsigned int WinExec(const char* commandLine, unsigned int showCode);
}
