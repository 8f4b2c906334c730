#pragma once

#include "Tesselkit/BaseDialogWithBottom.h"

#include <memory>

namespace Ui {
class CInputPresetInfoClass;
}

/// Asks for a preset's name or, for a fisheye panel, its number. "OK" only signals: the owner
/// closes the dialog, or leaves it open to refuse the name.
class CInputPresetInfoDlg : public Tesselkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    CInputPresetInfoDlg(QWidget* parent, bool bFishEye);
    ~CInputPresetInfoDlg() override;

    virtual void SetName(const QString& strName);
    /// Trimmed.
    QString GetName() const;
    void SetNameMaxLength(int iLength);

signals:
    /// The preset counts from 0. `Editpoint` is where on the screen to complain about the name.
    void ClickedOKSig(const QString& strPresetName, int iPresert, const QPoint& Editpoint);

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    void ClickedOKBtn();

    std::unique_ptr<Ui::CInputPresetInfoClass> m_pUi;
};
