#pragma once

#include "OvraPlayWindow/ui/PTZ/PTZControl/PTZControl.h"

#include <QObject>

class CPTZControlWnd;

namespace Workbench {

/// A fisheye panel only signals what the operator wants. A full client would move a dewarped view;
/// this sends it to the panel's camera, so that it can be seen. It is a child of the panel.
class CFishEyeSteering : public QObject
{
public:
    explicit CFishEyeSteering(CPTZControlWnd* pPanel);

private:
    void ToggleAutoPan();
    /// Bound to the camera that the panel has now.
    CPTZControl& Control();

    CPTZControlWnd* m_pPanel;
    CPTZControl m_control;
};

} // namespace Workbench
