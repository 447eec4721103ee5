#pragma once

#include "listing/SystemError.h"
#include "report/ListingLayout.h"

#include <string>
#include <string_view>

// The exact bytes of a listing file: line 1 the source path, its filler, TAB
// and the target path; line 2 empty; then one line per grid row, source part,
// TAB, target part. Every line ends with CR LF; no byte-order mark; the UTF-8
// bytes as the grid and the paths hold them.
std::string ListingFileBytes(const ListingLayout& layout);

// Replaces whatever file is at path by bytes, atomically: on any failure an
// existing file keeps its old content, and the result carries the system's
// error and the path. Success returns a SystemError that has not failed. The
// path's bytes are used as they are; a replaced file keeps its permission
// bits, and a symbolic link at path stays and its file is replaced.
SystemError WriteFileAtomically(const std::string& path, std::string_view bytes);

// ListingFileBytes written with WriteFileAtomically.
SystemError WriteListingFile(const std::string& path, const ListingLayout& layout);
