#pragma once

#include "Tesselkit/BaseDialog.h"

class CPTZControlWnd;

/// A PTZ panel that floats above the other windows. Closing it takes the camera from the panel.
class CPTZControlDialog : public Tesselkit::CBaseDialog
{
    Q_OBJECT

public:
    explicit CPTZControlDialog(QWidget* parent = nullptr);

    CPTZControlWnd* GetPtzControlWnd() const { return m_pPanel; }

private:
    void OnClickedCloseBtn();

    CPTZControlWnd* m_pPanel;
};
