#pragma once

#include "support/EngineRig.h"

#include <QJsonObject>

namespace Test::Video {

/// What the engines run now according to the journal, sorted: "1 2 p3" stands for live views of the
/// cameras 1 and 2 and a playback of camera 3.
inline QString Running()
{
    QStringList listRunning;
    for (const QJsonObject& record : Journal::Records("engine")) {
        const QString strCommand = record["command"].toString();
        const QString strLive = QString::number(record["camera"].toInt());
        if (record.contains("error"))
            continue;
        if (strCommand == "start-preview")
            listRunning << strLive;
        else if (strCommand == "stop-preview")
            listRunning.removeOne(strLive);
        else if (strCommand == "start-playback")
            listRunning << 'p' + strLive;
        else if (strCommand == "stop-playback" || strCommand == "playback-ended")
            listRunning.removeOne('p' + strLive);
    }
    listRunning.sort();
    return listRunning.join(' ');
}

/// Waits until the surface below `parent` has shown two different pictures.
inline bool WaitUntilMoving(const QWidget& parent)
{
    QImage first;
    return QTest::qWaitFor(
        [&] {
            const QImage picture = Grab(parent);
            if (!HasPicture(first) || first.size() != picture.size())
                first = picture;
            return HasPicture(picture) && picture != first;
        },
        Patience);
}

} // namespace Test::Video
