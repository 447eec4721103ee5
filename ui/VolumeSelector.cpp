/*
 * Builds the list of volume roots and maps directories to them by whole-component path prefix.
 * Each item shows a label but carries the bare root path as its data, and that path is also the
 * key under which the last directory is remembered. Showing a directory records it under its
 * volume; picking that volume later reads it back and emits it. The mount point source is one
 * pointer shared by all selectors.
 */
#include "ui/VolumeSelector.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <QStorageInfo>

namespace {

// File systems that hold no user files.
bool IsPseudoFileSystem(const QByteArray& type) {
    static const QSet<QByteArray> pseudo = {
        "proc",      "sysfs",    "devtmpfs",  "devpts",  "cgroup",      "cgroup2",
        "pstore",    "bpf",      "tracefs",   "debugfs", "securityfs",  "mqueue",
        "hugetlbfs", "configfs", "fusectl",   "autofs",  "binfmt_misc", "rpc_pipefs",
        "nsfs",      "efivarfs", "selinuxfs", "ramfs",   "squashfs"};
    return pseudo.contains(type);
}

bool IsUnder(const QString& dir, const QString& root) {
    // The root needs its own case: appending a slash would give "//", which ordinary absolute
    // paths do not start with.
    if (root == QLatin1String("/"))
        return dir.startsWith(QLatin1Char('/'));
    // The added slash keeps "/mnt/ab" from counting as under "/mnt/a".
    return dir == root || dir.startsWith(root + QLatin1Char('/'));
}

bool IsSystemTree(const QString& root) {
    // Some systems mount removable media under /run/media.
    if (IsUnder(root, QStringLiteral("/run/media")))
        return false;
    for (const char* tree : {"/proc", "/sys", "/dev", "/run"}) {
        if (IsUnder(root, QLatin1String(tree)))
            return true;
    }
    return false;
}

QStringList MountedRoots() {
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady() || IsPseudoFileSystem(volume.fileSystemType()))
            continue;
        const QString root = volume.rootPath();
        // The system's own trees hold no user files, and bind mounts of
        // single files (as containers make) are no volumes.
        if (IsSystemTree(root) || !QFileInfo(root).isDir())
            continue;
        roots << root;
    }
    return roots;
}

// The constructor already fills the list, so a replacement source must be set before a selector is
// created, or be followed by refresh().
VolumeSelector::MountPointSource mountPointSource = nullptr;

} // namespace

VolumeSelector::VolumeSelector(QWidget* parent) : QComboBox(parent) {
    fill();
    // activated comes only from user interaction, so setCurrentIndex() in showDirectory() does not
    // emit volumeChosen.
    connect(this, &QComboBox::activated, this, [this](int index) {
        const QString root = itemData(index).toString();
        const QString last = lastDirectory_.value(root, root);
        // A directory removed since it was last open gives way to the root.
        emit volumeChosen(QFileInfo(last).isDir() ? last : root);
    });
}

QStringList VolumeSelector::offeredRoots(const QStringList& mountPoints, const QString& home) {
    QStringList roots{QStringLiteral("/")};
    if (!home.isEmpty() && home != QLatin1String("/"))
        roots << home;
    for (const QString& point : mountPoints) {
        // A home that is itself a mount point is listed once, in its early place.
        if (!roots.contains(point))
            roots << point;
    }
    return roots;
}

void VolumeSelector::setMountPointSource(MountPointSource source) {
    mountPointSource = source;
}

void VolumeSelector::refresh(const QString& dir) {
    // Clearing drops the items only; lastDirectory_ is keyed by path, not index, so it still fits
    // the refilled list.
    clear();
    fill();
    showDirectory(dir);
}

void VolumeSelector::fill() {
    const QStringList mounts = mountPointSource ? mountPointSource() : MountedRoots();
    const QString home = QDir::homePath();
    for (const QString& root : offeredRoots(mounts, home))
        addItem(root == home ? root + QStringLiteral(" (home)") : root, root);
}

QStringList VolumeSelector::volumes() const {
    QStringList roots;
    for (int i = 0; i < count(); ++i)
        roots << itemData(i).toString();
    return roots;
}

int VolumeSelector::volumeIndexOf(const QString& dir) const {
    int best = -1;
    int bestLength = -1;
    for (int i = 0; i < count(); ++i) {
        const QString root = itemData(i).toString();
        // With "/" and "/home/u" offered, "/home/u/doc" matches both, and length 7 beats 1.
        if (IsUnder(dir, root) && root.size() > bestLength) {
            best = i;
            bestLength = root.size();
        }
    }
    return best;
}

void VolumeSelector::showDirectory(const QString& dir) {
    const int index = volumeIndexOf(dir);
    // As "/" is always offered, this happens only when dir is not an absolute path; selection and
    // memory then stay as they are.
    if (index < 0)
        return;
    lastDirectory_.insert(itemData(index).toString(), dir);
    setCurrentIndex(index);
}
