#pragma once

#include "Cartolane/ui/preview/BasePreviewDlg.h"

#include <array>
#include <vector>

namespace Ui {
class DlgAlarmHostPreview;
}

namespace Cartolane {

/// The cameras that are linked to an alarm region: one alone, or the first four in a grid. Closing
/// it stops them all; a camera that the client deletes only empties its window.
class CAlarmHostPreview : public CBasePreviewDlg
{
    Q_OBJECT

public:
    static constexpr int WindowCount = 4;
    static constexpr QSize NormalSize{453, 460};

    explicit CAlarmHostPreview(QWidget* pParent = nullptr);
    ~CAlarmHostPreview() override;

    /// Lays the windows out for these cameras, and starts nothing.
    void SetCameraIds(std::vector<ID> vcCameraIDs);
    /// Starts those cameras anew, and stops the windows that are left over.
    void StartAllPreview();
    /// The window stays empty when the camera does not start.
    void SetLiveCamera(ID idCamera, int iWindow);

    void SetNormalSize();
    void SetMaxSize();

protected:
    void resizeEvent(QResizeEvent* pEvent) override;
    void closeEvent(QCloseEvent* pEvent) override;

private:
    void OnMaxNormalSwitch();
    void OnCameraRemoved(ID idCamera) override;
    void StopWindow(int iWindow);

    std::unique_ptr<Ui::DlgAlarmHostPreview> m_ui;
    QToolButton* m_pMaxNormalBtn;
    std::vector<ID> m_vecCameraID;
    /// What each window shows.
    std::array<ID, WindowCount> m_arrCameraID;
};

} // namespace Cartolane
