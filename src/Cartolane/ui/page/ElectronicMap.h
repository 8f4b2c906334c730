#pragma once

#include "Cartolane/ui/alarm/AlarmRecords.h"
#include "Cartolane/ui/page/ElementPool.h"
#include "Cartolane/ui/page/MapEdit.h"
#include "ovraclient/Rights.h"

#include <QFrame>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <set>

namespace Ui {
class CElectronicMapClass;
}

namespace Cartolane {

class CEMapAddElement;
class CEMapElementNode;
class CEmapHistoryAlarm;
class CEmapMgrModel;
class CHotspotNode;
class CHotzoneNode;
struct EmapBriefInfo;
struct EmapHotspotInfo;
struct EmapHotzoneInfo;

/// The map page: the tree of groups, the map of the current one, and the tool bar. In view mode it
/// shows alarms, in edit mode it changes the map. An edit goes to the data only; the canvas catches
/// up when the tree model reports it. GUI thread only.
class CElectronicMap : public QFrame
{
    Q_OBJECT

public:
    explicit CElectronicMap(QWidget* pParent = nullptr);
    ~CElectronicMap() override;

    /// The model must outlive its use here. The current group stays the current one.
    void SetTreeModel(CEmapMgrModel* pModel);

    // What the host tells its page.
    void HideHistoryFrame();
    /// Ends editing for an operator who has no right to it.
    void ApplyEditRight();
    /// Always answers false.
    bool CloseAllPreviews();
    void ClosePreviewsAndPlayback();
    void ClosePreviewsOnExit() { ClosePreviewsAndPlayback(); }

