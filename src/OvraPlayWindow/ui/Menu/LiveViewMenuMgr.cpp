#include "OvraPlayWindow/ui/Menu/LiveViewMenuMgr.h"

#include "OvraPlayWindow/ui/Menu/ActionLook.h"
#include "Tesselkit/Action.h"

#include <QMenu>

CLiveViewMenuMgr::CLiveViewMenuMgr(QWidget* pOwner) : QObject(pOwner), m_pOwner(pOwner)
{
    qRegisterMetaType<LiveViewActionType>();
    qRegisterMetaType<CheckActionType>();
    qRegisterMetaType<ManualThermomrtryActionType>();
}

void CLiveViewMenuMgr::ShowMenu(const QPoint& ptGlobal)
{
    if (!m_pMenu || m_bMenuLess)
        return;
    const QAction* pTrack = GetAction(LiveViewAction::Track);
    if (pTrack && pTrack->isVisible())
        emit SignalMenuShow();
    m_pMenu->exec(ptGlobal);
}

QMenu* CLiveViewMenuMgr::GetPlaybackRelayMenu() const
{
    return m_bRelay ? m_mapSubMenus.value(LiveViewAction::Playback) : nullptr;
}

QMenu* CLiveViewMenuMgr::GetManualThermometryMenu() const
{
    return m_bManualThermometry ? m_mapSubMenus.value(LiveViewAction::ManualThermometry) : nullptr;
}

QAction* CLiveViewMenuMgr::GetAction(LiveViewActionType enumType) const
{
    const bool bWithheld =
        enumType == LiveViewAction::OtherSnapshot || enumType == LiveViewAction::FireInfo
        || (enumType == LiveViewAction::Playback && !m_bRelay)
        || (enumType == LiveViewAction::ManualThermometry && !m_bManualThermometry);
    return bWithheld ? nullptr : m_mapActions.value(enumType);
}

bool CLiveViewMenuMgr::GetActionData(LiveViewActionType enumType) const
{
    if (enumType != LiveViewAction::WindowPtz && enumType != LiveViewAction::EZoom)
        return false;
    const QAction* pAction = GetAction(enumType);
    return pAction && pAction->data().toBool();
}

void CLiveViewMenuMgr::SetActionEnabled(LiveViewActionType enumType, bool bEnabled)
{
    if (QAction* pAction = GetAction(enumType))
        pAction->setEnabled(bEnabled);
}

void CLiveViewMenuMgr::SetActionVisible(LiveViewActionType enumType, bool bVisible)
{
    if (QAction* pAction = GetAction(enumType))
        pAction->setVisible(bVisible);
}

void CLiveViewMenuMgr::SetVoiceChannelCount(uint uCount)
{
    QMenu* pChannels = m_mapSubMenus.value(LiveViewAction::Talk);
    if (!pChannels || uCount == m_uVoiceChannelCount)
        return;
    m_uVoiceChannelCount = uCount;

    for (QAction* pOld : pChannels->actions())
        pOld->deleteLater();
    pChannels->clear();
    for (uint uChannel = FirstVoiceChannel; uCount > 1 && uChannel <= uCount; ++uChannel) {
        Tesselkit::CAction* pItem = MakeItem({QT_TR_NOOP("channel")}, int(LiveViewAction::Talk));
        pItem->setText(pItem->text() + QString::number(uChannel));
        pItem->SetData(VoiceChannelRole, uChannel);
        connect(pItem, &QAction::triggered, this, &CLiveViewMenuMgr::OnActionTriggered);
        pChannels->addAction(pItem);
    }
    UpdateTalkSubMenu();
}

void CLiveViewMenuMgr::UpdateTalkSubMenu()
{
    // An item with a submenu cannot be chosen, and "Stop Talking" has to be.
    const bool bChoice = !m_bTalking && m_uVoiceChannelCount > 1;
    if (QAction* pTalk = GetAction(LiveViewAction::Talk))
        pTalk->setMenu(bChoice ? m_mapSubMenus.value(LiveViewAction::Talk) : nullptr);
}

