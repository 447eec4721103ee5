#pragma once

#include "listing/SystemError.h"

#include <string>

// The texts the file commands show. A line break is a single CR (code 13).
namespace CommandTexts {

inline const std::string NotOpen = "Two directories not open.";
inline const std::string SameDirectory = "Can't copy or move to same directory";
inline const std::string NothingMarked = "Nothing check marked";

// word " " count " check marked file(s) from" CR sourceDir CR " to" CR targetDir.
std::string CopyMoveConfirmation(const std::string& word, int count, const std::string& sourceDir,
                                 const std::string& targetDir);
// "Delete " count " check marked file(s) from" CR sourceDir.
std::string DeleteConfirmation(int count, const std::string& sourceDir);
// "Can not Copy or Move ReadOnly file " source " to " target.
std::string ReadOnlyNotice(const std::string& source, const std::string& target);
// "Could not copy " source " to " dest CR "Error Code = -28 (No space left on device)".
std::string CopyFailure(const std::string& source, const std::string& dest,
                        const SystemError& error);
// "Could not delete " file.
std::string CouldNotDelete(const std::string& file);

} // namespace CommandTexts
