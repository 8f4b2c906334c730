/*
 * Wraps a CPTZControlWnd in a frameless window of fixed size that stays on top. Closing hides the
 * dialog, so it can be shown again with the same panel.
 */
#include "OvraPlayWindow/ui/PTZ/PTZControl/PTZControlDialog.h"

#include "OvraPlayWindow/ui/PTZ/PTZControl/PTZControlWnd.h"
#include "Tesselkit/File.h"

namespace {

constexpr QSize DialogSize(215, 390);
constexpr char StyleSheetPath[] = ":/OvraClient/Qss/Qss/OvraPlayWindow/OvraPlayWindow.qss";

} // namespace

CPTZControlDialog::CPTZControlDialog(QWidget* parent)
    : CBaseDialog(parent), m_pPanel(new CPTZControlWnd(GetSetUpUiWidget()))
{
    SetContentWnd(m_pPanel);
    setFixedSize(DialogSize);
    setStyleSheet(Tesselkit::CFile::ReadAll(StyleSheetPath));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    SetTitle(tr("PTZ"));
    SetCloseBtnVisible(true);
    // Drops the button's existing connections to this dialog, so that a click runs
    // OnClickedCloseBtn alone.
    disconnect(GetCloseBtn(), &QToolButton::clicked, this, nullptr);
    connect(GetCloseBtn(), &QToolButton::clicked, this, &CPTZControlDialog::OnClickedCloseBtn);
}

void CPTZControlDialog::OnClickedCloseBtn()
{
    // Sent while the camera is still bound. The panel answers it with the handler of its 3D
    // button, hence the check that 3D positioning is open.
    if (m_pPanel->Is3DPositionOpen())
        emit m_pPanel->SignalPTZWndClosed();
    m_pPanel->SetPtzCamera(nullptr);
    hide();
}
