#pragma once

#include "Cartolane/PluginContext.h"
#include "Cartolane/data/DBCheckImpl.h"
#include "Cartolane/data/EmapMgr.h"
#include "Cartolane/data/EmapMgrInterface.h"
#include "Cartolane/data/HotSpotKinds.h"
#include "support/SiteFixture.h"

namespace Test {

/// A site with the data layer running on a fresh database. One may follow another in a process.
///
/// The adders answer the new id or `NoID`; each table's ids start at 1.
class CMapDataFixture : public CSiteFixture
{
public:
    explicit CMapDataFixture(const QByteArray& json = DefaultSite()) : CSiteFixture(json)
    {
        Cartolane::CPluginContext::Instance()->SetHostClient(Groups());
        if (!Start())
            qFatal("The data layer does not start");
    }

    ~CMapDataFixture()
    {
        Stop();
        Cartolane::CPluginContext::Instance()->SetHostClient(nullptr);
    }

    bool Start() { return Cartolane::CDBCheckImpl().Check() && Maps().Init(); }

    void Stop()
    {
        Commands().WaitUntilIdle();
        Maps().Uninit();
        WaitForNotices();
    }

    /// Afterwards memory holds only what the file held.
    bool Restart()
    {
        Stop();
        return Start();
    }

    /// Until observers have been called for every change so far; what they queue is still queued.
    static void WaitForNotices() { Fundix::CMessageLoopForNotify::Instance()->Flush(); }
    static Cartolane::CEmapMgr& Maps() { return *Cartolane::CEmapMgr::Instance(); }

    int AddEmap(ID idGroup, const std::string& strName = "Map",
                const std::string& strPath = "a.jpg")
    {
        return IdOf(Maps().CreateEmap(Groups()->FindGroup(idGroup), strName, strPath));
    }

    static int AddChildEmap(int iParentID, const std::string& strName = "Child",
                            const std::string& strPath = "b.jpg")
    {
        return IdOf(Maps().CreateSubEmap(iParentID, strName, strPath));
    }

    static int AddHotspot(int iEmapID, Cartolane::HotSpotKind enumKind, int iElementID,
                          const Cartolane::ElementLook& look = {})
    {
        const auto pEmap = Maps().GetEmap(iEmapID);
        const auto pElement = Cartolane::HoldElement(enumKind, iElementID);
        return pEmap ? pEmap->HotSpots(enumKind).Add(pElement.get(), look) : Cartolane::NoID;
    }

    static int AddHotZone(int iEmapID, int iLinkedEmapID,
                          const Cartolane::ElementLook& look = {"Zone"})
    {
        const auto pEmap = Maps().GetEmap(iEmapID);
        return pEmap ? pEmap->HotZones().Add(iLinkedEmapID, look) : Cartolane::NoID;
    }

private:
    static int IdOf(const Cartolane::CRefPtr<Cartolane::CEmap>& pEmap)
    {
        return pEmap ? pEmap->GetID() : Cartolane::NoID;
    }
};

} // namespace Test
