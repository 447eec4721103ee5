/*
 * Looks at the entry itself first and follows it only when it is a link. Hidden comes from the
 * entry's own name, the other bits from what it leads to.
 */
#include "listing/EntryStatus.h"

#include "listing/FileAttributes.h"

#include <sys/stat.h>

#include <cerrno>
#include <fcntl.h>

namespace {

std::uint8_t kindBits(mode_t mode) {
    if (S_ISDIR(mode))
        return Attr::Directory;
    if (S_ISREG(mode))
        return Attr::Archive;
    return Attr::System;
}

} // namespace

int ReadEntryStatus(int dirFd, const char* path, std::string_view name, EntryStatus& status) {
    struct stat st {};
    if (::fstatat(dirFd, path, &st, AT_SYMLINK_NOFOLLOW) != 0)
        return errno;
    status.attr = name.starts_with('.') ? Attr::Hidden : 0;
    if (S_ISLNK(st.st_mode)) {
        struct stat target {};
        // A dangling link or a loop stands for nothing that could be listed.
        if (::fstatat(dirFd, path, &target, 0) != 0) {
            // Still a success, since the link itself exists; it carries its own time and never the
            // read-only bit.
            status.attr |= Attr::System;
            status.size = 0;
            status.mtime = st.st_mtim.tv_sec;
            return 0;
        }
        // From here on the target counts: a link ".x" to a writable regular file gives 0x22.
        st = target;
    }
    status.attr |= kindBits(st.st_mode);
    if (!(st.st_mode & S_IWUSR))
        status.attr |= Attr::ReadOnly;
    status.size = static_cast<std::uint64_t>(st.st_size);
    status.mtime = st.st_mtim.tv_sec;
    return 0;
}
