#pragma once

#include <string>

// The side path a command-line argument names: a directory, or a directory,
// "/" and a mask. The last component is the mask when it holds "*" or "?";
// otherwise the whole argument is the directory and the mask is "*.*". A
// relative directory is taken from currentDir (absolute); "." and ".."
// components are removed by text, without looking at the disk. The bytes of
// the names are kept.
std::string SidePathFromArgument(const std::string& argument, const std::string& currentDir);

// path made absolute from currentDir and cleaned of ".", ".." and repeated
// "/"; no trailing "/" except for the root itself.
std::string CleanAbsoluteDirectory(const std::string& path, const std::string& currentDir);
