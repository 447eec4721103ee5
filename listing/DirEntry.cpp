#include "listing/DirEntry.h"

int CompareNames(const DirEntry& a, const DirEntry& b) {
    // std::string compares as unsigned bytes, which is how ICU keys order.
    if (const int byKey = a.key.compare(b.key); byKey != 0)
        return byKey < 0 ? -1 : 1;
    const int byName = a.name.compare(b.name);
    if (byName == 0)
        return 0;
    return byName < 0 ? -1 : 1;
}
