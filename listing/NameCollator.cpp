#include "listing/NameCollator.h"

#include <unicode/ucol.h>
#include <unicode/ustring.h>

#include <cstdlib>
#include <vector>

namespace {

// The first non-empty of the variables that choose the collation locale.
std::string collationLocaleVariable() {
    for (const char* name : {"LC_ALL", "LC_COLLATE", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value)
            return value;
    }
    return {};
}

// The key's terminating zero is left out: it would only ever tie. The string
// is made at its exact size, since a list holds one key per file.
std::string keyOf(const UCollator* collator, const UChar* text, int32_t length) {
    uint8_t stackKey[512];
    const int32_t needed = ::ucol_getSortKey(collator, text, length, stackKey, sizeof stackKey);
    if (needed <= 0)
        return {};
    if (needed <= static_cast<int32_t>(sizeof stackKey))
        return std::string(reinterpret_cast<const char*>(stackKey), needed - 1);
    std::vector<uint8_t> heapKey(static_cast<std::size_t>(needed));
    ::ucol_getSortKey(collator, text, length, heapKey.data(), needed);
    return std::string(reinterpret_cast<const char*>(heapKey.data()), needed - 1);
}

} // namespace

std::string NameCollator::localeFromPosix(const std::string& posix) {
    // "de_DE.UTF-8@euro" names the ICU locale "de_DE".
    const std::string base = posix.substr(0, posix.find_first_of(".@"));
    if (base == "C" || base == "POSIX")
        return {};
    return base;
}

const NameCollator& NameCollator::user() {
    static const NameCollator collator(localeFromPosix(collationLocaleVariable()));
    return collator;
}

NameCollator::NameCollator(const std::string& icuLocale) {
    UErrorCode status = U_ZERO_ERROR;
    collator_ = ::ucol_open(icuLocale.c_str(), &status);
    if (U_FAILURE(status) || !collator_) {
        // An unknown locale falls back inside ICU; a hard failure takes root.
        status = U_ZERO_ERROR;
        collator_ = ::ucol_open("", &status);
    }
    if (collator_)
        ::ucol_setStrength(collator_, UCOL_SECONDARY);
}

NameCollator::~NameCollator() {
    ::ucol_close(collator_);
}

std::string NameCollator::sortKey(std::string_view shownName) const {
    // Without ICU data the names still order, by their bytes.
    if (!collator_)
        return std::string(shownName);
    // Shown names are valid UTF-8, so the conversion cannot fail for them;
    // anything else is substituted rather than dropped.
    UChar stackText[256];
    std::vector<UChar> heapText;
    UChar* text = stackText;
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    ::u_strFromUTF8WithSub(text, 256, &length, shownName.data(),
                           static_cast<int32_t>(shownName.size()), 0xFFFD, nullptr, &status);
    if (status == U_BUFFER_OVERFLOW_ERROR || length > 256) {
        heapText.resize(static_cast<std::size_t>(length));
        text = heapText.data();
        status = U_ZERO_ERROR;
        ::u_strFromUTF8WithSub(text, length, &length, shownName.data(),
                               static_cast<int32_t>(shownName.size()), 0xFFFD, nullptr, &status);
    }
    return keyOf(collator_, text, length);
}
