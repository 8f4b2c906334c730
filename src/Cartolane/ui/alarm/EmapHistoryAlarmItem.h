#pragma once

#include "Cartolane/ui/alarm/AlarmRecords.h"

#include <QFrame>

#include <memory>

namespace Ui {
class EmapHistoryAlarmItem;
}

namespace Cartolane {

/// An alarm's time, given in `AlarmTimeFormat`, as the history shows it; empty if it is no time.
QString AlarmTimeForDisplay(const QString& strAlarmTime);
/// Empty for a camera that the client does not know.
QString CameraNameForDisplay(int nCameraID);

/// A row of the alarm history. It keeps its alarm's records and hands them back by its signals.
class CEmapHistoryAlarmItem : public QFrame
{
    Q_OBJECT

public:
    explicit CEmapHistoryAlarmItem(QWidget* pParent = nullptr);
    ~CEmapHistoryAlarmItem() override;

    void SetInfo(const HotspotAlarmInfoStruct& struAlarmInfo,
                 const HistoryAlarmInfoStruct& struInfo);

public slots:
    void OnPreviewBtnClicked();

signals:
    /// The operator wants to see the alarm's details.
    void SignalPusleDetailInfo(const HotspotAlarmInfoStruct& struAlarmInfo,
                               const HistoryAlarmInfoStruct& struInfo);
    /// The operator wants to see the alarm's recording.
    void SignalPreviewInfo(const HotspotAlarmInfoStruct& struAlarmInfo);

protected:
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;

private:
    std::unique_ptr<Ui::EmapHistoryAlarmItem> m_ui;
    HotspotAlarmInfoStruct m_struAlarmInfo;
    HistoryAlarmInfoStruct m_struInfo;
};

} // namespace Cartolane
