/*
 * Turns a command-line argument into a side path by text alone. SidePathFromArgument decides
 * whether the last component is a mask, then has CleanAbsoluteDirectory resolve the directory and
 * joins the two again.
 */
#include "app/SidePath.h"

#include "listing/PathText.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

bool holdsWildcard(std::string_view component) {
    return component.find_first_of("*?") != std::string_view::npos;
}

// Keeps empty parts, so /a//b gives an empty part, a, another empty part and b. The parts point
// into path and must not outlive it.
std::vector<std::string_view> components(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        parts.push_back(path.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

} // namespace

std::string CleanAbsoluteDirectory(const std::string& path, const std::string& currentDir) {
    const std::string absolute =
        !path.empty() && path.front() == '/' ? path : currentDir + "/" + path;
    std::vector<std::string_view> kept;
    for (const std::string_view part : components(absolute)) {
        if (part.empty() || part == ".")
            continue;
        if (part == "..") {
            // At the root there is nothing to drop, so /../a becomes /a, while ../c taken from
            // /a/b becomes /a/c.
            if (!kept.empty())
                kept.pop_back();
            continue;
        }
        kept.push_back(part);
    }
    if (kept.empty())
        return "/";
    std::string clean;
    for (const std::string_view part : kept) {
        clean.push_back('/');
        clean.append(part);
    }
    return clean;
}

std::string SidePathFromArgument(const std::string& argument, const std::string& currentDir) {
    const std::string last = MaskPart(argument);
    if (!holdsWildcard(last))
        return JoinPath(CleanAbsoluteDirectory(argument, currentDir), "*.*");
    return JoinPath(CleanAbsoluteDirectory(DirectoryPart(argument), currentDir), last);
}
