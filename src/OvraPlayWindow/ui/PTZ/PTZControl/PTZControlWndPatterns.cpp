// Recording, running and clearing patterns.

#include "OvraPlayWindow/ui/PTZ/PTZControl/PTZControlWnd.h"

#include "Strativa/InformationMgr.h"
#include "ui_PTZControl.h"

using namespace Sarnic;

namespace {

// Records, runs and clears movement patterns, and enables the buttons to match. Each action sends
// its command through m_control, and the new state is recorded and passed to the other windows
// only if the command was accepted; RecordPatternRunning does this for the running state.
// Recording and running exclude each other, which RefuseWhileRecording and UpdatePatternButtons
// enforce in the panel.
constexpr int FirstPattern = 1;

} // namespace

void CPTZControlWnd::FillPatternCombo()
{
    const Featrin::Pattern& ability = m_abilities.struPtz.struPattern;
    // Without a range from the device the list holds just pattern 1.
    const Featrin::Range range =
        ability.numbers.value_or(Featrin::Range{FirstPattern, FirstPattern});
    m_pUi->combPatternID->clear();
    for (int iPattern = range.iMin; iPattern <= range.iMax; ++iPattern)
        m_pUi->combPatternID->addItem(QString::number(iPattern), iPattern);

    m_pUi->btnClearCurrentPattern->setVisible(
        ability.operations.HasOption(Featrin::Pattern::Delete));
    m_pUi->btnClearAllPattern->setVisible(
        ability.operations.HasOption(Featrin::Pattern::DeleteAll));
}

int CPTZControlWnd::GetChosenPattern() const
{
    // An empty list has no current data, which converts to 0.
    return m_pUi->combPatternID->currentData().toInt();
}

void CPTZControlWnd::OnClickBtnPatternStart()
{
    StopRunningPtzActions(AllRunning);
    if (!m_control.TrackEx(PtzCode::StartPatternRecording, GetChosenPattern()))
        return;
    m_control.SetPatternRecordingState(true);
    SyncPtzStateAcrossWindows(SyncKind::Pattern);
}

void CPTZControlWnd::OnClickBtnPatternEnd()
{
    if (!m_control.TrackEx(PtzCode::EndPatternRecording, GetChosenPattern()))
        return;
    m_control.SetPatternRecordingState(false);
    SyncPtzStateAcrossWindows(SyncKind::Pattern);
}

void CPTZControlWnd::OnClickBtnPatternRun()
{
    // Both checks come before any command, so a refused run leaves the device and the recorded
    // states untouched.
    if (!m_control.MayControl(ovraclient::ShowNoPrivilegeWay::Message) || RefuseWhileRecording())
        return;
    // Another client may have left the device recording.
    OnClickBtnPatternEnd();
    StopRunningPtzActions(RunningAutoPan | RunningPatrol);
    RecordPatternRunning(m_control.TrackEx(PtzCode::RunPattern, GetChosenPattern()), true);
}

void CPTZControlWnd::OnStopRunPattern()
{
    RecordPatternRunning(m_control.Track(PtzCode::StopPattern), false);
}

void CPTZControlWnd::ClearCurrentPattern()
{
    ClearPatterns(PtzCode::ClearPattern, GetChosenPattern());
}

void CPTZControlWnd::ClearAllPattern()
{
    ClearPatterns(PtzCode::ClearAllPatterns, FirstPattern);
}

void CPTZControlWnd::ClearPatterns(int iCode, int iPattern)
{
    // The question is asked only when the panel is operable. An accepted clear also records that
    // no pattern is running.
    if (IsOperable() && Confirm(tr("Are you sure want to delete?")))
        RecordPatternRunning(m_control.TrackEx(iCode, iPattern), false);
}

// Returns true when the caller has to give up; the message has then already been shown.
bool CPTZControlWnd::RefuseWhileRecording()
{
    if (!m_control.IsPatternRecording())
        return false;
    Strativa::InformationMgr()->ShowMessageInfo(tr("Information"),
                                                tr("Please stop recording pattern!"), this);
    return true;
}

bool CPTZControlWnd::RecordPatternRunning(bool bAccepted, bool bRunning)
{
    if (bAccepted) {
        m_control.SetPatternRunningState(bRunning);
        SyncPtzStateAcrossWindows(SyncKind::Pattern);
    }
    // Hands the result through, so a caller can send, record and return in one expression.
    return bAccepted;
}

// When idle, run and start are enabled; while a pattern runs, only stop is enabled of these three
// buttons; while recording, all six controls are disabled.
void CPTZControlWnd::UpdatePatternButtons()
{
    const Ui::CPTZControlClass& ui = *m_pUi;
    const bool bRecording = m_control.IsPatternRecording();
    const bool bRunning = m_control.IsPatternRunning();
    ui.m_pBtnPatternRun->setEnabled(!bRecording && !bRunning);
    ui.m_pBtnPatternStart->setEnabled(!bRecording && !bRunning);
    ui.m_pBtnPatternStop->setEnabled(!bRecording && bRunning);
    ui.combPatternID->setEnabled(!bRecording);
    ui.btnClearCurrentPattern->setEnabled(!bRecording);
    ui.btnClearAllPattern->setEnabled(!bRecording);
}
