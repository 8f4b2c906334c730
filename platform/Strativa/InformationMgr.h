#pragma once

#include "Tesselkit/UiSingleton.h"

#include <QObject>

class QWidget;

namespace Strativa {

/// Tells the operator things. Nothing here is modal or spins the event loop, and every message
/// goes into the journal. GUI thread only.
class CInformationMgr : public QObject, public Tesselkit::CUiSingleton<CInformationMgr>
{
    Q_OBJECT

public:
    /// With `bIsPath` the text names a file that was just written.
    void ShowInformationAtScreenRightBottom(const QString& strText, QWidget* pParent = nullptr,
                                            bool bIsPath = false);
    /// The same, and into the client's event list.
    void ShowInfoAtRightBottomANDAddEvent(const QString& strText, QWidget* pParent = nullptr);
    /// Only into the client's event list.
    void ShowEventInformation(const QString& strText);
    void ShowSnapshotAtScreenRightBottom(const QString& strPicturePath, QWidget* pParent = nullptr);
    void ShowLastErrorInfo(const QString& strErrorInfo, const QString& strCameraName,
                           const QString& strOperation, QWidget* pParent = nullptr);
    void ShowMessageInfo(const QString& strTitle, const QString& strText,
                         QWidget* pParent = nullptr);

signals:
    void SignalEventAdded(const QString& strText);
};

} // namespace Strativa

extern template class Tesselkit::CUiSingleton<Strativa::CInformationMgr>;

namespace Strativa {

inline CInformationMgr* InformationMgr()
{
    return Tesselkit::CUiSingleton<CInformationMgr>::Instance();
}

} // namespace Strativa
