#pragma once

#include <string>
#include <vector>

// Runs the window program: the main window with both sides empty, or with the
// given side paths (each a directory, "/" and a mask; at most two) chosen as
// the directory dialog would leave them. Returns the exit code.
int RunKolvetWindow(int& argc, char** argv, const std::vector<std::string>& sidePaths);

// The part of RunKolvetWindow after the application object exists: creates
// the forms, shows the main window, chooses the given sides (a side that
// cannot be opened is reported in the default error box and stays empty),
// runs the event loop until the main window closes, destroys the forms and
// returns 0.
int RunKolvetForms(const std::vector<std::string>& sidePaths);
