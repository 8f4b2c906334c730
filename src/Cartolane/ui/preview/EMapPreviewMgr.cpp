#include "Cartolane/ui/preview/EMapPreviewMgr.h"

#include "Cartolane/ui/preview/DoorProperty.h"
#include "Cartolane/ui/preview/EmapPreviewDlg.h"
#include "Tesselkit/InformationDlg.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

using ovraclient::InvalidID;

namespace Cartolane {

void CEMapPreviewMgr::SetParentWidget(QWidget* pParent)
{
    m_pParentWidget = pParent;
    if (!m_pDoorProperty)
        m_pDoorProperty = new CDoorProperty(pParent);
}

CDoorProperty* CEMapPreviewMgr::GetDoorProperty() const
{
    return m_pDoorProperty;
}

void CEMapPreviewMgr::OpenPreview(ID idCamera, uint uHotspotID, const QString& strTitle,
                                  QPoint ptPos)
{
    if (idCamera == InvalidID)
        return;
    Open(uHotspotID, strTitle, ptPos,
         [&](CEmapPreviewDlg* pDialog) { return pDialog->StartPreview(idCamera); });
}

void CEMapPreviewMgr::OpenPlayback(ID idCamera, uint uHotspotID, const QString& strTitle,
                                   QPoint ptPos, const QDateTime& alarmTime)
{
    if (idCamera == InvalidID)
        return;
    const auto start = [&](CEmapPreviewDlg* pDialog) {
        return pDialog->StartPlayback(idCamera, alarmTime);
    };
    // The play window says nothing about a camera that has no playback.
    if (!Open(uHotspotID, strTitle, ptPos, start)) {
        Tesselkit::CInformationDlg::ShowInformationAtScreenRightBottom(tr("PlayBack Failed."),
                                                                       m_pParentWidget);
    }
}

bool CEMapPreviewMgr::Open(uint uHotspotID, const QString& strTitle, QPoint ptPos,
                           const std::function<bool(CEmapPreviewDlg*)>& start)
{
    CEmapPreviewDlg* pDialog = FindDialog(uHotspotID);
    const bool bFirstOpening = !pDialog;
    if (bFirstOpening) {
        if (m_listOpen.size() == MaxDialogs)
            m_listOpen.takeFirst().pDialog->close();
        pDialog = GetFreePreviewDlg();
    }
    if (!start(pDialog)) {
        pDialog->close();
        return false;
    }

    if (bFirstOpening) {
        ptPos = FitOnScreen(ptPos, pDialog->size());
        m_listOpen.append({uHotspotID, pDialog});
    }
    pDialog->move(ptPos);
    pDialog->SetTitle(strTitle);
    pDialog->show();
    pDialog->raise();
    return true;
}

CEmapPreviewDlg* CEMapPreviewMgr::FindDialog(uint uHotspotID) const
{
    for (const OpenDialog& open : m_listOpen) {
        if (open.uHotspotID == uHotspotID)
            return open.pDialog;
    }
    return nullptr;
}

CEmapPreviewDlg* CEMapPreviewMgr::GetFreePreviewDlg()
{
    for (CEmapPreviewDlg* pDialog : qAsConst(m_listPreviewDlg)) {
        if (std::none_of(m_listOpen.cbegin(), m_listOpen.cend(),
                         [&](const OpenDialog& open) { return open.pDialog == pDialog; }))
            return pDialog;
    }

    auto* pDialog = new CEmapPreviewDlg(m_pParentWidget);
    m_listPreviewDlg.append(pDialog);
    connect(pDialog, &CEmapPreviewDlg::SignalWindowClosed, this,
            [this, pDialog] { OnPlayWndClosed(pDialog); });
    connect(pDialog, &QObject::destroyed, this, [this, pDialog] {
        OnPlayWndClosed(pDialog);
        m_listPreviewDlg.removeOne(pDialog);
    });
    return pDialog;
}

QPoint CEMapPreviewMgr::FitOnScreen(QPoint ptPos, const QSize& size) const
{
    const QScreen* pScreen =
        m_pParentWidget ? m_pParentWidget->screen() : QGuiApplication::primaryScreen();
    const QRect area = pScreen->availableGeometry();
    return {std::min(ptPos.x(), area.right() - size.width()),
            std::min(ptPos.y(), area.bottom() - size.height())};
}

void CEMapPreviewMgr::OnPlayWndClosed(const CEmapPreviewDlg* pDialog)
{
    m_listOpen.erase(
        std::remove_if(m_listOpen.begin(), m_listOpen.end(),
                       [&](const OpenDialog& open) { return open.pDialog == pDialog; }),
        m_listOpen.end());
}

void CEMapPreviewMgr::CloseAllPreviews()
{
    while (!m_listOpen.isEmpty())
        m_listOpen.takeFirst().pDialog->close();
}

void CEMapPreviewMgr::HideAllPreviews()
{
    for (const OpenDialog& open : qAsConst(m_listOpen))
        open.pDialog->hide();
}

void CEMapPreviewMgr::ShowAllPreviews()
{
    for (const OpenDialog& open : qAsConst(m_listOpen)) {
        if (open.pDialog->HasVideo())
            open.pDialog->show();
    }
}

bool CEMapPreviewMgr::IsPreviewOpen(uint uHotspotID) const
{
    return uHotspotID != InvalidID && FindDialog(uHotspotID);
}

void CEMapPreviewMgr::SetPreviewTitle(uint uHotspotID, const QString& strTitle)
{
    if (CEmapPreviewDlg* pDialog = FindDialog(uHotspotID))
        pDialog->SetTitle(strTitle);
}

void CEMapPreviewMgr::ChangePreviewCamera(uint uOldHotspotID, uint uNewHotspotID, ID idNewCamera,
                                          const QString& strTitle)
{
    CEmapPreviewDlg* pDialog = FindDialog(uOldHotspotID);
    if (!pDialog || idNewCamera == InvalidID)
        return;
    // The id may be that of a deleted hotspot whose dialog is still open.
    if (CEmapPreviewDlg* pStale = FindDialog(uNewHotspotID); pStale && pStale != pDialog)
        pStale->close();

    if (!pDialog->StartPreview(idNewCamera)) {
        pDialog->close();
        return;
    }
    pDialog->SetTitle(strTitle);
    for (OpenDialog& open : m_listOpen) {
        if (open.pDialog == pDialog)
            open.uHotspotID = uNewHotspotID;
    }
}

} // namespace Cartolane
