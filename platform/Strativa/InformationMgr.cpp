#include "Strativa/InformationMgr.h"

#include "Fundix/Journal.h"
#include "Tesselkit/InformationDlg.h"
#include "Tesselkit/WarningDlg.h"

namespace Strativa {

// The toolkit journals what it shows.

void CInformationMgr::ShowInformationAtScreenRightBottom(const QString& strText, QWidget* pParent,
                                                         bool)
{
    Tesselkit::CInformationDlg::ShowInformationAtScreenRightBottom(strText, pParent);
}

void CInformationMgr::ShowInfoAtRightBottomANDAddEvent(const QString& strText, QWidget* pParent)
{
    ShowInformationAtScreenRightBottom(strText, pParent);
    emit SignalEventAdded(strText);
}

void CInformationMgr::ShowEventInformation(const QString& strText)
{
    Fundix::Journal::Write(Fundix::Journal::Kind::Message,
                           {{"place", "events"}, {"text", strText}});
    emit SignalEventAdded(strText);
}

void CInformationMgr::ShowSnapshotAtScreenRightBottom(const QString& strPicturePath,
                                                      QWidget* pParent)
{
    Tesselkit::CInformationDlg::ShowSnapshotAtScreenRightBottom(strPicturePath, pParent);
}

void CInformationMgr::ShowLastErrorInfo(const QString& strErrorInfo, const QString& strCameraName,
                                        const QString& strOperation, QWidget* pParent)
{
    QStringList listParts{strCameraName, strOperation, strErrorInfo};
    listParts.removeAll(QString());
    ShowInformationAtScreenRightBottom(listParts.join(' '), pParent);
}

void CInformationMgr::ShowMessageInfo(const QString& strTitle, const QString& strText,
                                      QWidget* pParent)
{
    Tesselkit::CWarningDlg::ShowMessageInfo(strTitle, strText, pParent);
}

} // namespace Strativa
