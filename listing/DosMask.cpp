/*
 * Matches names against a mask in folded code points rather than bytes. The constructor folds the
 * mask once and settles the special forms; matches() folds each name the same way and runs
 * wildMatch, a second time with the shortened mask for names without a dot.
 */
#include "listing/DosMask.h"

#include "listing/Utf8.h"

#include <unicode/uchar.h>

namespace {

// A byte that is not UTF-8 becomes a value above every code point, so that it
// never equals a character.
constexpr char32_t InvalidByteBase = 0x110000;

// Folding is one to one, so "?" still stands for one character; a stray byte 0xFF becomes
// 0x1100FF.
std::u32string folded(std::string_view text) {
    std::u32string units;
    units.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Char ch = DecodeUtf8(text, at);
        if (ch.valid)
            units += static_cast<char32_t>(
                ::u_foldCase(static_cast<UChar32>(ch.code), U_FOLD_CASE_DEFAULT));
        else
            units += InvalidByteBase + static_cast<unsigned char>(text[at]);
        at += ch.length;
    }
    return units;
}

} // namespace

DosMask::DosMask(std::string_view mask)
    : mask_(folded(mask)), endsInDotStar_(mask.ends_with(".*")),
      matchesAll_(mask == "*" || mask == "*.*"), empty_(mask.empty()) {
    if (endsInDotStar_)
        undotted_ = mask_.substr(0, mask_.size() - 2);
}

bool DosMask::matches(std::string_view name) const {
    if (empty_)
        return false;
    if (matchesAll_)
        return true;
    const std::u32string units = folded(name);
    if (wildMatch(mask_, units))
        return true;
    // The dot test matters: without it "a?c.*" would accept "a.c" through "a?c".
    return endsInDotStar_ && units.find(U'.') == std::u32string::npos &&
           wildMatch(undotted_, units);
}

bool DosMask::wildMatch(const std::u32string& mask, const std::u32string& name) {
    // Greedy with one backtrack point: linear for masks with a single "*",
    // and never exponential.
    std::size_t m = 0, n = 0, star = std::u32string::npos, resume = 0;
    while (n < name.size()) {
        if (m < mask.size() && (mask[m] == U'?' || mask[m] == name[n])) {
            ++m;
            ++n;
        } else if (m < mask.size() && mask[m] == U'*') {
            star = m++;
            resume = n;
        } else if (star != std::u32string::npos) {
            // Let the last star take one more character and retry. With "*ab" on "aab", "b" fails
            // at the second "a", so matching resumes there and succeeds.
            m = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    // Stars left over match nothing, so "a*" fits "a".
    while (m < mask.size() && mask[m] == U'*')
        ++m;
    return m == mask.size();
}
