/*
 * Splits a path at its last slash and joins the parts again.
 */
#include "listing/PathText.h"

std::string DirectoryPart(std::string_view path) {
    const auto slash = path.rfind('/');
    if (slash == std::string_view::npos)
        return {};
    // The slash stays in the directory part, so "/a" gives "/" and not an empty text.
    return std::string(path.substr(0, slash + 1));
}

std::string MaskPart(std::string_view path) {
    const auto slash = path.rfind('/');
    if (slash == std::string_view::npos)
        return std::string(path);
    return std::string(path.substr(slash + 1));
}

std::string JoinPath(std::string_view dir, std::string_view mask) {
    std::string path(dir);
    // An empty dir also gets a slash, so the result then starts at the root.
    if (path.empty() || path.back() != '/')
        path += '/';
    path += mask;
    return path;
}

std::string SearchedDirectory(std::string_view path) {
    std::string dir = DirectoryPart(path);
    if (dir.empty())
        return ".";
    return dir;
}
