#include "Strativa/InformationMgr.h"

#include "Fundix/Journal.h"

namespace Strativa {

namespace {

void WriteMessage(const char* pPlace, const QString& strText)
{
    Fundix::Journal::Write(Fundix::Journal::Kind::Message, {{"place", pPlace}, {"text", strText}});
}

} // namespace

void CInformationMgr::ShowInformationAtScreenRightBottom(const QString& strText, QWidget*, bool)
{
    WriteMessage("corner", strText);
}

void CInformationMgr::ShowInfoAtRightBottomANDAddEvent(const QString& strText, QWidget* pParent)
{
    ShowInformationAtScreenRightBottom(strText, pParent);
    ShowEventInformation(strText);
}

void CInformationMgr::ShowEventInformation(const QString& strText)
{
    WriteMessage("events", strText);
    emit SignalEventAdded(strText);
}

void CInformationMgr::ShowSnapshotAtScreenRightBottom(const QString& strPicturePath, QWidget*)
{
    WriteMessage("snapshot", strPicturePath);
}

void CInformationMgr::ShowLastErrorInfo(const QString& strErrorInfo, const QString& strCameraName,
                                        const QString& strOperation, QWidget* pParent)
{
    QStringList listParts{strCameraName, strOperation, strErrorInfo};
    listParts.removeAll(QString());
    ShowInformationAtScreenRightBottom(listParts.join(' '), pParent);
}

void CInformationMgr::ShowMessageInfo(const QString&, const QString& strText, QWidget*)
{
    WriteMessage("box", strText);
}

} // namespace Strativa
