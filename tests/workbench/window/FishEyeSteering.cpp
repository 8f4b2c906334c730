/*
 * Turns the signals of a fisheye PTZ panel into commands for its camera. Starts, presets and
 * patrols go through Control(), which first binds m_control to the panel's present camera, while
 * auto-pan is handed back to the panel.
 */
#include "workbench/window/FishEyeSteering.h"

#include "OvraPlayWindow/ui/PTZ/PTZControl/PTZControlWnd.h"

namespace PtzCode = Sarnic::PtzCode;

namespace Workbench {

CFishEyeSteering::CFishEyeSteering(CPTZControlWnd* pPanel)
    : QObject(pPanel), m_pPanel(pPanel), m_control(pPanel, false)
{
    using Panel = CPTZControlWnd;
    connect(pPanel, &Panel::SignalPTZControlStart, this, [this](int iCode, int iSpeed) {
        // A manual move first toggles a running auto-pan, so that command goes out ahead of the
        // move.
        if (Control().IsAutoPanOn())
            ToggleAutoPan();
        Control().SendPtzCommand(iCode, CPTZControl::Start, iSpeed, {});
    });
    // Uses m_control directly: Control() could bind it to another camera first, and the stop would
    // then miss the one that is moving.
    connect(pPanel, &Panel::SignalPTZControlStop, this, [this] { m_control.StopStartedMoves(); });
    connect(pPanel, &Panel::SignalPTZAutoScanClicked, this, &CFishEyeSteering::ToggleAutoPan);

    // The panel counts presets from 0, the device from 1.
    connect(pPanel, &Panel::SignalSetPreset, this, [this](int iPreset) {
        if (Control().Preset(PtzCode::StorePreset, iPreset + 1))
            m_pPanel->OnUpdateTable();
    });
    connect(pPanel, &Panel::SignalCallPreset, this,
            [this](int iPreset) { Control().Preset(PtzCode::GotoPreset, iPreset + 1); });

    connect(pPanel, &Panel::SignalRunPratrol, this,
            [this] { Control().Cruise(PtzCode::RunPatrol, m_pPanel->GetRoute(), 0, 0); });
    connect(pPanel, &Panel::SinalStopPratrol, this,
            [this] { Control().Cruise(PtzCode::StopPatrol, m_pPanel->GetRoute(), 0, 0); });
}

void CFishEyeSteering::ToggleAutoPan()
{
    m_pPanel->ControlPtzByType(CPTZControlWnd::PtzControlType::AutoPan, Control().IsAutoPanOn(),
                               CPTZControlWnd::NoParam, CPTZControlWnd::SliderSpeed, false, {});
}

CPTZControl& CFishEyeSteering::Control()
{
    // Binds again only when the camera differs, so repeated commands to one camera do not reset
    // it.
    if (m_control.GetCamera() != m_pPanel->GetPtzCamera())
        m_control.SetCamera(m_pPanel->GetPtzCamera());
    return m_control;
}

} // namespace Workbench
