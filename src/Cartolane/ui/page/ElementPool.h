#pragma once

#include <QList>

#include <set>

namespace Cartolane {

/// The canvas items of one class, which are reused from map to map, and which of them are selected.
/// The first ones are in use; an item's place here is the `iNO` of its signals. The items belong to
/// the canvas.
template <class Node>
class CElementPool
{
public:
    static constexpr int None = -1;

    // Iteration covers the items in use.
    auto begin() const { return m_listNodes.begin(); }
    auto end() const { return m_listNodes.begin() + m_nCount; }
    int GetCount() const { return m_nCount; }

    /// Null unless that item is in use.
    Node* At(int iNO) const { return iNO >= 0 && iNO < m_nCount ? m_listNodes[iNO] : nullptr; }

    /// The item of a hotspot or a hot zone; null when it is not on show.
    Node* FindByOwnID(int nID) const
    {
        for (Node* pNode : *this) {
            if (pNode->GetOwnID() == nID)
                return pNode;
        }
        return nullptr;
    }

    /// Takes the next idle item into use, or else one that `create` makes.
    template <class Create>
    Node& Acquire(const Create& create)
    {
        if (m_nCount == m_listNodes.size())
            m_listNodes.append(create());
        m_listNodes[m_nCount]->SetID(m_nCount);
        return *m_listNodes[m_nCount++];
    }

    /// Makes every item idle.
    void Clear()
    {
        ClearSelection();
        for (Node* pNode : *this)
            pNode->Clear();
        m_nCount = 0;
    }

    /// The item that was selected last; null when none is selected.
    Node* GetCurrent() const { return At(m_iCurrent); }
    int GetSelectedCount() const { return static_cast<int>(m_setSelected.size()); }

    void ClearSelection()
    {
        for (int iNO : m_setSelected)
            Mark(iNO, false, false);
        m_setSelected.clear();
        m_iCurrent = None;
    }

    /// Selects an item in use along with the others, or deselects it if it is selected.
    void Toggle(int iNO)
    {
        if (m_setSelected.insert(iNO).second) {
            m_iCurrent = iNO;
        } else {
            m_setSelected.erase(iNO);
            Mark(iNO, false, false);
            m_iCurrent = m_setSelected.empty() ? None : *m_setSelected.rbegin();
        }
        for (int iSelected : m_setSelected)
            Mark(iSelected, true, m_setSelected.size() > 1);
    }

private:
    void Mark(int iNO, bool bSelected, bool bAmongSeveral)
    {
        m_listNodes[iNO]->SetHighlight(bSelected);
        m_listNodes[iNO]->SetMultiSelected(bAmongSeveral);
    }

    QList<Node*> m_listNodes;
    int m_nCount = 0;
    std::set<int> m_setSelected;
    int m_iCurrent = None;
};

} // namespace Cartolane
