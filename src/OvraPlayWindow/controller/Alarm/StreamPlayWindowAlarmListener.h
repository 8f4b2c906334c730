#pragma once

#include "Fundix/Singleton.h"
#include "ovraclient/Types.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QVariant>

namespace ovraclient {
class ICamera;
}

namespace OvraPlayWindow {

/// One alarm that is active on a camera.
struct AlarmParam
{
    ovraclient::Alarm::AlarmType enumAlarmType = ovraclient::Alarm::Motion;
    QString strAlarmName;
};

/// Knows, for all play windows, the alarms that began on the client's cameras since it was made and
/// have not ended. Pulse alarms are not its business. GUI thread only.
class CStreamPlayWindowAlarmListener : public QObject,
                                       public Fundix::CSingleton<CStreamPlayWindowAlarmListener>
{
    Q_OBJECT

public:
    CStreamPlayWindowAlarmListener();

    /// Replaces the list by the camera's `AlarmParam`s, in a fixed order of types; some types are
    /// only ever signalled. False for a camera that is null or has no id.
    bool GetCameraActiveAlarms(const ovraclient::ICamera* pCamera,
                               QList<QVariant>& listAlarms) const;

    static bool IsIgnoredAlarmType(ovraclient::Alarm::AlarmType enumType);
    static bool IsPlayWindowAlarmType(ovraclient::Alarm::AlarmType enumType)
    {
        return !IsIgnoredAlarmType(enumType);
    }

signals:
    /// An alarm began or ended on the camera that has this GUID and plug-in id.
    void SignalUpdateAlarmState(ovraclient::StrGUID guidAlarmChannel, std::string strAlarmPID,
                                ovraclient::Alarm::AlarmType enumAlarmType, bool bStart,
                                const QString& strAlarmName);

private:
    /// A camera's GUID and plug-in id.
    using CameraKey = std::pair<ovraclient::StrGUID, std::string>;

    void OnClientAlarmEvent(QObject* pEvent);
    static CameraKey KeyOf(const ovraclient::ICamera& camera);

    /// The alarms' names.
    QMap<std::pair<CameraKey, ovraclient::Alarm::AlarmType>, QString> m_mapActive;
};

} // namespace OvraPlayWindow

Q_DECLARE_METATYPE(OvraPlayWindow::AlarmParam)
