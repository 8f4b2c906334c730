#pragma once

#include "Cartolane/data/Emap.h"
#include "Fundix/Singleton.h"

#include <atomic>
#include <mutex>
#include <unordered_map>

namespace Cartolane {

/// The owner of all maps. It watches the host's groups, and deletes the maps of a group that the
/// host deletes. Lists are in ascending id; after false or null nothing has changed.
class CEmapMgr final : public Fundix::CSingleton<CEmapMgr>,
                       public CObserverList<CEmapMgrObserver, EmapMgrStateParam,
                                            &CEmapMgrObserver::OnEmapMgrStateChanged>,
                       public ovraclient::IGroupManagerObserver,
                       public CHotZoneStateCallBack
{
public:
    using List = std::vector<CRefPtr<CEmap>>;

    CEmapMgr();
    ~CEmapMgr();

    /// Loads the maps, without notices. A map whose group the host does not know is left in the
    /// database. False without a host client, or when the maps could not be read. GUI thread only.
    bool Init();
    /// Lets go of the maps and their groups and closes the database; nothing is written.
    void Uninit();
    /// Takes up and announces the rows that an import has added. GUI thread only.
    void LoadImported();

    CRefPtr<CEmap> GetEmap(int iEmapID) const;
    /// The group's map with the lowest id: its top map.
    CRefPtr<CEmap> GetEmapByGroup(const ovraclient::IGroup* pGroup) const;
    CRefPtr<CEmap> GetParentEmap(int iEmapID) const;
    bool GetChildEmaps(int iEmapID, List& vcChildren) const;
    bool GetAllEmaps(List& vcEmaps) const;
    /// The first hot zone on another map that leads to this one.
    CRefPtr<CHotZone> GetLinkedHotZone(int iEmapID) const;

    /// A group that has a map keeps it as it is, and that map is the answer.
    CRefPtr<CEmap> CreateEmap(const ovraclient::IGroup* pGroup, const std::string& strName,
                              const std::string& strPath);
    /// The child belongs to its parent's group.
    CRefPtr<CEmap> CreateSubEmap(int iParentID, const std::string& strName,
                                 const std::string& strPath);
    /// With its child maps (first), their elements and all hot zones that lead to them; all or
    /// nothing.
    bool DeleteEmap(int iEmapID);

    void HandleGroupManagerEvent(const ovraclient::GroupManagerEvent& event) override;
    void OnHotZoneStateChanged(int iLinkedEmapID, Change enumChange) override;

private:
    /// Under the edit lock, which keeps every other statement out of its transaction.
    bool LoadNewEmaps(List& vcLoaded);
    int GetLinkingEmapID(int iEmapID) const;
    CRefPtr<CEmap> FindByGroupId(int iGroupID) const;
    CRefPtr<CEmap> Create(int iGroupID, int iParentID, const std::string& strName,
                          const std::string& strPath);
    CRefPtr<CEmap> Adopt(const EmapRecord& record, ovraclient::IGroup& group);
    bool DeleteFound(const std::function<CRefPtr<CEmap>()>& find);
    bool DeleteTree(const CRefPtr<CEmap>& pEmap, List& vcVisited);
    bool DestroyEmap(const CRefPtr<CEmap>& pEmap);

    /// Set between `Init` and `Uninit`.
    std::atomic<ovraclient::IGroupManager*> m_pHost{nullptr};
    CEntityTable<CEmap> m_maps;

    /// For each linked map, the map whose hot zone leads there: every alarm asks for it. Rebuilt by
    /// the first query after maps or hot zones have come or gone.
    mutable std::unordered_map<int, int> m_linkingEmapIDs;
    mutable std::mutex m_linksMutex;
    mutable std::atomic<bool> m_bLinksStale{true};
};

} // namespace Cartolane
