#pragma once

#include "Livora/PreviewStreamCycle.h"

#include <QObject>

class QTimer;

namespace OvraPlayWindow {

/// The engine's camera cycle with the clock that it lacks, and a pause. GUI thread only.
class CPreviewCycleWrapper : public QObject, private Livora::CPreviewStreamCycle
{
    Q_OBJECT

public:
    CPreviewCycleWrapper();

    /// Shows the first cameras at once.
    bool StartCycle();
    void StopCycle();
    /// False when nothing cycles.
    bool Pause(bool bPause);
    bool IsPause() const { return m_bPaused; }
    // After either a full period begins, unless the cycle is paused.
    bool NextCycle();
    bool PrevCycle();

    using CPreviewStreamCycle::Clear;
    using CPreviewStreamCycle::GetCycleTime;
    using CPreviewStreamCycle::GetICameraQue;
    using CPreviewStreamCycle::InsertCamera;
    using CPreviewStreamCycle::IsCycle;
    using CPreviewStreamCycle::IsInICameraQue;
    using CPreviewStreamCycle::RemoveCamera;
    using CPreviewStreamCycle::SetCycleTime;
    using CPreviewStreamCycle::SetParams;
    using CPreviewStreamCycle::SetStreamTypes;
    using CPreviewStreamCycle::TemporaryPreview;

private:
    void OnTimer();
    void StartPeriod();

    QTimer* m_pTimer;
    bool m_bPaused = false;
};

} // namespace OvraPlayWindow
