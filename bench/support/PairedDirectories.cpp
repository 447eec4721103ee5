/*
 * Fills both directories with one-byte files: even numbers share a name on both sides, odd ones
 * differ, as in src/file-000001.dat against tgt/other-000001.dat.
 */
#include "support/PairedDirectories.h"

#include <cstdio>

PairedDirectories::PairedDirectories(int filesPerSide) {
    const std::time_t base = TestDir::localTime(2020, 5, 17, 10, 30, 0);
    char name[64];
    for (int i = 0; i < filesPerSide; ++i) {
        const std::time_t time = base + 61 * i;
        std::snprintf(name, sizeof name, "src/file-%06d.dat", i);
        root.write(name, "x", time);
        const bool paired = i % 2 == 0;
        std::snprintf(name, sizeof name, paired ? "tgt/file-%06d.dat" : "tgt/other-%06d.dat", i);
        // Pairs 0, 20, 40 and so on get a target one hour newer.
        root.write(name, "x", paired && i % 20 == 0 ? time + 3600 : time);
    }
}
