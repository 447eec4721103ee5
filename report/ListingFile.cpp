#include "report/ListingFile.h"

#include <QFile>
#include <QSaveFile>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <exception>
#include <thread>
#include <vector>

namespace {

constexpr std::string_view LineEnd = "\r\n";
constexpr int RowsPerChunk = 8192;
constexpr unsigned MaxChunks = 8;

void appendLine(std::string& out, std::string_view source, std::string_view target) {
    out.append(source);
    out.push_back('\t');
    out.append(target);
    out.append(LineEnd);
}

// The errno of the call that just failed; a failure that left none is an
// input/output error, so a failure is never reported as success.
SystemError failure(const std::string& path) {
    return {errno != 0 ? errno : EIO, path};
}

void appendRows(std::string& out, const ListingLayout& layout, int begin, int end) {
    const auto rowBytes = static_cast<std::size_t>(2 * layout.lineWidth() + 3);
    out.reserve(out.size() + rowBytes * static_cast<std::size_t>(end - begin));
    for (int i = begin; i < end; ++i) {
        const ListingRow row = layout.row(i);
        appendLine(out, row.source, row.target);
    }
}

unsigned chunkCount(int rows) {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    return std::clamp(static_cast<unsigned>(rows / RowsPerChunk), 1u, std::min(cores, MaxChunks));
}

} // namespace

std::string ListingFileBytes(const ListingLayout& layout) {
    std::string out;
    const ListingHeader header = layout.header();
    appendLine(out, header.source, header.target);
    out.append(LineEnd);
    // A large comparison formats its rows in chunks on worker threads, joined
    // before the bytes are put together in row order.
    const int rows = layout.rowCount();
    const unsigned chunks = chunkCount(rows);
    std::vector<std::string> parts(chunks);
    std::vector<std::exception_ptr> failures(chunks);
    const auto chunkStart = [&](unsigned c) {
        return static_cast<int>(rows * std::int64_t{c} / chunks);
    };
    {
        std::vector<std::jthread> workers;
        for (unsigned c = 1; c < chunks; ++c)
            workers.emplace_back([&, c] {
                try {
                    appendRows(parts[c], layout, chunkStart(c), chunkStart(c + 1));
                } catch (...) {
                    failures[c] = std::current_exception();
                }
            });
        appendRows(out, layout, 0, chunkStart(1));
    }
    for (unsigned c = 1; c < chunks; ++c) {
        if (failures[c])
            std::rethrow_exception(failures[c]);
        out.append(parts[c]);
    }
    return out;
}

SystemError WriteFileAtomically(const std::string& path, std::string_view bytes) {
    // QSaveFile refuses a directory without a system error to tell why.
    if (struct stat info{}; ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode))
        return {EISDIR, path};
    QSaveFile file(QFile::decodeName(QByteArray::fromStdString(path)));
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failure(path);
    errno = 0;
    const auto size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size) {
        const SystemError error = failure(path);
        file.cancelWriting();
        return error;
    }
    errno = 0;
    if (!file.commit())
        return failure(path);
    return {};
}

SystemError WriteListingFile(const std::string& path, const ListingLayout& layout) {
    return WriteFileAtomically(path, ListingFileBytes(layout));
}
