#pragma once

#include "Cartolane/ui/alarm/AlarmPictureLoader.h"
#include "Cartolane/ui/alarm/HotspotAlarmListener.h"
#include "Cartolane/ui/alarm/HotzoneAlarmListener.h"
#include "support/MapDataFixture.h"

#include <QCoreApplication>

namespace Test {

/// The data layer on a site, for tests that make map trees. Like the plug-in at its shutdown, it
/// leaves the alarm listeners empty. Destroy the trees first.
class CMapTreeFixture : public CMapDataFixture
{
public:
    using CMapDataFixture::CMapDataFixture;

    ~CMapTreeFixture()
    {
        Cartolane::CHotspotAlarmListener::Instance()->Reset();
        Cartolane::CHotzoneAlarmListener::Instance()->Reset();
        Cartolane::CAlarmPictureLoader::Instance()->Reset();
    }

    /// Until every tree shows all changes so far.
    void Settle()
    {
        Commands().WaitUntilIdle();
        WaitForNotices();
        QCoreApplication::sendPostedEvents();
    }

    static QList<QString> HotspotTexts(uint nHotspotID)
    {
        QList<QString> listTexts;
        Cartolane::CHotspotAlarmListener::Instance()->GetAlarmTexts(nHotspotID, &listTexts);
        return listTexts;
    }

    /// Sorted.
    static QList<QString> HotzoneTexts(uint nHotzoneID)
    {
        QList<QString> listTexts;
        Cartolane::CHotzoneAlarmListener::Instance()->GetAlarmTexts(nHotzoneID, &listTexts);
        std::sort(listTexts.begin(), listTexts.end());
        return listTexts;
    }
};

} // namespace Test
