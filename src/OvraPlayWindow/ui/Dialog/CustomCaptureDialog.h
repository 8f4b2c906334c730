#pragma once

#include "Tesselkit/BaseDialogWithBottom.h"

#include <memory>

class QValidator;

namespace Ui {
class CCustomCaptureDialog;
}

namespace OvraPlayWindow {

/// Shows a snapshot that was just written and lets the operator name it. OK renames the file within
/// its folder; Cancel and the keyboard's Close key delete it.
class CCustomCaptureDialog : public Tesselkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    /// In bytes, with the extension.
    static constexpr int MaxNameLength = 64;

    explicit CCustomCaptureDialog(QWidget* pParent = nullptr);
    ~CCustomCaptureDialog() override;

    /// The name that is proposed.
    void SetName(const QString& strName);
    /// Null is ignored.
    void SetValidator(const QValidator* pValidator);
    /// `strName` is the last component of `strPath`.
    void SetImage(const QString& strPath, const QString& strName);
    /// After OK, the new one.
    QString GetImagePath() const { return m_strImagePath; }

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    void OnOKBtnClicked();
    void OnCancelBtnClicked();
    /// Answers what is wrong with the name, or nothing once the file has it.
    QString Rename(const QString& strTyped);

    std::unique_ptr<Ui::CCustomCaptureDialog> m_pUi;
    QString m_strImagePath;
    QString m_strImageName;
};

} // namespace OvraPlayWindow
