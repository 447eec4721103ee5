#pragma once

#include <string>

// One marked file of a command, with the paths it is acted on by.
struct FileWorkItem {
    std::string name;   // the real name, as the directory holds it
    std::string source; // source directory + name
    std::string target; // target directory + name; empty for a delete
};
