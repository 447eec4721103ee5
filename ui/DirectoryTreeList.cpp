#include "ui/DirectoryTreeList.h"

#include "ui/KolvetResources.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>

#include <algorithm>

namespace {

constexpr int PathRole = Qt::UserRole;
constexpr int IndentStep = 10;

QString normalised(const QString& dir) {
    return QDir::cleanPath(QFileInfo(dir).absoluteFilePath());
}

QStringList subdirectoryNames(const QString& dir) {
    // QDir::NoSymLinks is not given: a link to a directory counts as one.
    QStringList names = QDir(dir).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
    names.erase(std::remove_if(names.begin(), names.end(),
                               [](const QString& n) { return n.startsWith(QLatin1Char('.')); }),
                names.end());
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(names.begin(), names.end(), [&collator](const QString& a, const QString& b) {
        const int order = collator.compare(a, b);
        return order != 0 ? order < 0 : a < b;
    });
    return names;
}

} // namespace

DirectoryTreeList::DirectoryTreeList(QWidget* parent) : QListWidget(parent) {
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { openEntry(item); });
}

bool DirectoryTreeList::openDirectory(const QString& dir) {
    if (dir.isEmpty() || !QFileInfo(dir).isDir())
        return false;
    directory_ = normalised(dir);
    fill();
    emit directoryChanged(directory_);
    return true;
}

void DirectoryTreeList::fill() {
    clear();
    const QStringList parts = directory_.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    addEntry(QStringLiteral("/"), QStringLiteral("/"), 0,
             parts.isEmpty() ? QStringLiteral("folderopen") : QStringLiteral("folderopen"));
    QString path;
    for (int i = 0; i < parts.size(); ++i) {
        path += QLatin1Char('/') + parts[i];
        addEntry(path, parts[i], i + 1, QStringLiteral("folderopen"));
    }
    setCurrentRow(count() - 1);
    const QString prefix = directory_ == QLatin1String("/") ? QString() : directory_;
    for (const QString& name : subdirectoryNames(directory_))
        addEntry(prefix + QLatin1Char('/') + name, name, parts.size() + 1,
                 QStringLiteral("folder"));
}

void DirectoryTreeList::addEntry(const QString& path, const QString& label, int depth,
                                 const QString& glyph) {
    auto* item = new QListWidgetItem(GlyphIcon(glyph, 16), label, this);
    item->setData(PathRole, path);
    item->setToolTip(path);
    // Indent by the depth in the tree; a list has no indentation of its own.
    item->setData(Qt::UserRole + 1, depth);
    item->setText(QString(depth * 2, QLatin1Char(' ')) + label);
    (void)IndentStep;
}

void DirectoryTreeList::openEntry(QListWidgetItem* item) {
    if (!item)
        return;
    const QString path = item->data(PathRole).toString();
    if (!openDirectory(path))
        fill(); // the entry vanished meanwhile: show what is there now
}

void DirectoryTreeList::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        openEntry(currentItem());
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}