void CLiveViewMenuMgr::SetConfigSubMenu(bool bSubMenu)
{
    QAction* pConfig = GetAction(LiveViewAction::Config);
    if (!pConfig)
        return;

    disconnect(pConfig, &QAction::triggered, this, &CLiveViewMenuMgr::OnActionTriggered);
    if (!bSubMenu) {
        pConfig->setMenu(nullptr);
        connect(pConfig, &QAction::triggered, this, &CLiveViewMenuMgr::OnActionTriggered);
        return;
    }
    if (QMenu* pMenu = MakeSubMenu(LiveViewAction::Config)) {
        pMenu->addAction(MakeAction(LiveViewAction::BasicConfig));
        pMenu->addAction(MakeAction(LiveViewAction::AdvancedConfig));
    }
    pConfig->setMenu(m_mapSubMenus.value(LiveViewAction::Config));
}

void CLiveViewMenuMgr::AddElecAction()
{
    InsertAtTop(LiveViewAction::ElecLocker);
}

void CLiveViewMenuMgr::AddSirenAction()
{
    InsertAtTop(LiveViewAction::Siren);
}

void CLiveViewMenuMgr::RemoveElecAction()
{
    RemoveFromMenu(GetAction(LiveViewAction::ElecLocker));
}

void CLiveViewMenuMgr::RemoveSirenAction()
{
    RemoveFromMenu(GetAction(LiveViewAction::Siren));
}

void CLiveViewMenuMgr::SetExtendAction(QAction* pAction)
{
    RemoveFromMenu(m_pExtendAction);
    m_pExtendAction = pAction;
    if (m_pMenu && pAction)
        m_pMenu->addAction(pAction);
}

void CLiveViewMenuMgr::InsertAtTop(LiveViewActionType enumType)
{
    QAction* pAction = GetAction(enumType);
    if (!m_pMenu || !pAction || m_pMenu->actions().contains(pAction))
        return;
    for (QAction* pEntry : m_pMenu->actions()) {
        if (qobject_cast<Tesselkit::CAction*>(pEntry)) {
            m_pMenu->insertAction(pEntry, pAction);
            return;
        }
    }
}

void CLiveViewMenuMgr::RemoveFromMenu(QAction* pAction)
{
    if (m_pMenu && pAction)
        m_pMenu->removeAction(pAction);
}

QVariant CLiveViewMenuMgr::SenderData(Role role) const
{
    const auto* pAction = qobject_cast<Tesselkit::CAction*>(sender());
    return pAction ? pAction->GetData(role) : QVariant();
}

void CLiveViewMenuMgr::OnActionTriggered()
{
    const QVariant relayTime = SenderData(RelayTimeRole);
    const QVariant channel = SenderData(VoiceChannelRole);
    // A channel chosen during a talk would end that talk.
    if ((relayTime.isValid() && !m_bRelay) || (channel.isValid() && m_bTalking))
        return;
    emit SignalLiveViewActionTriggered(LiveViewActionType(SenderData(TypeRole).toInt()),
                                       relayTime.isValid() ? relayTime.toInt() : NoRelayTime,
                                       channel.isValid() ? channel.toUInt() : FirstVoiceChannel);
}

void CLiveViewMenuMgr::OnActionToggled(bool bToggle)
{
    emit SignalLiveViewActionToggled(LiveViewActionType(SenderData(TypeRole).toInt()), bToggle);
}

void CLiveViewMenuMgr::OnCheckActionTriggered(bool bChecked)
{
    emit SignalLiveViewCheckActionTriggered(CheckActionType(SenderData(TypeRole).toInt()),
                                            bChecked);
}

void CLiveViewMenuMgr::OnManualThermometryActionTriggered(bool bChecked)
{
    emit SignalLiveManualThermometryCheckActionTriggered(
        ManualThermomrtryActionType(SenderData(TypeRole).toInt()), bChecked);
}

void CLiveViewMenuMgr::OnDoorActionTriggered()
{
    emit SignalDoorActionTriggered(LiveViewActionType(SenderData(TypeRole).toInt()));
}
