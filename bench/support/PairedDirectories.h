#pragma once

#include "support/TestDir.h"

#include <string>

// A source and a target directory of filesPerSide files each: half of the
// names on both sides, a tenth of those pairs with another time.
struct PairedDirectories {
    explicit PairedDirectories(int filesPerSide);

    TestDir root;
    std::string source = root.mkdir("src");
    std::string target = root.mkdir("tgt");
};