    /// Whether the text contains every one of the blank-separated keywords, in the same case.
    static bool MatchKeywords(const QString& strKeywords, const QString& strText);

signals:
    void SignalUpdateHistoryAlarm(const HotspotAlarmInfoStruct& struAlarmInfo,
                                  const HistoryAlarmInfoStruct& struInfo);
    void SignalRaiseHistoryAlarm();
    void SignalHidenHistoryPlackBack(bool bHidden);
    void SignalHistoryPlackBackColse();

protected:
    void showEvent(QShowEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    /// What is selected once a reload is done. `ChangedHotspot` is the newest hotspot on show of
    /// those whose resource rows changed, or else the last hotspot.
    enum class Reselect { Nothing, ChangedHotspot, LastHotzone };

    struct Modification
    {
        CMapEdit edit;
        PickedElement element;
    };

    // ElectronicMap.cpp: construction, and the frame around the map.
    void InitUI();
    void ConnectControls();
    void SetSkin();
    void OnBtnShrinkClicked();
    void OnSupportDeviceTypeUpdated();
    void OnACSDeviceChanged(int nDevcount);
    /// The video windows that float over the map, which make way for editing and for other pages.
    void SetVideoWindowsHidden(bool bHidden);

    // ElectronicMapModes.cpp: viewing and editing.
    bool CheckEditRight(
        ovraclient::ShowNoPrivilegeWay enumWay = ovraclient::ShowNoPrivilegeWay::Message);
    void OnBtnViewOrEditMapClicked();
    /// The operator's way out of edit mode, which stays when it cannot be stored.
    void QuitEditMode();
    /// Also where the host or a refused edit mode ends the editing: it always leaves edit mode.
    void OnBtnViewMapClicked();
    void OnBtnEditMapClicked();
    void EnterEditMode();
    void SetEditMode(bool bEdit);
    void UpdateToolButtonState();
    void UpdateParentMapButtons();

    // ElectronicMapNavigation.cpp: which group is current.
    void SelectFirstGroup();
    void ShowGroup(const QModelIndex& miGroup, bool bEdit);
    void GotoRow(const QModelIndex& miRow);
    /// Moves the tree's cursor without the effects of a click.
    void SetTreeCursor(const QModelIndex& miRow);
    QModelIndex GetCurrentGroupIndex() const;
    void OnGroupClicked(const QModelIndex& miCurrent);
    void OnCurrentSelectionChanged(const QModelIndex& miCurrent);
    void OnGotoLinkMap();
    void OnGotoParentMap();
    void OnTreeModelDataChanged(const QModelIndex& miTopLeft);
    void OnTreeModelRowsInserted(const QModelIndex& miParent, int iFirst);
    void OnTreeModelRowsAboutToBeRemoved(const QModelIndex& miParent, int iFirst);
    void OnGroupAboutToBeRemoved(const QModelIndex& miGroup);
    void DisconnectTreeModel();

    // ElectronicMapSearch.cpp
    void OnClickSearch() { SearchHotspot(false); }
    void OnFilterChanged() { SearchHotspot(true); }
    void SearchHotspot(bool bFromCurrent);
    QModelIndex FindHotspotRow(const QString& strKeywords, bool bFromCurrent) const;
    QModelIndex GetNextTreeIndex(const QModelIndex& mi) const;

    // ElectronicMapMaps.cpp: adding, modifying and removing the current group's map.
    void OnBtnAddMapClicked();
    void OnBtnModifyMapClicked();
    void ModifyMap(const CMapEdit& edit, const QString& strName, const QString& strPath);
    void OnBtnRemoveMapClicked();
    /// A group got its map. Only the map that the operator has just added is opened for editing:
    /// others, as those of an import, come into the tree as they are stored.
    void OnEmapArrived(const QModelIndex& miGroup);
    CMapEdit BeginEdit() const { return {m_nCurrentEmapID, GetCurrentGroupName()}; }
    std::string GetEmapNameByID(int nEmapID) const;
    std::string GetCurrentGroupName() const;

    // ElectronicMapCanvas.cpp: filling the canvas, and storing its layout.
    /// Saves the map that is on the canvas, and shows the current group's.
    void LoadCurrentEmap();
    /// The same a moment later, once for a burst of changes.
    void ScheduleReload(Reselect enumReselect = Reselect::Nothing);
    void OnReloadDue();
    bool LoadCanvas(const EmapBriefInfo& info);
    void LoadHotspotItems(const QList<EmapHotspotInfo>& list);
    void LoadHotzoneItems(const QList<EmapHotzoneInfo>& list);
    CHotspotNode* CreateHotspotItem();
    CHotzoneNode* CreateHotzoneItem();
    void AdoptItem(CEMapElementNode* pItem);

    // ElectronicMapLayout.cpp: storing zoom and positions.
    /// Whether the canvas holds a map that still exists. Nothing is stored otherwise.
    bool IsCanvasLive() const;
    /// False after a drag or a zoom that is not in the database yet. Needs a live canvas.
    bool IsLayoutStored() const;
    void SaveLayout();
    /// Tells the operator of a move that the database refused, and shows what is stored instead.
    void TakeBackDrag();
    /// Once, until the zoom on show is stored or the map is shown again.
    void ReportZoomRefused();
    /// Shown at once, or kept for the caller of `WithholdLayoutNotice` to choose. An empty text
    /// tells nothing.
    void TellLayoutRefused(const QString& strText);
    /// Runs `step` with the layout's refusals kept back, and answers what they would have said.
    QString WithholdLayoutNotice(const std::function<void()>& step);
    void WriteQueuedPositions();
    void WriteHotspotPosToDB(int iNO, double dX, double dY);
    void WriteHotRegionPosToDB(int iNO, double dX, double dY);
    void OnMapScaleChanged() { SaveLayout(); }
    void OnWriteMapPosToDB(double dX, double dY);

    // ElectronicMapSelection.cpp
    void HotspotClicked(int iNO, bool bCtrl);
    void HotRegionClicked(int iNO, bool bCtrl);
    void ClearSelection();
    /// Selects none for an item that is not in use.
    void HighlightOnlyHotspot(int iNO);
    void SelectHotspotOfRow(const QModelIndex& miRow);
    void SelectLastHotspotNamed(const QString& strName);
    void SelectHotzoneByLinkedEmap(int nEmapID);
    /// The row of the item's resource, or of the map that it leads to.
    QModelIndex FindBoundRow(const CEMapElementNode& item) const;

    // ElectronicMapAdding.cpp
    void OnAddCameraHotspot() { AddElements(CameraDialog); }
    void OnAddAlarmInHotspot() { AddElements(AlarmInputDialog); }
    void OnAddRegionInputHotspot() { AddElements(RegionDialog); }
    void OnAddAcsDoorHotspot() { AddElements(DoorDialog); }
    void OnAddAlarmOutputHotspot() { AddElements(AlarmOutputDialog); }
    void OnClickAddHotRegion() { AddElements(HotRegionDialog); }
    void AddElements(DialogKind enumKind);
    void ReportNoFreeElement(DialogKind enumKind);
    void ReportHotspotRefused();
    void OnDroptoAdd(int iGroup, int iStream, int iPosX, int iPosY);

    // ElectronicMapEditing.cpp: modifying and deleting elements.
    void OnModifyElement();
    bool PrepareModifyDialog(CEMapAddElement& dialog, const CEMapElementNode& item);
    CEMapElementNode* GetModifiedItem() const;
    void OnElementColorChange(int iElementType, const QColor& elementColor);
    void OnElementIconChange(int iElementType, int iIconIndex);
    void OnElementNameChange(int iElementType, const QString& strName);
    /// `nNewID` differs from the element's own id when it was bound to something else.
    void OnElementModified(const CMapEdit& edit, const PickedElement& element,
                           const ElementInfoStruct& info, int nNewID);
    /// Tells of a change that could not be stored, and shows the element as it is stored.
    void OnElementRefused(const PickedElement& element);
    /// Null when the element is not on the canvas any more.
    CEMapElementNode* FindItem(const CMapEdit& edit, const PickedElement& element) const;
    void OnDeleteElement();

    // ElectronicMapAlarms.cpp: alarms on the canvas. Their state is the listeners' and the items'.
    void InitAlarms();
    /// Ignored in edit mode. Blocks while the pictures of a face alarm are fetched.
    void OnEmapBeginAlarm(const HotspotAlarmInfoStruct& struAlarmInfo);
    void OnEmapEndAlarm(const HotspotAlarmInfoStruct& struAlarmInfo);
    void OnDoorStateUpdate(uint nHotSpotID, DoorStatus enumStatus);
    /// The hot zone that leads here goes quiet altogether.
    void OnClearHotspotAlarm(CHotspotNode& item);
    /// With every hotspot of the map that it leads to.
    void OnClearHotzoneAlarm(CHotzoneNode& item);
    void OnClearAlarmClicked();
    void ShowNewAlarmPictures(CHotspotNode& item, const HotspotAlarmInfoStruct& struAlarmInfo);
    /// Gives a freshly loaded item the pictures of its running face alarm. Reports no failure.
    void GetHotspotAlarmPictures(CHotspotNode& item);
    bool IsEmapInTree(int nEmapID) const;
    std::optional<uint> FindLinkingHotzone(int nEmapID) const;
    CHotspotNode* FindAlarmItem(const HotspotAlarmInfoStruct& struAlarmInfo) const;
    std::optional<ovraclient::DeviceStruct> FindCameraDevice(int nCameraID) const;

    // ElectronicMapHistory.cpp: the alarm history and its button.
    void InitHistory();
    /// For face alarms only.
    void UpdateHistoryAlarm(const HotspotAlarmInfoStruct& struAlarmInfo);
    void MarkHistoryNewAlarm();
    void OnShowHistoryAlarmFrame();
    void RestoreHistoryOnView();
    /// Does nothing, and keeps the two marks, when the history is in that state already.
    void HideHistoryAlarmFrame(bool bHide, bool bRestoreOnShow, bool bRestoreOnView);

    const std::unique_ptr<Ui::CElectronicMapClass> m_ui;
    bool m_bEditMode = true;

    CEmapMgrModel* m_pEmapMgrModel = nullptr;
    /// The row of the group whose map is on show.
    QPersistentModelIndex m_miCurrent;
    bool m_bMovingTreeCursor = false;
    /// The map that the operator has added and the tree does not show yet.
    int m_nAwaitedEmapID = NoID;
    /// The map of that group, even when its picture cannot be shown.
    int m_nCurrentEmapID = NoID;
    /// The map whose picture and items the canvas holds.
    CRefPtr<CEmap> m_pLoadedEmap;

    CElementPool<CHotspotNode> m_hotspots;
    CElementPool<CHotzoneNode> m_hotzones;

    QTimer m_reloadTimer;
    Reselect m_enumReselect = Reselect::Nothing;
    /// The hotspots named by the resource rows that changed since the last load.
    std::set<int> m_setChangedHotspots;
    /// The moves that were reported in this pass of the event loop, to be written together.
    EmapPositions m_queuedPositions;
    QTimer m_writeTimer;
    bool m_bUnsavedDrag = false;
    bool m_bZoomRefusalTold = false;
    /// Set while a click that stores the layout on its way tells of its own refusal instead.
    QString* m_pWithheldNotice = nullptr;
    /// While an element's dialog is open: its item shows the changes at once.
    std::optional<Modification> m_modification;

    /// It lies in the client's main window and goes with that or with the page, whichever is first.
    QPointer<CEmapHistoryAlarm> m_pHistoryAlarm;
    bool m_bRestoreHistoryOnShow = false;
    bool m_bRestoreHistoryOnView = false;
};

} // namespace Cartolane
