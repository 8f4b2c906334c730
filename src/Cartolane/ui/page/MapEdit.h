#pragma once

#include "Cartolane/data/Emap.h"
#include "Cartolane/ui/ElementKinds.h"

#include <QColor>
#include <QString>

namespace Cartolane {

struct ElementInfoStruct;

/// An element of a map as it was when the operator picked it.
struct PickedElement
{
    const ElementKindInfo* pKind = nullptr;
    int nOwnID = NoID;
    /// The host's resource, or the map that a hot zone leads to.
    int nBoundID = NoID;
    QString strName;
};

/// Changes the elements of one map, and writes the operation log for what succeeded. It is made
/// before a dialog opens and stays with its map, whatever the page shows by the time of the answer.
/// Once that map is gone every change is refused, although another map may have got its id.
class CMapEdit
{
public:
    CMapEdit(int nEmapID, std::string strGroupName);

    bool IsMapAlive() const;
    int GetEmapID() const { return m_nEmapID; }
    const std::string& GetGroupName() const { return m_strGroupName; }

    bool Add(const ElementKindInfo& kind, const ElementInfoStruct& info, const QPoint& ptPos) const;
    /// Answers the element's id, which is a new one when `info` binds it to something else; `NoID`
    /// on failure. The element keeps its stored position.
    int Modify(const PickedElement& element, const ElementInfoStruct& info) const;
    bool Delete(const PickedElement& element) const;

private:
    enum class Change { Added, Modified, Deleted };

    bool Restyle(const PickedElement& element, const ElementInfoStruct& info) const;
    int Rebind(const PickedElement& element, const ElementInfoStruct& info) const;
    void WriteLog(const ElementKindInfo& kind, Change enumChange, const QString& strName) const;

    int m_nEmapID;
    CRefPtr<CEmap> m_pEmap;
    std::string m_strGroupName;
};

} // namespace Cartolane
