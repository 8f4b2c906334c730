#pragma once

#include "Tesselkit/BaseDialogWithBottom.h"

class QLabel;
class QLineEdit;

namespace Tesselkit {

/// Asks for the name of a tag at a given time. It stays open while the name is empty.
class CTagEditDialog : public CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CTagEditDialog(QWidget* parent = nullptr);

    void SetTagTime(const QString& time);
    void SetInputText(const QString& name);

signals:
    /// Emitted just before the dialog is accepted, with the time as it was set and the name
    /// trimmed.
    void SignalSaveInput(const QString& time, const QString& name);

private:
    void OnConfirm();

    QLabel* m_pTimeLabel;
    QLineEdit* m_pEditName;
};

} // namespace Tesselkit
