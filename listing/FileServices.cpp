#include "listing/FileServices.h"

#include "listing/EntryStatus.h"
#include "listing/FileAttributes.h"
#include "listing/PathText.h"
#include "listing/SearchHandle.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>

namespace {

// The status a search reports when it has nothing (more) to give.
constexpr int NoMoreEntries = -ENOENT;

constexpr std::uint8_t KindBits = Attr::Hidden | Attr::System | Attr::VolumeLabel | Attr::Directory;

// Read-only and archive never keep an entry out, as in a DOS search.
bool isSelected(std::uint8_t attr, std::uint8_t attrMask) {
    return (attr & KindBits & ~attrMask) == 0;
}

bool parentIsDirectory(const std::string& path) {
    struct stat st {};
    return ::stat(SearchedDirectory(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::int16_t attributeError(int errnum, const std::string& path) {
    switch (errnum) {
    case ENOENT:
        return parentIsDirectory(path) ? -2 : -3;
    case ENOTDIR:
        return -3;
    case EACCES:
    case EPERM:
        return -5;
    default:
        return static_cast<std::int16_t>(-errnum);
    }
}

// Where renameat2 cannot refuse to replace (a file system without the flag), a
// hard link refuses an existing name just as well.
bool renameByLink(const std::string& oldPath, const std::string& newPath) {
    if (::link(oldPath.c_str(), newPath.c_str()) != 0) {
        // A directory cannot be linked: the rename's own reason stands.
        if (errno == EPERM)
            errno = EINVAL;
        return false;
    }
    if (::unlink(oldPath.c_str()) == 0)
        return true;
    const int saved = errno;
    ::unlink(newPath.c_str());
    errno = saved;
    return false;
}

} // namespace

int FindFirstEntry(const std::string& path, std::uint8_t attrMask, SearchRecord& rec) {
    rec.handle.reset();
    const std::string mask = MaskPart(path);
    if (mask.empty())
        return NoMoreEntries;
    DIR* stream = ::opendir(SearchedDirectory(path).c_str());
    if (!stream)
        return -errno;
    rec.handle = std::make_unique<SearchHandle>(stream, mask, attrMask);
    return FindNextEntry(rec);
}

int FindNextEntry(SearchRecord& rec) {
    if (!rec.handle)
        return NoMoreEntries;
    SearchHandle& search = *rec.handle;
    while (const dirent* entry = ::readdir(search.stream)) {
        const std::string_view name = entry->d_name;
        if (!search.mask.matches(name))
            continue;
        EntryStatus status;
        // An entry that vanished since readdir saw it is simply not there.
        if (ReadEntryStatus(::dirfd(search.stream), entry->d_name, name, status) != 0)
            continue;
        if (!isSelected(status.attr, search.attrMask))
            continue;
        rec.attr = status.attr;
        rec.size = status.size;
        rec.stamp = FileStampFromTime(status.mtime);
        rec.name = name;
        return 0;
    }
    rec.handle.reset();
    return NoMoreEntries;
}

std::int16_t GetAttributes(const std::string& path) {
    EntryStatus status;
    const int errnum = ReadEntryStatus(AT_FDCWD, path.c_str(), MaskPart(path), status);
    if (errnum != 0)
        return attributeError(errnum, path);
    return status.attr;
}

bool RemoveFile(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

bool RenameEntry(const std::string& oldPath, const std::string& newPath) {
    if (::renameat2(AT_FDCWD, oldPath.c_str(), AT_FDCWD, newPath.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL)
        return false;
    return renameByLink(oldPath, newPath);
}

bool EntryExists(const std::string& path) {
    const std::int16_t attr = GetAttributes(path);
    return attr >= 0 && (attr & KindBits) == 0;
}
