#pragma once

#include "Cartolane/data/EmapDatabase.h"
#include "Cartolane/data/EntityTable.h"
#include "Cartolane/data/Records.h"

#include <algorithm>

namespace Cartolane {

/// Where one element lies: its top-left corner in the picture's pixels.
struct ElementPos
{
    int id = NoID;
    int x = 0;
    int y = 0;
};

using PositionList = std::vector<ElementPos>;

/// Whether what is loaded is news to the observers.
enum class Loading { Silent, Announced };

/// The elements of one kind on one map, kept in step with their rows. After false or null nothing
/// has changed. Destroying the container deletes nothing.
template <class T>
class CEntityMgr
{
public:
    using List = typename CEntityTable<T>::List;

    CRefPtr<T> FindById(int iID) const { return m_elements.Find(iID); }
    /// In ascending id.
    List Snapshot() const { return m_elements.GetAll(); }
    size_t GetCount() const { return m_elements.GetCount(); }

    /// False also when there is no such element.
    bool Delete(int iID)
    {
        const auto editLock = LockEdits();
        if (!FindById(iID) || !DeleteRow(iID))
            return false;
        AfterCommit([this, iID] { DestroyElement(iID); });
        return true;
    }

    bool DeleteAll()
    {
        return DeleteIf([](const T&) { return true; });
    }

    /// Ids that are gone are passed over.
    bool SetPositions(const PositionList& positions)
    {
        return std::all_of(positions.begin(), positions.end(), [this](const ElementPos& pos) {
            const CRefPtr<T> pElement = FindById(pos.id);
            return !pElement || pElement->SetPos(pos.x, pos.y);
        });
    }

protected:
    ~CEntityMgr() = default;

    virtual bool DeleteRow(int iID) = 0;
    virtual void OnAdded(T& element) = 0;
    virtual void OnDeleted(T& element) = 0;

    void Adopt(const CRefPtr<T>& pElement, Loading enumLoading)
    {
        m_elements.Insert(pElement);
        if (enumLoading == Loading::Announced)
            OnAdded(*pElement);
    }

    template <class Predicate>
    bool DeleteIf(const Predicate& matches)
    {
        return InTransaction([&] {
            const List elements = Snapshot();
            return std::all_of(elements.begin(), elements.end(), [&](const CRefPtr<T>& pElement) {
                return !matches(*pElement) || Delete(pElement->GetID());
            });
        });
    }

    /// Deletes the element only together with the arrival of the one whose id `add` answers.
    int Replace(int iID, const std::function<int()>& add)
    {
        int iNewID = NoID;
        const bool bReplaced = InTransaction([&] {
            iNewID = add();
            return iNewID != NoID && Delete(iID);
        });
        return bReplaced ? iNewID : NoID;
    }

    CEntityTable<T> m_elements;

private:
    void DestroyElement(int iID)
    {
        // One transaction may have had two reasons to delete it.
        if (const CRefPtr<T> pElement = m_elements.Take(iID)) {
            pElement->DestroyLater();
            OnDeleted(*pElement);
        }
    }
};

} // namespace Cartolane
