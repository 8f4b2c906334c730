// How the buttons show what is switched on.

#include "OvraPlayWindow/ui/PTZ/PTZControl/PTZControlWnd.h"

#include "ui_PTZControl.h"

namespace {

// Paints the panel's toggle buttons from the state kept in m_control and in the panel's own flags.
// Highlight swaps a button's stylesheet; Animate also sets the resting icon and starts or stops
// the button's timer; the icon slots call Blink to swap the picture step by step.
// OnUpdateBtnsState repaints the whole group, while the setters store one flag and repaint one
// button.
constexpr char OnStyle[] =
    "QPushButton{border-image:url(:/Tesselkit/Button/Images/Button/ButtonHover.png);}";
constexpr char OffStyle[] =
    "QPushButton{border-image:url(:/Tesselkit/Button/Images/Button/Button.png);} "
    "QPushButton:hover{border-image:url(:/Tesselkit/Button/Images/Button/ButtonHover.png); }";

struct Animation
{
    const char* pOnIcon;
    const char* pOffIcon;
    // Goes straight to QTimer::start, so 500 means two ticks a second and 50 means twenty.
    int iIntervalMs;
};

constexpr Animation Light{":/OvraClient/PTZ/Images/Public/Component/PTZ/LightOn.png",
                          ":/OvraClient/PTZ/Images/Public/Component/PTZ/LightOff.png", 500};
constexpr Animation Wiper{":/OvraClient/PTZ/Images/Public/Component/PTZ/WiperRight.png",
                          ":/OvraClient/PTZ/Images/Public/Component/PTZ/WiperLeft.png", 500};
constexpr Animation Deicing{":/OvraClient/PTZ/Images/Public/Component/PTZ/Deicing.png",
                            ":/OvraClient/PTZ/Images/Public/Component/PTZ/DeicingRight.png", 50};

void Highlight(QPushButton* pButton, bool bOn)
{
    const QLatin1String style(bOn ? OnStyle : OffStyle);
    // Setting a stylesheet makes Qt restyle the widget even when the text is the same, so an
    // unchanged style is skipped.
    if (pButton->styleSheet() != style)
        pButton->setStyleSheet(style);
}

void Animate(QPushButton* pButton, QTimer& timer, const Animation& animation, bool bOn)
{
    // Resets the phase that Blink reads: not checkable means the on icon is showing, so the first
    // Blink after a start shows the off icon and the second shows the on icon again.
    pButton->setCheckable(false);
    pButton->setIcon(QIcon(bOn ? animation.pOnIcon : animation.pOffIcon));
    Highlight(pButton, bOn);
    // Starting a QTimer that already runs restarts its interval, so each repaint while switched on
    // begins a full wait again.
    if (bOn)
        timer.start(animation.iIntervalMs);
    else
        timer.stop();
}

/// The button's checkable property is the phase.
void Blink(QPushButton* pButton, const Animation& animation)
{
    const bool bShowsOff = pButton->isCheckable();
    pButton->setCheckable(!bShowsOff);
    pButton->setIcon(QIcon(bShowsOff ? animation.pOnIcon : animation.pOffIcon));
}

} // namespace

void CPTZControlWnd::OnUpdateBtnsState()
{
    UpdateAutoPanButton();
    Highlight(m_pUi->m_pBtn3D, m_b3DPosition);
    UpdateLightButton();
    UpdateWiperButton();
    UpdatePatternButtons();
    UpdatePatrolButtons();
    Highlight(m_pUi->m_pBtnManualTrack, m_bManualTrack);
    UpdateDeicingButton();
    UpdateFaceSnapButton();
}

void CPTZControlWnd::Set3DPositionState(bool bOn)
{
    m_b3DPosition = bOn;
    Highlight(m_pUi->m_pBtn3D, bOn);
}

void CPTZControlWnd::SetManualTrackState(bool bOn)
{
    m_bManualTrack = bOn;
    Highlight(m_pUi->m_pBtnManualTrack, bOn);
}

void CPTZControlWnd::UpdateAutoPanButton()
{
    Highlight(m_pUi->m_pBtnMiddle, m_control.IsAutoPanOn());
}

void CPTZControlWnd::UpdateLightButton()
{
    Animate(m_pUi->m_pBtnLight, m_lightTimer, Light, m_control.IsLightOn());
}

void CPTZControlWnd::UpdateWiperButton()
{
    Animate(m_pUi->m_pBtnWiper, m_wiperTimer, Wiper, m_control.IsWiperOn());
}

void CPTZControlWnd::UpdateDeicingButton()
{
    Animate(m_pUi->m_pBtnDeicing, m_deicingTimer, Deicing,
            !m_bCloudCamera
                && m_control.GetManualDeicingStatus() == Livora::CPTZCtrlStream::StatusOn);
}

void CPTZControlWnd::UpdateFaceSnapButton()
{
    Highlight(m_pUi->m_pBtnManualFaceSnap, m_bManualFaceSnap);
}

void CPTZControlWnd::OnUpdateLightIcon()
{
    Blink(m_pUi->m_pBtnLight, Light);
}

void CPTZControlWnd::OnUpdateWiperIcon()
{
    const std::vector<std::string>& vcOptions = m_abilities.struPtz.struWiperStatus.vcOptions;
    // A list holding exactly "false" keeps the icon still; an empty list or one with two entries
    // lets it blink. The size is tested first, so front() is not reached on an empty list.
    if (vcOptions.size() != 1 || vcOptions.front() != "false")
        Blink(m_pUi->m_pBtnWiper, Wiper);
}

void CPTZControlWnd::OnUpdateDeicingIcon()
{
    Blink(m_pUi->m_pBtnDeicing, Deicing);
}
