#include "listing/DirectoryScan.h"

#include "listing/DosMask.h"
#include "listing/FileAttributes.h"
#include "listing/FileStampConverter.h"
#include "listing/ListingLine.h"
#include "listing/NameCollator.h"
#include "listing/PathText.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

// The scan gives exactly the list that FindFirstEntry/FindNextEntry with the
// mask 0x3F and skipping Attr::NotListed would give, but reads the names
// first and then matches, stats and keys them on worker threads.

namespace {

constexpr std::size_t ChunkSize = 1024;
constexpr std::size_t EntriesPerThread = 4096;
constexpr unsigned MaxThreads = 8;

// Entries whose type alone shows they would be left out (directories,
// FIFOs, sockets, devices) are never stat'ed; links and unknown types are.
bool mayBeListed(const dirent& entry) {
    if (entry.d_name[0] == '.')
        return false;
    return entry.d_type == DT_REG || entry.d_type == DT_LNK || entry.d_type == DT_UNKNOWN;
}

// The names a directory may list, packed end to end, each followed by a zero
// byte so that it goes to the system as it is. Reading the directory is the
// one step that cannot be spread over threads, so it only gathers bytes.
struct NameBlock {
    std::string bytes;
    std::vector<std::size_t> starts;

    std::size_t count() const { return starts.size(); }
    const char* name(std::size_t i) const { return bytes.data() + starts[i]; }
};

NameBlock readNames(DIR* stream) {
    NameBlock names;
    while (const dirent* entry = ::readdir(stream)) {
        if (!mayBeListed(*entry))
            continue;
        names.starts.push_back(names.bytes.size());
        names.bytes.append(entry->d_name);
        names.bytes.push_back('\0');
    }
    return names;
}

struct ScanInput {
    int dirFd;
    const NameBlock& names;
    const DosMask& mask;
};

// Fills entry from the i-th name; false when the name does not match or is
// not an ordinary file (anymore). Following the link at once gives the same
// answer as lstat then stat: a dangling link fails, a link to a directory is
// a directory.
bool fillEntry(const ScanInput& in, std::size_t i, DirEntry& entry, FileStampConverter& stamps) {
    const char* name = in.names.name(i);
    if (!in.mask.matches(name))
        return false;
    struct stat st {};
    if (::fstatat(in.dirFd, name, &st, 0) != 0 || !S_ISREG(st.st_mode))
        return false;
    entry.name = name;
    entry.size = static_cast<std::uint64_t>(st.st_size);
    entry.stamp = stamps.stamp(st.st_mtim.tv_sec);
    entry.attr = Attr::Archive | ((st.st_mode & S_IWUSR) ? 0 : Attr::ReadOnly);
    // Most names are printable ASCII, which need no shown copy.
    if (IsPrintableAscii(entry.name)) {
        entry.width = static_cast<std::uint32_t>(entry.name.size());
        entry.key = NameCollator::user().sortKey(entry.name);
        return true;
    }
    const std::string shown = ShownName(entry.name);
    entry.width = static_cast<std::uint32_t>(DisplayWidth(shown));
    entry.key = NameCollator::user().sortKey(shown);
    return true;
}

void fillChunks(const ScanInput& in, std::vector<DirEntry>& entries, std::vector<char>& kept,
                std::atomic<std::size_t>& next) {
    FileStampConverter stamps;
    for (;;) {
        const std::size_t begin = next.fetch_add(ChunkSize);
        if (begin >= entries.size())
            return;
        const std::size_t end = std::min(begin + ChunkSize, entries.size());
        for (std::size_t i = begin; i < end; ++i)
            kept[i] = fillEntry(in, i, entries[i], stamps);
    }
}

unsigned threadCount(std::size_t entries) {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const auto wanted = static_cast<unsigned>((entries + EntriesPerThread - 1) / EntriesPerThread);
    return std::clamp(wanted, 1u, std::min(cores, MaxThreads));
}

void fillAll(const ScanInput& in, std::vector<DirEntry>& entries, std::vector<char>& kept) {
    NameCollator::user(); // made once here, not raced for by the workers
    std::atomic<std::size_t> next{0};
    std::vector<std::jthread> workers;
    for (unsigned i = 1; i < threadCount(entries.size()); ++i)
        workers.emplace_back([&] { fillChunks(in, entries, kept, next); });
    fillChunks(in, entries, kept, next);
}

void dropUnkept(std::vector<DirEntry>& entries, const std::vector<char>& kept) {
    std::size_t out = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (!kept[i])
            continue;
        if (out != i)
            entries[out] = std::move(entries[i]);
        ++out;
    }
    entries.resize(out);
    entries.shrink_to_fit();
}

} // namespace

void ScanDirectory(const std::string& path, DirectoryList& list) {
    const std::string maskText = MaskPart(path);
    if (maskText.empty())
        return;
    DIR* stream = ::opendir(SearchedDirectory(path).c_str());
    if (!stream)
        return;
    const NameBlock names = readNames(stream);
    const DosMask mask(maskText);
    std::vector<DirEntry> entries(names.count());
    std::vector<char> kept(entries.size(), 0);
    fillAll(ScanInput{::dirfd(stream), names, mask}, entries, kept);
    ::closedir(stream);
    dropUnkept(entries, kept);
    if (entries.empty())
        return;
    // Adding to a list that holds entries already keeps the held ones first,
    // as adding one by one would.
    const auto held = list.snapshot();
    entries.insert(entries.begin(), held->begin(), held->end());
    list.assign(std::move(entries));
}
