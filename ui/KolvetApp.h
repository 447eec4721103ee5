#pragma once

#include <string>
#include <vector>

// Runs the window program: the main window with both sides empty, or with the
// given side paths (each a directory, "/" and a mask; at most two) chosen as
// the directory dialog would leave them. Returns the exit code.
int RunKolvetWindow(int& argc, char** argv, const std::vector<std::string>& sidePaths);
