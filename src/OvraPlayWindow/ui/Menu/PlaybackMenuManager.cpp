#include "OvraPlayWindow/ui/Menu/PlaybackMenuManager.h"

#include "OvraPlayWindow/controller/Playback/PlaybackAbilityStruct.h"
#include "OvraPlayWindow/ui/Menu/ActionLook.h"
#include "OvraPlayWindow/ui/Menu/ConvertPlaybackMenuWidget.h"
#include "OvraPlayWindow/ui/Menu/PrecisePositionMenuWidget.h"
#include "Tesselkit/Action.h"

#include <QCursor>

#include <map>

namespace OvraPlayWindow {

namespace {

using Type = PlaybackActionType;

/// `None` for separators and the extend action.
Type TypeOf(const QAction* pAction)
{
    const auto* pTyped = qobject_cast<const Tesselkit::CAction*>(pAction);
    return pTyped ? Type(pTyped->GetData(Qt::UserRole).toUInt()) : Type::None;
}

} // namespace

CPlaybackMenuManager::CPlaybackMenuManager(QWidget* pParent) : CBasePlayWndMenu(pParent)
{
    qRegisterMetaType<PlaybackMenuParam>();
    connect(this, &QMenu::triggered, this, &CPlaybackMenuManager::OnActionTriggered);
}

QAction* CPlaybackMenuManager::FindAction(PlaybackActionType enumType, const QMenu* pMenu)
{
    if (!pMenu)
        return nullptr;
    for (QAction* pAction : pMenu->actions()) {
        if (TypeOf(pAction) == Type::None)
            continue;
        if (TypeOf(pAction) == enumType)
            return pAction;
        if (QAction* pFound = FindAction(enumType, pAction->menu()))
            return pFound;
    }
    return nullptr;
}

void CPlaybackMenuManager::SetActionEnabled(PlaybackActionType enumType, bool bEnabled)
{
    if (QAction* pAction = GetAction(enumType))
        pAction->setEnabled(bEnabled);
}

void CPlaybackMenuManager::SetActionVisible(PlaybackActionType enumType, bool bVisible)
{
    if (QAction* pAction = GetAction(enumType))
        pAction->setVisible(bVisible);
}

bool CPlaybackMenuManager::IsActionEnabled(PlaybackActionType enumType) const
{
    const QAction* pAction = GetAction(enumType);
    return pAction && pAction->isEnabled();
}

bool CPlaybackMenuManager::IsActionVisible(PlaybackActionType enumType) const
{
    const QAction* pAction = GetAction(enumType);
    return pAction && pAction->isVisible();
}

void CPlaybackMenuManager::SetAllActionVisible(bool bVisible)
{
    for (QAction* pAction : actions()) {
        if (TypeOf(pAction) != Type::None)
            pAction->setVisible(bVisible);
    }
}

void CPlaybackMenuManager::SetExtendAction(QAction* pAction)
{
    if (m_pExtendAction)
        removeAction(m_pExtendAction);
    m_pExtendAction = pAction;
    AddSeparatorIfNeeded();
    if (pAction)
        addAction(pAction);
}

void CPlaybackMenuManager::Relabel(PlaybackActionType enumType, bool bOn)
{
    using namespace IconFolder;
    static const std::map<Type, SwitchLooks> looks = {
        {Type::DigitalZoom,
         {{QT_TR_NOOP("Close Digital Zoom")}, {QT_TR_NOOP("Open Digital Zoom")}}},
        {Type::TemperatureDisplay,
         {{QT_TR_NOOP("Disable Temperature Display")}, {QT_TR_NOOP("Enable Temperature Display")}}},
        {Type::Record,
         {{QT_TR_NOOP("Stop Recording"), Toolbar, "Recording.png"},
          {QT_TR_NOOP("Start Recording"), Toolbar, "Record.png"}}},
        {Type::Sound,
         {{QT_TR_NOOP("Close Sound"), Volume, "OpenSound.png"},
          {QT_TR_NOOP("Open Sound"), Volume, "CloseSound.png"}}},
        {Type::PanoramicView,
         {{QT_TR_NOOP("Original View"), Icon, "Eagle.png"},
          {QT_TR_NOOP("Panoramic View"), Icon, "EagleExpand.png"}}},
    };
    // No action has a tool tip of its own, so each tool tip follows the text.
    if (QAction* pAction = GetAction(enumType))
        looks.at(enumType).For(bOn).ApplyTo(pAction, staticMetaObject);
}

void CPlaybackMenuManager::SetDigitalZoomState(bool bOpened)
{
    Relabel(Type::DigitalZoom, bOpened);
}

void CPlaybackMenuManager::SetTemperatureState(bool bShown)
{
    Relabel(Type::TemperatureDisplay, bShown);
}

void CPlaybackMenuManager::SetRecordState(bool bRecording)
{
    Relabel(Type::Record, bRecording);
}

void CPlaybackMenuManager::SetSoundState(bool bOpen)
{
    Relabel(Type::Sound, bOpen);
}

void CPlaybackMenuManager::SetEagleState(bool bPanoramic)
{
    Relabel(Type::PanoramicView, bPanoramic);
}

void CPlaybackMenuManager::SetConvertAbility(const PlaybackAbilityStruct& struAbility)
{
    if (m_pConvertWidget && struAbility.bConvert)
        m_pConvertWidget->SetConvertResolutions(struAbility.vecConvertResolutions);
}

void CPlaybackMenuManager::SetPlayingMoment(const QDateTime& dtPlaying)
{
    if (m_pCalendar && dtPlaying.isValid())
        m_pCalendar->SetDateTime(dtPlaying);
}

void CPlaybackMenuManager::OnPopupMenu()
{
    ShowMenu(QCursor::pos());
}

void CPlaybackMenuManager::OnActionTriggered(QAction* pAction)
{
    PlaybackMenuParam struParam;
    struParam.uiType = TypeOf(pAction);
    if (struParam.uiType != Type::None)
        emit SignalPlaybackMenuTriggered(struParam);
}

void CPlaybackMenuManager::OnPrecisePosition(const QDateTime& dtPrecisePosition)
{
    CloseWith(m_pCalendar);
    emit SignalPlaybackMenuTriggered({Type::PrecisePosition, dtPrecisePosition});
}

void CPlaybackMenuManager::OnStartConvertPlayback(int iResolution, int iBitRate, int iFrameRate)
{
    CloseWith(m_pConvertWidget);
    emit SignalPlaybackMenuTriggered({Type::ConvertPlay, {}, iResolution, iBitRate, iFrameRate});
}

void CPlaybackMenuManager::CloseWith(QMenu* pForm)
{
    pForm->hide();
    hide();
}

} // namespace OvraPlayWindow
