#include "Cartolane/ui/page/MapEdit.h"

#include "Cartolane/data/EmapMgrInterface.h"
#include "Cartolane/data/HotSpotKinds.h"
#include "Cartolane/ui/canvas/EMapAddElement.h"
#include "Strativa/PublicClientController.h"
#include "Tesselkit/Text.h"

#include <QDebug>

using ovraclient::LogType;
using Strativa::CPublicClientController;

namespace Cartolane {

namespace {

using Data = CEmapMgrInterface;
using LogCall = void (CPublicClientController::*)(LogType, const std::string&, const std::string&);

/// By `IndexOf` the kind. The host has no call for alarm outputs, so they use the doors'.
constexpr LogCall HotspotLogCalls[HotSpotKindCount] = {
    &CPublicClientController::WriteEncodeCameraHotSpotManageLog,
    &CPublicClientController::WriteAlarmInputHotSpotManageLog,
    &CPublicClientController::WriteRegionHotSpotManageLog,
    &CPublicClientController::WriteDoorHotSpotManageLog,
    &CPublicClientController::WriteDoorHotSpotManageLog,
};

// By the kind of change.
constexpr LogType HotspotLogTypes[] = {LogType::HotspotAdded, LogType::HotspotModified,
                                       LogType::HotspotDeleted};
constexpr LogType HotzoneLogTypes[] = {LogType::HotZoneAdded, LogType::HotZoneModified,
                                       LogType::HotZoneDeleted};

/// The map that was chosen may have gone while the dialog was open. A hot zone to its id would lead
/// to the next map that gets that id.
bool LeadsNowhere(const ElementKindInfo& kind, const ElementInfoStruct& info)
{
    return !kind.hotspotKind && !Data::GetEmapById(info.nElementID);
}

} // namespace

CMapEdit::CMapEdit(int nEmapID, std::string strGroupName)
    : m_nEmapID(nEmapID),
      m_pEmap(Data::GetEmapById(nEmapID)),
      m_strGroupName(std::move(strGroupName))
{}

bool CMapEdit::IsMapAlive() const
{
    return m_pEmap && m_pEmap->IsAlive();
}

bool CMapEdit::Add(const ElementKindInfo& kind, const ElementInfoStruct& info,
                   const QPoint& ptPos) const
{
    if (!IsMapAlive() || LeadsNowhere(kind, info))
        return false;
    const bool bAdded =
        kind.hotspotKind
            ? Data::AddHotspot(*kind.hotspotKind,
                               HoldElement(*kind.hotspotKind, info.nElementID).get(), m_nEmapID,
                               info.strName, ptPos.x(), ptPos.y(), info.color, info.iIconIndex)
            : Data::AddHotRegion(m_nEmapID, info.strName, ptPos.x(), ptPos.y(), info.color,
                                 info.iIconIndex, info.nElementID);
    if (bAdded)
        WriteLog(kind, Change::Added, info.strName);
    return bAdded;
}

int CMapEdit::Modify(const PickedElement& element, const ElementInfoStruct& info) const
{
    if (!IsMapAlive() || LeadsNowhere(*element.pKind, info))
        return NoID;
    int nID = NoID;
    if (info.nElementID != element.nBoundID)
        nID = Rebind(element, info);
    else if (Restyle(element, info))
        nID = element.nOwnID;
    if (nID != NoID)
        WriteLog(*element.pKind, Change::Modified, info.strName);
    return nID;
}

bool CMapEdit::Restyle(const PickedElement& element, const ElementInfoStruct& info) const
{
    const int nID = element.nOwnID;
    if (const std::optional<HotSpotKind> kind = element.pKind->hotspotKind) {
        return Data::ModifyHotspotName(*kind, m_nEmapID, nID, info.strName)
               && Data::ModifyHotspotColor(*kind, m_nEmapID, nID, info.color)
               && Data::ModifyHotspotIcon(*kind, m_nEmapID, nID, info.iIconIndex);
    }
    return Data::ModifyHotRegionName(m_nEmapID, nID, info.strName)
           && Data::ModifyHotRegionColor(m_nEmapID, nID, info.color)
           && Data::ModifyHotRegionIcon(m_nEmapID, nID, info.iIconIndex);
}

int CMapEdit::Rebind(const PickedElement& element, const ElementInfoStruct& info) const
{
    int iX = 0;
    int iY = 0;
    int nNewID = NoID;
    if (const std::optional<HotSpotKind> kind = element.pKind->hotspotKind) {
        Data::GetHotspotPos(*kind, m_nEmapID, element.nOwnID, iX, iY);
        Data::RebindHotspot(*kind, m_nEmapID, element.nOwnID,
                            HoldElement(*kind, info.nElementID).get(), info.strName, iX, iY,
                            info.color, info.iIconIndex, nNewID);
    } else {
        Data::GetHotRegionPos(m_nEmapID, element.nOwnID, iX, iY);
        Data::RebindHotRegion(m_nEmapID, element.nOwnID, info.strName, iX, iY, info.color,
                              info.iIconIndex, info.nElementID, nNewID);
    }
    if (nNewID == NoID)
        qDebug() << __FILE__ << __LINE__ << "cannot re-bind element" << element.nOwnID;
    return nNewID;
}

bool CMapEdit::Delete(const PickedElement& element) const
{
    if (!IsMapAlive())
        return false;
    const std::optional<HotSpotKind> kind = element.pKind->hotspotKind;
    const bool bDeleted = kind ? Data::DeleteHotspot(*kind, m_nEmapID, element.nOwnID)
                               : Data::DeleteHotRegion(m_nEmapID, element.nOwnID);
    if (bDeleted)
        WriteLog(*element.pKind, Change::Deleted, element.strName);
    return bDeleted;
}

void CMapEdit::WriteLog(const ElementKindInfo& kind, Change enumChange,
                        const QString& strName) const
{
    const LogCall write = kind.hotspotKind ? HotspotLogCalls[IndexOf(*kind.hotspotKind)]
                                           : &CPublicClientController::WriteHotZoneManageLog;
    const auto& types = kind.hotspotKind ? HotspotLogTypes : HotzoneLogTypes;
    (Strativa::ClientController()->*write)(types[static_cast<size_t>(enumChange)], m_strGroupName,
                                           Tesselkit::ConvertFromUnicode(strName));
}

} // namespace Cartolane
