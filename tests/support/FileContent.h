#pragma once

#include <sys/stat.h>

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

// Whether anything at all is at path, a dangling symbolic link too.
inline bool Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}
