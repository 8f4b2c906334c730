/*
 * Adds tags to a recording and opens the editor for them. Quick and custom tags both end in
 * InsertTag, which needs a controller that can search and has a label controller. The custom way
 * pauses the playback, shows the time as text in a dialog and parses it back when the user saves.
 * The editor is built on first use, kept for later and sends the playback to the times it signals.
 */
#include "OvraPlayWindow/controller/Playback/BaseCameraWithSearchController.h"
#include "OvraPlayWindow/controller/Search/SearchLabelFileController.h"
#include "OvraPlayWindow/ui/Menu/PlaybackMenuManager.h"
#include "OvraPlayWindow/ui/Playback/BasePlaybackDisplayWnd.h"
#include "OvraPlayWindow/ui/Tag/PlaybackEditTag.h"
#include "OvraPlayWindow/ui/Tag/TagTime.h"
#include "Tesselkit/ScopedDialog.h"
#include "Tesselkit/TagEditDialog.h"
#include "Tesselkit/Text.h"

#include <QScreen>

namespace OvraPlayWindow {

CSearchLabelFileController* CBasePlaybackDisplayWnd::LabelController() const
{
    auto* pController = ControllerAs<CBaseCameraWithSearchController>();
    return pController ? pController->GetSearchLabelFileController() : nullptr;
}

void CBasePlaybackDisplayWnd::InsertTag(time_t tmTime, const QString& strName)
{
    // Zero is accepted as a time; only negative values are dropped.
    if (tmTime < 0 || !LabelController())
        return;
    LabelController()->InsertLabelFile(tmTime, CameraController()->GetStreamHandle(),
                                       Tesselkit::ConvertFromUnicode(strName));
}

void CBasePlaybackDisplayWnd::AddCustomTag(Controller& controller)
{
    if (!controller.IsPlaybacking() || controller.GetOSDTime() < 0)
        return;
    const QPointer<Controller> pController = &controller;
    // The playback is held so that the tagged moment does not run on while the user types; the
    // earlier state is put back afterwards.
    const bool bWasPaused = controller.IsPause();
    controller.Pause(true);

    Tesselkit::CScopedDialog pDialog(new Tesselkit::CTagEditDialog(this));
    pDialog->SetTitle(tr("Add Custom Tag"));
    pDialog->SetTagTime(TagTime::ToText(controller.GetOSDTime()));
    connect(pDialog, &Tesselkit::CTagEditDialog::SignalSaveInput, this,
            &CBasePlaybackDisplayWnd::OnAddCustomTag);
    // Saving emits SignalSaveInput from within this call, so the tag is inserted before the pause
    // is undone.
    pDialog->exec();

    // The playback may have ended, or stepped to a frame, while the dialog was open.
    if (pController && pController->IsPlaybacking() && !pController->IsFrame())
        pController->Pause(bWasPaused);
}

void CBasePlaybackDisplayWnd::OnAddCustomTag(const QString& strTagTime, const QString& strTagName)
{
    // Text that cannot be read as a time adds no tag.
    if (const std::optional<time_t> tmTime = TagTime::FromText(strTagTime))
        InsertTag(*tmTime, strTagName);
}

void CBasePlaybackDisplayWnd::ShowTagEditor()
{
    // Connections are made only along with the dialog, so reopening it does not stack them up.
    if (!m_pEditTagDlg) {
        if (!ControllerAs<CBaseCameraWithSearchController>())
            return;
        m_pEditTagDlg = new CPlaybackEditTag(LabelController(), this);
        m_pEditTagDlg->setModal(true);
        connect(m_pEditTagDlg, &CPlaybackEditTag::SignalSetPlaybackTime, this,
                &CBasePlaybackDisplayWnd::OnSetPlaybackTime);
        if (QAction* pAction = m_pPlaybackMenu->GetAction(PlaybackActionType::EditTag)) {
            connect(pAction, &QAction::changed, this,
                    &CBasePlaybackDisplayWnd::OnEditTagActionChanged);
        }
    }
    // The screen's origin counts on a second monitor: with x 1920, width 1920 and a dialog 600
    // wide, the dialog lands at 2580.
    const QRect rcScreen = screen()->geometry();
    m_pEditTagDlg->move(rcScreen.x() + (rcScreen.width() - m_pEditTagDlg->width()) / 2,
                        rcScreen.y() + (rcScreen.height() - m_pEditTagDlg->height()) / 2);
    m_pEditTagDlg->show();
}

void CBasePlaybackDisplayWnd::OnEditTagActionChanged()
{
    const auto* pAction = qobject_cast<QAction*>(sender());
    // QAction::changed also fires for a new text or icon, hence the test for a disabled action.
    if (pAction && !pAction->isEnabled() && m_pEditTagDlg)
        m_pEditTagDlg->hide();
}

void CBasePlaybackDisplayWnd::OnSetPlaybackTime(time_t tmTime)
{
    // Looked up when the signal comes, because the editor may outlive the controller it was opened
    // with.
    if (auto* pController = ControllerAs<CBaseCameraWithSearchController>())
        pController->SetPlaybackTime(tmTime);
}

} // namespace OvraPlayWindow
