/*
 * Builds the message texts of the file commands by plain concatenation, inserting words, counts
 * and paths exactly as given.
 */
#include "fileops/CommandTexts.h"

namespace CommandTexts {

std::string CopyMoveConfirmation(const std::string& word, int count, const std::string& sourceDir,
                                 const std::string& targetDir) {
    // With "Copy" and 3 the first line reads "Copy 3 check marked file(s) from"; the two
    // directories and " to" follow on lines of their own.
    return word + " " + std::to_string(count) + " check marked file(s) from\r" + sourceDir +
           "\r to\r" + targetDir;
}

std::string DeleteConfirmation(int count, const std::string& sourceDir) {
    return "Delete " + std::to_string(count) + " check marked file(s) from\r" + sourceDir;
}

std::string ReadOnlyNotice(const std::string& source, const std::string& target) {
    return "Can not Copy or Move ReadOnly file " + source + " to " + target;
}

std::string CopyFailure(const std::string& source, const std::string& dest,
                        const SystemError& error) {
    return "Could not copy " + source + " to " + dest + "\r" + error.errorCodeText();
}

std::string CouldNotDelete(const std::string& file) {
    return "Could not delete " + file;
}

} // namespace CommandTexts
