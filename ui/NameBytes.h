#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <string>

// A file name or path typed or shown in the window, as the exact bytes the
// file system holds, through the locale's file-name codec.
inline std::string NameBytes(const QString& text) {
    return QFile::encodeName(text).toStdString();
}

// The bytes of a file name or path, or a message holding them, as shown text;
// the inverse of NameBytes.
inline QString NameText(const std::string& bytes) {
    return QFile::decodeName(QByteArray::fromStdString(bytes));
}
