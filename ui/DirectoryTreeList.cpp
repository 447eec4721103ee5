/*
 * Shows one directory at a time as a flat list that looks like a tree: each item carries its full
 * path and its depth, and the delegate turns the depth into an indent. Double click and Enter both
 * go through openEntry() to openDirectory(), which stores the path, rebuilds the list with fill()
 * and then emits directoryChanged(). No entry survives a rebuild, so item pointers must not be
 * kept across one.
 */
#include "ui/DirectoryTreeList.h"

#include "ui/KolvetResources.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

constexpr int PathRole = Qt::UserRole;
constexpr int DepthRole = Qt::UserRole + 1;
constexpr int IndentStep = 10;

// Draws each entry shifted right by its depth in the tree.
class IndentDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem indented = option;
        // Only the left edge moves, by 30 pixels at depth 3; the right edge stays, so the entry is
        // drawn within the list's own row.
        indented.rect.setLeft(option.rect.left() + IndentStep * index.data(DepthRole).toInt());
        QStyledItemDelegate::paint(painter, indented, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QSize size = QStyledItemDelegate::sizeHint(option, index);
        return {size.width() + IndentStep * index.data(DepthRole).toInt(),
                DirectoryTreeList::ItemHeight};
    }
};

QString Normalised(const QString& dir) {
    // From working directory /work, "docs/../src/" becomes "/work/src". Symbolic links are not
    // resolved, so the tree shows the route by which the directory was reached.
    return QDir::cleanPath(QFileInfo(dir).absoluteFilePath());
}

bool IsHidden(const QString& name) {
    return name.startsWith(QLatin1Char('.'));
}

// The visible subdirectories of dir in the name order of the lists; links to
// directories count as directories. An unreadable dir gives none.
QStringList SubdirectoryNames(const QString& dir) {
    QStringList names = QDir(dir).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
    names.erase(std::remove_if(names.begin(), names.end(), IsHidden), names.end());
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(names.begin(), names.end(), [&collator](const QString& a, const QString& b) {
        const int order = collator.compare(a, b);
        // "Doc" and "doc" are equal to the collator; comparing them plainly puts "Doc" first, so
        // the order does not depend on how the directory was read.
        return order != 0 ? order < 0 : a < b;
    });
    return names;
}

} // namespace

DirectoryTreeList::DirectoryTreeList(QWidget* parent) : QListWidget(parent) {
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setItemDelegate(new IndentDelegate(this));
    connect(this, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { openEntry(item); });
}

bool DirectoryTreeList::openDirectory(const QString& dir) {
    if (dir.isEmpty() || !QFileInfo(dir).isDir())
        return false;
    directory_ = Normalised(dir);
    fill();
    // Emitted after fill(), so a receiver finds both directory() and the entries up to date.
    emit directoryChanged(directory_);
    return true;
}

void DirectoryTreeList::fill() {
    clear();
    const QStringList parts = directory_.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // For "/usr/lib" the list gets "/" at depth 0, "usr" at 1 and "lib" at 2, followed by the
    // subdirectories of lib at 3.
    addEntry(QStringLiteral("/"), QStringLiteral("/"), 0, QStringLiteral("folderopen"));
    QString path;
    for (int i = 0; i < parts.size(); ++i) {
        path += QLatin1Char('/') + parts[i];
        addEntry(path, parts[i], i + 1, QStringLiteral("folderopen"));
    }
    // This must come before the subdirectories are added: the last row is still the open directory
    // itself.
    setCurrentRow(count() - 1);
    // The root gives an empty prefix, so its children become "/etc" and not "//etc".
    const QString prefix = directory_ == QLatin1String("/") ? QString() : directory_;
    for (const QString& name : SubdirectoryNames(directory_))
        addEntry(prefix + QLatin1Char('/') + name, name, parts.size() + 1,
                 QStringLiteral("folder"));
}

void DirectoryTreeList::addEntry(const QString& path, const QString& label, int depth,
                                 const QString& glyph) {
    auto* item = new QListWidgetItem(GlyphIcon(glyph, 16), label, this);
    item->setData(PathRole, path);
    item->setData(DepthRole, depth);
    item->setToolTip(path);
}

void DirectoryTreeList::openEntry(QListWidgetItem* item) {
    if (!item)
        return;
    // The path is copied out of the item first, because a successful call deletes every item, this
    // one included. The item must not be used afterwards.
    if (!openDirectory(item->data(PathRole).toString()))
        fill(); // the entry vanished meanwhile: show what is there now
}

void DirectoryTreeList::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        openEntry(currentItem());
        // An accepted key goes no further, so Enter does not also press the default button of a
        // surrounding dialog.
        event->accept();
        return;
    }
    QListWidget::keyPressEvent(event);
}
