/*
 * Adds elements to the current map in two ways: from a dialog that may yield several at once, and
 * from a tree row dropped on the canvas. Both check the edit right first and store through
 * CMapEdit::Add, without touching the canvas items themselves. Dialog elements are placed by a
 * CCascade, a dropped one at the pointer. A refused hotspot ends in the same notice either way.
 */
#include "Cartolane/ui/page/ElectronicMap.h"

#include "Cartolane/data/EmapMgrInterface.h"
#include "Cartolane/ui/canvas/EMapAddElement.h"
#include "Cartolane/ui/canvas/EMapElementNode.h"
#include "Cartolane/ui/canvas/EMapNode.h"
#include "Cartolane/ui/page/Cascade.h"
#include "Cartolane/ui/page/tree/EmapMgrModel.h"
#include "Strativa/InformationMgr.h"
#include "Tesselkit/ScopedDialog.h"
#include "ui_ElectronicMap.h"

#include <QGraphicsView>

using Strativa::InformationMgr;

namespace Cartolane {

namespace {

/// From a hotspot's corner to its icon, on the screen.
constexpr QPointF DropOffset(200, 80);

// There is no default branch, so a compiler can warn when a new dialog kind lacks its text.
// HotRegionDialog leaves the switch and uses the last return.
QString NoFreeElementText(DialogKind enumKind)
{
    switch (enumKind) {
    case CameraDialog:
        return CElectronicMap::tr(
            "There is no camera, or all cameras connected with the hotspots.");
    case AlarmInputDialog:
        return CElectronicMap::tr(
            "There is no alarmin, or all alarmins connected with the hotspots.");
    case RegionDialog:
        return CElectronicMap::tr(
            "There is no region, or all regions connected with the hotspots.");
    case DoorDialog:
        return CElectronicMap::tr("There is no door, or all doors connected with the hotspots.");
    case AlarmOutputDialog:
        return CElectronicMap::tr(
            "There is no AlarmOut, or all AlarmOuts connected with the hotspots.");
    case HotRegionDialog:
        break;
    }
    return CElectronicMap::tr("There is no map, or all maps connected with the hotregions.");
}

} // namespace

void CElectronicMap::ReportNoFreeElement(DialogKind enumKind)
{
    InformationMgr()->ShowInformationAtScreenRightBottom(NoFreeElementText(enumKind), this);
}

void CElectronicMap::AddElements(DialogKind enumKind)
{
    if (!CheckEditRight())
        return;
    const ElementKindInfo& kind = KindOfDialog(enumKind);
    // Hot regions have no hotspot kind and skip this test; for them only FillElementTable below
    // finds out that nothing is left to add.
    if (kind.hotspotKind
        && !m_pEmapMgrModel->HasElementWithoutHotspot(*kind.hotspotKind, m_miCurrent)) {
        ReportNoFreeElement(enumKind);
        return;
    }
    const Tesselkit::CScopedDialog dialog(new CEMapAddElement(enumKind, this));
    dialog->SetTitle(kind.hotspotKind ? tr("Add Hotspot") : tr("Add HotRegion"));
    if (!dialog->FillElementTable(m_pEmapMgrModel, m_miCurrent, {})) {
        ReportNoFreeElement(enumKind);
        return;
    }

    // Taken before the dialog runs, because its event loop lets the tree and the current group
    // change meanwhile. The edit keeps the map that the operator started from, and IsMapAlive then
    // tells whether that map still exists.
    const CMapEdit edit = BeginEdit();
    const CEmapView* pView = m_ui->m_pEmapView;
    CCascade cascade(pView->GetGraphicsView()->size(), pView->GetMapNode()->scenePos(),
                     pView->GetZoomRatio());
    if (!dialog.Run() || !edit.IsMapAlive())
        return;

    bool bHotspotRefused = false;
    for (const ElementInfoStruct& info : dialog->GetElementInfoMap()) {
        // The position moves on only after a success, so a refused element leaves no gap: if the
        // second of three is refused, the third takes its place.
        if (edit.Add(kind, info, cascade.GetPosition()))
            cascade.Advance();
        else if (kind.hotspotKind)
            bHotspotRefused = true;
        else
            InformationMgr()->ShowInformationAtScreenRightBottom(tr("Create hotzone failed!"),
                                                                 this);
    }
    // Those that were stored stay; one notice tells of all that were not, as after a drop.
    if (bHotspotRefused)
        ReportHotspotRefused();
}

void CElectronicMap::ReportHotspotRefused()
{
    InformationMgr()->ShowInfoAtRightBottomANDAddEvent(tr("Create hotspot failed."), this);
}

void CElectronicMap::OnDroptoAdd(int iGroup, int iStream, int iPosX, int iPosY)
{
    if (!m_bEditMode || !m_pEmapMgrModel || !CheckEditRight())
        return;
    // The drop carries bare row numbers, which may have gone stale, so both indexes are checked
    // before use.
    const QModelIndex miGroup = m_pEmapMgrModel->index(iGroup, 0);
    const QModelIndex miRow = m_pEmapMgrModel->index(iStream, 0, miGroup);
    if (!miGroup.isValid() || !miRow.isValid())
        return;

    EmapBriefInfo map;
    CEmapMgrInterface::GetEmapInfo(m_nCurrentEmapID, &map);
    // DropOffset is in screen pixels and the drop in picture pixels, so the offset is divided by
    // the zoom. At a zoom of 2 it shrinks to (100, 40), and a drop at (500, 300) puts the corner
    // at (400, 260).
    const QPointF ptPos = QPointF(iPosX, iPosY) - DropOffset / CEmapView::ClampZoom(map.Scale);
    const QString strName = miRow.data().toString();

    // The drag names its row by number: if the tree has changed since, it may be another group's.
    const std::optional<HotSpotKind> hotspotKind = HotspotKindOfRow(miRow);
    if (hotspotKind && miGroup == m_miCurrent) {
        const ElementKindInfo& kind = KindOfHotspot(*hotspotKind);
        // No dialog asks for the looks here, so the hotspot gets the default colour and the first
        // icon of its kind.
        const ElementInfoStruct info{miRow.data(kind.iIDRole).toInt(), strName,
                                     CEMapElementNode::DefaultColor, kind.vcIcons.front().iCode};
        if (BeginEdit().Add(kind, info, {int(ptPos.x()), int(ptPos.y())})) {
            SelectLastHotspotNamed(strName);
            return;
        }
    }
    // Reached by a row that is no hotspot resource, by a row of another group, and by a hotspot
    // that could not be stored.
    ReportHotspotRefused();
}

} // namespace Cartolane
