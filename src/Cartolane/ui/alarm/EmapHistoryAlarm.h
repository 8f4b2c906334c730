#pragma once

#include "Cartolane/ui/alarm/AlarmRecords.h"
#include "Tesselkit/BaseDialog.h"

#include <QDateTime>

#include <memory>

class QCheckBox;
class QLabel;

namespace Ui {
class EmapHistoryAlarm;
}

namespace Cartolane {

class CEmapPreviewDlg;

/// The latest face alarms, newest first, below the pictures and details of one of them. It is no
/// window, but floats inside its parent, and is hidden at first. Nothing of it is stored.
class CEmapHistoryAlarm : public Tesselkit::CBaseDialog
{
    Q_OBJECT

public:
    static constexpr QSize Size{350, 650};
    static constexpr int MaxRows = 100;

    explicit CEmapHistoryAlarm(QWidget* pParent = nullptr);
    ~CEmapHistoryAlarm() override;

public slots:
    void OnRaise();
    /// While the operator has locked the list, the alarm is dropped.
    void OnInsertOneAlarm(const HotspotAlarmInfoStruct& struAlarmInfo,
                          const HistoryAlarmInfoStruct& struInfo);
    /// Blocks while the pictures are fetched.
    void OnUpdateDetailInfo(const HotspotAlarmInfoStruct& struAlarmInfo,
                            const HistoryAlarmInfoStruct& struInfo);
    void OnTableWidgetPlackBack(const HotspotAlarmInfoStruct& struAlarmInfo);
    void OnDetailePlackBack();
    /// The playback dialog comes back only while its video still runs.
    void OnHidePlackBack(bool bHide);
    void OnPlackBackClose();
    void OnShowOrHidenPeopelFaceInfo();
    void OnUpdateLockToolTip(int iState);

signals:
    void SignalHistoryWidgetIsHide();

protected:
    void hideEvent(QHideEvent* pEvent) override;

private:
    void InitTitleBar();
    void InitForm();
    void ShowFaceInfo(bool bShow);
    void LaunchPlayBack(ID idCamera, const QString& strAlarmTime);
    void Report(const QString& strText);

    // EmapHistoryAlarmDetail.cpp
    void InitDetailLayout(int nKind);
    void ShowWidePicture(const std::string& strUrl, const ovraclient::DeviceNetStruct& struNet);
    void ShowFacePictures(const HotspotAlarmInfoStruct& struAlarmInfo,
                          const HistoryAlarmInfoStruct& struInfo);
    void ShowSimilarity(const QString& strSimilarity);
    void ShowPerson(const ovraclient::IntelAlarmInfoStruct& struPerson);
    static void ShowValue(QLabel* pLabel, const QString& strValue);
    void ClearAlarmPictures(bool bDisabled);

    std::unique_ptr<Ui::EmapHistoryAlarm> m_ui;
    QCheckBox* m_pLockBox = nullptr;
    /// Made by the first playback.
    CEmapPreviewDlg* m_pPlayBackDlg = nullptr;
};

} // namespace Cartolane
