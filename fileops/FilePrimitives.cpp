/*
 * Each call builds its own copier or mover, so nothing carries over between calls.
 */
#include "fileops/FilePrimitives.h"

#include "fileops/FileCopier.h"
#include "fileops/FileMover.h"
#include "listing/FileServices.h"

CopyResult CopyFile(const std::string& source, const std::string& dest) {
    return FileCopier().copy(source, dest, Durability::Plain);
}

MoveResult MoveFile(const std::string& source, const std::string& dest) {
    return FileMover().move(source, dest);
}

bool HasAttr(const std::string& fileName, std::uint16_t attr) {
    // -3 becomes 0xFFFD, with bit 0 (read-only) set; -2 becomes 0xFFFE, with it clear.
    const auto value = static_cast<std::uint16_t>(GetAttributes(fileName));
    return (attr & value) == attr;
}
