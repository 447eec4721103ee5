#pragma once

#include <QListWidget>
#include <QString>

// A list of directories drawn as an indented tree: "/" and every directory
// down to the open one, then the directories directly inside it (hidden ones
// left out, symbolic links to directories included), in name order. A double
// click or Enter on an entry opens it. A directory that cannot be read still
// opens and lists nothing inside.
class DirectoryTreeList : public QListWidget {
    Q_OBJECT
public:
    // Every entry is this many pixels high.
    static constexpr int ItemHeight = 16;

    explicit DirectoryTreeList(QWidget* parent = nullptr);

    // Opens dir (absolute or relative to the working directory; a trailing
    // "/" is allowed). Returns false, changing nothing, when dir is not a
    // directory.
    bool openDirectory(const QString& dir);
    // The open directory: "/" for the root, otherwise no trailing "/".
    QString directory() const { return directory_; }

signals:
    void directoryChanged(const QString& dir);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fill();
    void addEntry(const QString& path, const QString& label, int depth, const QString& glyph);
    void openEntry(QListWidgetItem* item);

    QString directory_;
};
