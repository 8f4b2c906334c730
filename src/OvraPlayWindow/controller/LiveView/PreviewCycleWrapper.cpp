#include "OvraPlayWindow/controller/LiveView/PreviewCycleWrapper.h"

#include <QTimer>

namespace OvraPlayWindow {

CPreviewCycleWrapper::CPreviewCycleWrapper() : m_pTimer(new QTimer(this))
{
    connect(m_pTimer, &QTimer::timeout, this, &CPreviewCycleWrapper::OnTimer);
}

bool CPreviewCycleWrapper::StartCycle()
{
    if (!CPreviewStreamCycle::StartCycle())
        return false;
    m_bPaused = false;
    StartPeriod();
    CPreviewStreamCycle::NextCycle();
    return true;
}

void CPreviewCycleWrapper::StopCycle()
{
    CPreviewStreamCycle::StopCycle();
    m_pTimer->stop();
    m_bPaused = false;
}

bool CPreviewCycleWrapper::Pause(bool bPause)
{
    if (!IsCycle())
        return false;
    if (std::exchange(m_bPaused, bPause) == bPause)
        return true;
    if (bPause)
        m_pTimer->stop();
    else
        StartPeriod();
    return true;
}

bool CPreviewCycleWrapper::NextCycle()
{
    if (!CPreviewStreamCycle::NextCycle())
        return false;
    StartPeriod();
    return true;
}

bool CPreviewCycleWrapper::PrevCycle()
{
    if (!CPreviewStreamCycle::PrevCycle())
        return false;
    StartPeriod();
    return true;
}

void CPreviewCycleWrapper::OnTimer()
{
    CPreviewStreamCycle::NextCycle();
}

void CPreviewCycleWrapper::StartPeriod()
{
    if (!m_bPaused)
        m_pTimer->start(std::chrono::seconds(GetCycleTime()));
}

} // namespace OvraPlayWindow
