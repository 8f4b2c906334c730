#pragma once

#include "Tesselkit/UiSingleton.h"
#include "ovraclient/Types.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>

#include <functional>

namespace Cartolane {

class CDoorProperty;
class CEmapPreviewDlg;

/// The dialogs in which the map shows a hotspot's camera. It reuses them, files each open one under
/// the hotspot that opened it, and closes the oldest to make room. The dialogs belong to the parent
/// widget and may die with it at any time. GUI thread only.
class CEMapPreviewMgr : public QObject, public Tesselkit::CUiSingleton<CEMapPreviewMgr>
{
    Q_OBJECT

public:
    static constexpr int MaxDialogs = 4;

    /// The parent of the dialogs made from now on; makes the door dialog if there is none.
    void SetParentWidget(QWidget* pParent);
    /// Null without a parent widget.
    CDoorProperty* GetDoorProperty() const;

    // `ptPos` is the screen point for the top-left corner; only a hotspot's first opening pulls the
    // dialog onto the screen. A video that does not start leaves the hotspot without a dialog.
    void OpenPreview(ID idCamera, uint uHotspotID, const QString& strTitle, QPoint ptPos);
    void OpenPlayback(ID idCamera, uint uHotspotID, const QString& strTitle, QPoint ptPos,
                      const QDateTime& alarmTime);

    /// `ptPos` moved up and left as far as a dialog of `size` needs to lie wholly on the screen.
    QPoint FitOnScreen(QPoint ptPos, const QSize& size) const;

    // These leave the door dialog alone.
    void CloseAllPreviews();
    /// The dialogs stay open, and their video runs on.
    void HideAllPreviews();
    /// Shows those whose video still runs.
    void ShowAllPreviews();

    /// Also while it is hidden.
    bool IsPreviewOpen(uint uHotspotID) const;
    void SetPreviewTitle(uint uHotspotID, const QString& strTitle);
    /// The hotspot has a new id and camera: its dialog follows and keeps its age, or is closed.
    void ChangePreviewCamera(uint uOldHotspotID, uint uNewHotspotID, ID idNewCamera,
                             const QString& strTitle);

private:
    struct OpenDialog
    {
        uint uHotspotID;
        CEmapPreviewDlg* pDialog;
    };

    /// False when `start` failed.
    bool Open(uint uHotspotID, const QString& strTitle, QPoint ptPos,
              const std::function<bool(CEmapPreviewDlg*)>& start);
    CEmapPreviewDlg* FindDialog(uint uHotspotID) const;
    CEmapPreviewDlg* GetFreePreviewDlg();
    void OnPlayWndClosed(const CEmapPreviewDlg* pDialog);

    QPointer<QWidget> m_pParentWidget;
    QPointer<CDoorProperty> m_pDoorProperty;
    /// Every living dialog, open or free.
    QList<CEmapPreviewDlg*> m_listPreviewDlg;
    /// The oldest first.
    QList<OpenDialog> m_listOpen;
};

inline CEMapPreviewMgr* PreviewMgr()
{
    return CEMapPreviewMgr::Instance();
}

} // namespace Cartolane
