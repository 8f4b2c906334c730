#pragma once

#include "Tesselkit/BaseDialogWithBottom.h"

#include <QPointer>

#include <ctime>
#include <memory>

namespace Ui {
class CPlaybackEditTagClass;
}

namespace OvraPlayWindow {

class CEditTagFileModel;
class CSearchLabelFileController;

/// Lists a camera's tags, and lets the operator rename one, delete one or play from one.
class CPlaybackEditTag : public Tesselkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    /// Without a controller the list is empty.
    CPlaybackEditTag(CSearchLabelFileController* pLabelController, QWidget* pParent);
    ~CPlaybackEditTag() override;

signals:
    void SignalSetPlaybackTime(time_t tmTime);

private:
    void OnClickAction(const QModelIndex& miIndex);
    void OnModifyName(const QString& strTagTime, const QString& strTagName);
    void OnUpdateTitle();

    void AskForName(int iRow);
    void ShowOutcome(bool bDone, const QString& strDone, const QString& strFailed);

    std::unique_ptr<Ui::CPlaybackEditTagClass> m_pUi;
    CEditTagFileModel* m_pModel = nullptr;
    QPointer<CSearchLabelFileController> m_pLabelController;
    /// Of the last camera that the controller had.
    QString m_strCameraName;
};

} // namespace OvraPlayWindow
