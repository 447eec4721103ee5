#pragma once

#include <string>
#include <string_view>

// A side's path is a directory, "/" and a mask. The directory part is
// everything up to and including the last "/" (empty when there is none), the
// mask part everything after it.
std::string DirectoryPart(std::string_view path);
std::string MaskPart(std::string_view path);

// The path a confirmed directory choice gives: dir, a "/" unless dir already
// ends with one, then mask.
std::string JoinPath(std::string_view dir, std::string_view mask);

// The directory that a search of path reads: its directory part, or "." (the
// working directory) when the path has none.
std::string SearchedDirectory(std::string_view path);
