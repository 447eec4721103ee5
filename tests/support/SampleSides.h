#pragma once

#include "support/TestDir.h"

#include <ctime>
#include <string>

// Two sides under one test directory, src and tgt: source a.txt, b.txt and
// d.txt; target b.txt (same time), c.txt and d.txt (two seconds later), with
// the listing lines they make.
namespace SampleSides {

inline std::time_t Older() {
    return TestDir::localTime(1995, 7, 3, 14, 5, 30);
}
inline std::time_t Newer() {
    return TestDir::localTime(2003, 11, 28, 0, 7, 0);
}

inline const std::string Spaces44(44, ' ');
inline const std::string A = " a.txt                 5   7/03/95   2:05pm ";
inline const std::string B = " b.txt                 2   7/03/95   2:05pm ";
inline const std::string C = " c.txt                 3  11/28/03  12:07am ";
inline const std::string DSource = " d.txt                 1  11/28/03  12:07am ";
inline const std::string DTarget = " d.txt                 2  11/28/03  12:07am ";

// Makes src and tgt in dir with the files above.
inline void Write(TestDir& dir) {
    dir.mkdir("src");
    dir.mkdir("tgt");
    dir.write("src/a.txt", "hello", Older());
    dir.write("src/b.txt", "bb", Older());
    dir.write("src/d.txt", "d", Newer());
    dir.write("tgt/b.txt", "bb", Older());
    dir.write("tgt/c.txt", "ccc", Newer());
    dir.write("tgt/d.txt", "dd", Newer() + 2);
}

} // namespace SampleSides
