#include "report/ListingFile.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>

namespace {

constexpr std::string_view LineEnd = "\r\n";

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

} // namespace

std::string ListingFileBytes(const ListingLayout& layout) {
    std::string out;
    const ListingHeader header = layout.header();
    const auto rowBytes = static_cast<std::size_t>(2 * layout.lineWidth() + 3);
    out.reserve(header.source.size() + header.target.size() + 5 +
                rowBytes * static_cast<std::size_t>(layout.rowCount()));
    appendLine(out, header.source, header.target);
    out.append(LineEnd);
    for (int i = 0; i < layout.rowCount(); ++i) {
        const ListingRow row = layout.row(i);
        appendLine(out, row.source, row.target);
    }
    return out;
}

SystemError WriteFileAtomically(const std::string& path, std::string_view bytes) {
    QSaveFile file(QFile::decodeName(QByteArray::fromStdString(path)));
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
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
