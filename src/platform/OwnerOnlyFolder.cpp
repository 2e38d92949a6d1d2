#include "OwnerOnlyFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace platform {

bool makeOwnerOnlyFolder(const QString &path)
{
    constexpr QFileDevice::Permissions ownerOnly =
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    QString dir = QDir::cleanPath(QDir(path).absolutePath());
    QStringList missing;
    while (!QFileInfo(dir).isDir()) {
        if (QFileInfo::exists(dir))
            return false; // a file stands where the folder should be
        missing.prepend(dir);
        const QString parent = QFileInfo(dir).absolutePath();
        if (parent == dir)
            return false;
        dir = parent;
    }
    // Created with the permissions at once, so no other user can open one in
    // between.
    for (const QString &folder : std::as_const(missing)) {
        if (!QDir().mkdir(folder, ownerOnly) && !QFileInfo(folder).isDir())
            return false;
    }
    return true;
}

} // namespace platform
