#pragma once

#include <string>
#include <string_view>
#include <vector>

// A DOS-style file mask: "*" matches any run of characters, "?" exactly one,
// everything else itself with case folded (Unicode simple case folding, so
// "É" matches "é" too). A mask ending in ".*" also matches names without a
// dot. An empty mask matches nothing. Bytes that are not UTF-8 match only
// themselves (or a wildcard).
class DosMask {
public:
    explicit DosMask(std::string_view mask);

    // Whether the whole name (one file name, no directory) fits the mask.
    bool matches(std::string_view name) const;

private:
    static bool wildMatch(const std::u32string& mask, const std::u32string& name);

    std::u32string mask_;
    std::u32string undotted_; // the mask without its trailing ".*", for names without a dot
    bool endsInDotStar_ = false;
    bool matchesAll_ = false;
    bool empty_ = true;
};
