#include "Cartolane/ui/page/ElectronicMap.h"

#include "Cartolane/ui/alarm/EmapHistoryAlarmMgr.h"
#include "Strativa/PublicClientController.h"
#include "ui_ElectronicMap.h"

#include <QScreen>

namespace Cartolane {

namespace {

constexpr char OpenIcon[] = ":/OvraClient/eMap/Images/eMap/HistoreAlarm.png";
constexpr char CloseIcon[] = ":/OvraClient/eMap/Images/eMap/HistoreAlarmClose.png";
constexpr char NewAlarmIcon[] = ":/OvraClient/eMap/Images/eMap/HistoreNewAlarm.png";

// From the history button's top left corner.
constexpr QPoint OffsetBelow(-350, 50);
constexpr QPoint OffsetAbove(-360, -650);
constexpr int RoomNeededBelow = 300;

/// In the coordinates that `history` is moved by.
QPoint PlaceBeside(const QWidget& button, const QWidget& history)
{
    const QPoint ptButton = button.mapToGlobal({});
    const bool bRoomBelow =
        ptButton.y() + RoomNeededBelow <= QGuiApplication::primaryScreen()->geometry().height();
    const QPoint ptGlobal = ptButton + (bRoomBelow ? OffsetBelow : OffsetAbove);
    const QWidget* pParent = history.parentWidget();
    if (!pParent)
        return ptGlobal;

    // What lies outside the parent is cut off.
    const QPoint pt = pParent->mapFromGlobal(ptGlobal);
    const QSize room = pParent->size() - history.size();
    return {qMax(0, qMin(pt.x(), room.width())), qMax(0, qMin(pt.y(), room.height()))};
}

} // namespace

void CElectronicMap::InitHistory()
{
    CEmapHistoryAlarmMgr* pManager = CEmapHistoryAlarmMgr::Instance();
    pManager->SetParentWidget(Strativa::ClientController()->GetMainWindowPtr());
    pManager->CreateHistoryAlarm();
    m_pHistoryAlarm = pManager->GetHistoryAlarm();

    connect(this, &CElectronicMap::SignalUpdateHistoryAlarm, m_pHistoryAlarm,
            &CEmapHistoryAlarm::OnInsertOneAlarm);
    connect(this, &CElectronicMap::SignalRaiseHistoryAlarm, m_pHistoryAlarm,
            &CEmapHistoryAlarm::OnRaise);
    connect(this, &CElectronicMap::SignalHidenHistoryPlackBack, m_pHistoryAlarm,
            &CEmapHistoryAlarm::OnHidePlackBack);
    connect(this, &CElectronicMap::SignalHistoryPlackBackColse, m_pHistoryAlarm,
            &CEmapHistoryAlarm::OnPlackBackClose);
    // Escape closes it, and the button has to follow.
    QToolButton* pCloseBtn = m_pHistoryAlarm->GetCloseBtn();
    pCloseBtn->disconnect(m_pHistoryAlarm);
    connect(pCloseBtn, &QAbstractButton::clicked, this, &CElectronicMap::HideHistoryFrame);

    m_ui->m_PBtnShowHistory->setIcon(QIcon(OpenIcon));
    connect(m_ui->m_PBtnShowHistory, &QAbstractButton::clicked, this,
            &CElectronicMap::OnShowHistoryAlarmFrame);
}

void CElectronicMap::UpdateHistoryAlarm(const HotspotAlarmInfoStruct& struAlarmInfo)
{
    const auto device = FindCameraDevice(struAlarmInfo.nCameraID);
    if (!device)
        return;
    const bool bComparison = struAlarmInfo.nAlarmType == ovraclient::Alarm::FaceComparison;
    emit SignalUpdateHistoryAlarm(
        struAlarmInfo,
        {*device, GetEmapNameByID(struAlarmInfo.nEmapID),
         bComparison ? HistoryAlarmInfoStruct::FaceComparison : HistoryAlarmInfoStruct::FaceOnly});
    MarkHistoryNewAlarm();
}

void CElectronicMap::MarkHistoryNewAlarm()
{
    if (m_pHistoryAlarm && m_pHistoryAlarm->isHidden())
        m_ui->m_PBtnShowHistory->setIcon(QIcon(NewAlarmIcon));
}

void CElectronicMap::OnShowHistoryAlarmFrame()
{
    if (!m_pHistoryAlarm)
        return;
    if (!m_pHistoryAlarm->isHidden()) {
        HideHistoryFrame();
        return;
    }
    m_pHistoryAlarm->move(PlaceBeside(*m_ui->m_PBtnShowHistory, *m_pHistoryAlarm));
    HideHistoryAlarmFrame(false, true, true);
}

void CElectronicMap::HideHistoryFrame()
{
    HideHistoryAlarmFrame(true, false, false);
}

void CElectronicMap::RestoreHistoryOnView()
{
    if (!m_bRestoreHistoryOnView)
        return;
    // The history must not come up over another of the client's pages.
    if (isVisible())
        HideHistoryAlarmFrame(false, false, true);
    else
        m_bRestoreHistoryOnShow = true;
}

void CElectronicMap::HideHistoryAlarmFrame(bool bHide, bool bRestoreOnShow, bool bRestoreOnView)
{
    if (!m_pHistoryAlarm || m_pHistoryAlarm->isHidden() == bHide)
        return;
    m_pHistoryAlarm->setHidden(bHide);
    m_pHistoryAlarm->raise();
    m_ui->m_PBtnShowHistory->setIcon(QIcon(bHide ? OpenIcon : CloseIcon));
    m_bRestoreHistoryOnShow = bRestoreOnShow;
    m_bRestoreHistoryOnView = bRestoreOnView;
}

} // namespace Cartolane
