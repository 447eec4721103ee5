#pragma once

#include <memory>
#include <string>
#include <string_view>

struct UCollator;

// Locale-aware, case-insensitive collation of shown names by ICU sort keys.
// Compute a key once per entry; comparing keys is a byte comparison.
class NameCollator {
public:
    // The collation of the user's locale (LC_ALL, LC_COLLATE, LANG).
    static const NameCollator& user();

    // The ICU locale that a POSIX locale name gives: "de_DE.UTF-8@euro" gives
    // "de_DE"; "C", "POSIX" and an empty name give the root locale "".
    static std::string localeFromPosix(const std::string& posix);

    explicit NameCollator(const std::string& icuLocale);
    ~NameCollator();
    NameCollator(const NameCollator&) = delete;
    NameCollator& operator=(const NameCollator&) = delete;

    // The sort key of a shown name (UTF-8). Equal keys mean names equal but
    // for case. Safe to call from several threads at once: it only reads the
    // collator, which ICU allows concurrently.
    std::string sortKey(std::string_view shownName) const;

private:
    UCollator* collator_ = nullptr;
};
