#pragma once

#include <QComboBox>
#include <QHash>
#include <QString>
#include <QStringList>

// A selector of the mounted volumes: the root "/" and the user's home first,
// then every other mounted file system holding files (pseudo file systems
// left out). It remembers the last directory opened on each volume, and
// choosing a volume asks to open that directory.
class VolumeSelector : public QComboBox {
    Q_OBJECT
public:
    explicit VolumeSelector(QWidget* parent = nullptr);

    // The volume roots offered, in order.
    QStringList volumes() const;
    // Selects the volume holding dir (the longest root that contains it) and
    // remembers dir as that volume's directory, without raising volumeChosen.
    void showDirectory(const QString& dir);

    // Reads the mounted volumes again, so that one mounted since shows, and
    // selects the volume of dir. Remembered directories stay.
    void refresh(const QString& dir);

    // The mount points offered, in order, for the given mount list.
    static QStringList offeredRoots(const QStringList& mountPoints, const QString& home);

    // Where the mount points come from; nullptr (the default) reads the
    // system's. For tests.
    using MountPointSource = QStringList (*)();
    static void setMountPointSource(MountPointSource source);

signals:
    // The user chose a volume; dir is the directory last opened on it.
    void volumeChosen(const QString& dir);

private:
    void fill();
    int volumeIndexOf(const QString& dir) const;

    QHash<QString, QString> lastDirectory_;
};
