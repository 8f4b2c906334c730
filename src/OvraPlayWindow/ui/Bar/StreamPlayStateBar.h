#pragma once

#include <QFrame>
#include <QMap>

class QLabel;

/// The row of state icons in the top right corner of a play window. It places itself, and hides
/// when the last state ends.
class CStreamPlayStateBar : public QFrame
{
    Q_OBJECT

public:
    /// The kinds of recording share one icon: the last one added shows, and removing any hides it.
    enum class State : int {
        Playback = 0,
        Sound = 1,
        Talk = 2,
        ScheduleRecord = 3,
        MotionRecord = 4,
        AlarmRecord = 5,
        ManualRecord = 6,
        EventRecord = 7,
    };

    CStreamPlayStateBar(int iMargin, QWidget* pParent, int iTopOffset);

    void AddState(State enumState);
    /// The end of `Playback` takes the speed away too.
    void RemoveState(State enumState);
    /// The alarm icon's tool tip lists the names, by type and without repeats.
    void AddAlarm(int iAlarmType, const QString& strName);
    void RemoveAlarm(int iAlarmType);
    /// As a power of two, from -4 to 4; any other hides the speed. Shows only beside `Playback`.
    void SetPlaybackSpeed(int iSpeed);
    void RemoveAllState();

    /// Keeps this much more room to the right of the bar.
    void SetOffset(int iRightOffset);
    /// To be called when the parent is resized.
    void AdjustPosition();

private:
    void CreateLabels();
    QLabel* AddLabel(const QString& strName, const QSize& size);
    QLabel* AddIcon(const QString& strName, const QString& strPicture);
    QLabel* LabelOf(State enumState) const;
    void UpdateAlarmLabel();
    void ShowUnlessEmpty();

    const int m_iMargin;
    const int m_iTopOffset;
    int m_iRightOffset = 0;
    QList<QLabel*> m_listLabels;
    QLabel* m_pLabAlarmState = nullptr;
    QLabel* m_pLabRecordState = nullptr;
    QLabel* m_pLabTalkState = nullptr;
    QLabel* m_pLabVoiceState = nullptr;
    QLabel* m_pLabPlaybackState = nullptr;
    QLabel* m_pLabPlaybackSpeed = nullptr;
    QMap<int, QString> m_mapAlarms;
};
