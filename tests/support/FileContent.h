#pragma once

#include <fstream>
#include <sstream>
#include <string>

// The bytes of the file at path; "" when it cannot be read.
inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}
