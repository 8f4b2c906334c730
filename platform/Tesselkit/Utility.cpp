#include "Tesselkit/Utility.h"

#include "Fundix/FileUtil.h"

#include <QWidget>

#include <cmath>

namespace Tesselkit {

QString GetTargetPath()
{
    const QString folder = QString::fromStdString(Fundix::FileUtil::GetCurExeDirUtf8());
    return folder.endsWith('/') ? folder : folder + '/';
}

QWidget* GetParentWindow(QObject* object)
{
    while (object && !object->isWidgetType())
        object = object->parent();
    return GetIndependentWindow(static_cast<QWidget*>(object));
}

QWidget* GetIndependentWindow(QWidget* widget)
{
    return widget ? widget->window() : nullptr;
}

QString GetFileSize(quint64 bytes, const QString& unit, int decimals)
{
    constexpr double step = 1024;
    const QStringList units{"B", "KB", "MB", "GB", "TB"};

    int power = units.indexOf(unit);
    if (power < 0) {
        power = units.size() - 1;
        while (power > 0 && bytes < std::pow(step, power))
            --power;
    }
    return QString::number(bytes / std::pow(step, power), 'f', power > 0 ? decimals : 0) + ' '
           + units[power];
}

} // namespace Tesselkit
