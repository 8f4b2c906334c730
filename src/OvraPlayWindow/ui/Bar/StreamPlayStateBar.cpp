#include "OvraPlayWindow/ui/Bar/StreamPlayStateBar.h"

#include "OvraPlayWindow/ui/Menu/ActionLook.h"
#include "Replora/PlaybackParam.h"
#include "Tesselkit/Label.h"

#include <QHBoxLayout>

#include <algorithm>
#include <map>

using namespace OvraPlayWindow::IconFolder;

namespace {

constexpr int BarHeight = 18;
constexpr QSize IconSize(16, 16);
constexpr QSize SpeedSize(40, 16);

void SetPicture(QLabel* pLabel, const QString& strPicture)
{
    pLabel->setStyleSheet(QString("QLabel{image: url(%1);}").arg(strPicture));
}

} // namespace

CStreamPlayStateBar::CStreamPlayStateBar(int iMargin, QWidget* pParent, int iTopOffset)
    : QFrame(pParent), m_iMargin(iMargin), m_iTopOffset(iTopOffset)
{
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    setFixedHeight(BarHeight);
    CreateLabels();
    RemoveAllState();
}

void CStreamPlayStateBar::CreateLabels()
{
    auto* pLayout = new QHBoxLayout(this);
    pLayout->setSpacing(0);
    pLayout->setContentsMargins(0, 0, 0, 0);

    m_pLabAlarmState = AddIcon("m_pLabAlarmState", QString(MainView) + "AlarmState.png");
    m_pLabRecordState = AddIcon("m_pLabRecordState", QString(MainView) + "ManualRecord.png");
    m_pLabTalkState = AddIcon("m_pLabTalkState", QString(Toolbar) + "icon-双向语音.png");
    m_pLabVoiceState = AddIcon("m_pLabVoiceState", QString(Volume) + "OpenSound.png");
    m_pLabPlaybackState = AddIcon("m_pLabPlaybackState", QString(Toolbar) + "SwitchCamera.png");
    m_pLabPlaybackSpeed = AddLabel("m_pLabPlaybackSpeed", SpeedSize);
    m_pLabPlaybackSpeed->setText("1/16x");
    m_pLabPlaybackSpeed->setAlignment(Qt::AlignCenter);
}

QLabel* CStreamPlayStateBar::AddLabel(const QString& strName, const QSize& size)
{
    // Alarm names come from devices, and this label does not read its tool tip as markup.
    auto* pLabel = new Tesselkit::CLabel(this);
    pLabel->setObjectName(strName);
    pLabel->setFixedSize(size);
    layout()->addWidget(pLabel);
    m_listLabels.append(pLabel);
    return pLabel;
}

QLabel* CStreamPlayStateBar::AddIcon(const QString& strName, const QString& strPicture)
{
    QLabel* pLabel = AddLabel(strName, IconSize);
    SetPicture(pLabel, strPicture);
    return pLabel;
}

QLabel* CStreamPlayStateBar::LabelOf(State enumState) const
{
    switch (enumState) {
    case State::Playback:
        return m_pLabPlaybackState;
    case State::Sound:
        return m_pLabVoiceState;
    case State::Talk:
        return m_pLabTalkState;
    case State::ScheduleRecord:
    case State::MotionRecord:
    case State::AlarmRecord:
    case State::ManualRecord:
    case State::EventRecord:
        return m_pLabRecordState;
    }
    return nullptr;
}

void CStreamPlayStateBar::AddState(State enumState)
{
    static const std::map<State, std::pair<const char*, const char*>> recordKinds = {
        {State::ScheduleRecord, {"ScheduleRecord.png", QT_TR_NOOP("Schedule Record")}},
        {State::MotionRecord, {"MotionRecord.png", QT_TR_NOOP("Motion Record")}},
        {State::AlarmRecord, {"AlarmRecord.png", QT_TR_NOOP("Alarm Record")}},
        {State::ManualRecord, {"ManualRecord.png", QT_TR_NOOP("Manual Record")}},
        {State::EventRecord, {"AlarmOrMotionRecord.png", QT_TR_NOOP("Event Record")}},
    };
    if (const auto kind = recordKinds.find(enumState); kind != recordKinds.end()) {
        const auto& [picture, toolTip] = kind->second;
        SetPicture(m_pLabRecordState, QString(MainView) + picture);
        m_pLabRecordState->setToolTip(tr(toolTip));
    }
    if (QLabel* pLabel = LabelOf(enumState))
        pLabel->show();
    ShowUnlessEmpty();
}

void CStreamPlayStateBar::RemoveState(State enumState)
{
    if (QLabel* pLabel = LabelOf(enumState))
        pLabel->hide();
    if (enumState == State::Playback)
        m_pLabPlaybackSpeed->hide();
    ShowUnlessEmpty();
}

void CStreamPlayStateBar::AddAlarm(int iAlarmType, const QString& strName)
{
    m_mapAlarms.insert(iAlarmType, strName);
    UpdateAlarmLabel();
}

void CStreamPlayStateBar::RemoveAlarm(int iAlarmType)
{
    m_mapAlarms.remove(iAlarmType);
    UpdateAlarmLabel();
}

void CStreamPlayStateBar::UpdateAlarmLabel()
{
    QStringList listNames = m_mapAlarms.values();
    listNames.removeAll(QString());
    listNames.removeDuplicates();
    m_pLabAlarmState->setToolTip(listNames.join('\n'));
    m_pLabAlarmState->setVisible(!listNames.isEmpty());
    ShowUnlessEmpty();
}

void CStreamPlayStateBar::SetPlaybackSpeed(int iSpeed)
{
    if (iSpeed < Replora::Speed::Slowest || iSpeed > Replora::Speed::Fastest) {
        m_pLabPlaybackSpeed->hide();
    } else {
        m_pLabPlaybackSpeed->setText(QString(iSpeed < 0 ? "1/%1x" : "%1x").arg(1 << qAbs(iSpeed)));
        if (m_pLabPlaybackState->isVisible())
            m_pLabPlaybackSpeed->show();
    }
    AdjustPosition();
}

void CStreamPlayStateBar::RemoveAllState()
{
    for (QLabel* pLabel : qAsConst(m_listLabels))
        pLabel->hide();
    m_mapAlarms.clear();
    UpdateAlarmLabel();
}

void CStreamPlayStateBar::SetOffset(int iRightOffset)
{
    m_iRightOffset = qMax(0, iRightOffset);
    AdjustPosition();
}

void CStreamPlayStateBar::AdjustPosition()
{
    adjustSize();
    if (const QWidget* pParent = parentWidget())
        move(pParent->width() - m_iRightOffset - m_iMargin - width(), m_iMargin + m_iTopOffset);
}

void CStreamPlayStateBar::ShowUnlessEmpty()
{
    AdjustPosition();
    setHidden(std::all_of(m_listLabels.cbegin(), m_listLabels.cend(),
                          [](const QLabel* pLabel) { return pLabel->isHidden(); }));
}
