#pragma once

#include <QString>

namespace platform {

// Makes the folder and every missing folder above it readable by the owner
// only (0700); folders that exist already are left as they are. True when
// the folder is there afterwards.
bool makeOwnerOnlyFolder(const QString &path);

} // namespace platform
