#include "Tesselkit/SharedIcon.h"

#include <QCoreApplication>
#include <QHash>
#include <QIcon>
#include <QMutex>

namespace Tesselkit {

namespace {

QMutex IconsLock;
QHash<QString, QIcon> Icons;

void ForgetIcons()
{
    const QMutexLocker locker(&IconsLock);
    Icons.clear();
}

} // namespace

QIcon SharedIcon(const QString& path)
{
    const QMutexLocker locker(&IconsLock);
    const auto it = Icons.constFind(path);
    if (it != Icons.constEnd())
        return *it;
    // Pictures must not outlive the application; a later application starts afresh.
    if (Icons.isEmpty())
        qAddPostRoutine(ForgetIcons);
    return *Icons.insert(path, QIcon(path));
}

} // namespace Tesselkit
