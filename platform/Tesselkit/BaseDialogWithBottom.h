#pragma once

#include "Tesselkit/BaseDialog.h"

#include <QPushButton>

namespace Tesselkit {

/// A dialog with "OK", which accepts it, and "Cancel", which closes it. A table cell that is still
/// being edited is committed before "OK" acts.
class CBaseDialogWithBottom : public CBaseDialog
{
    Q_OBJECT

public:
    explicit CBaseDialogWithBottom(QWidget* parent = nullptr);

    QPushButton* GetConfirmBtn() const { return m_pConfirmBtn; }
    QPushButton* GetCancelBtn() const { return m_pCancelBtn; }
    void SetConfirmBtnVisible(bool visible) { m_pConfirmBtn->setVisible(visible); }

    /// Lets a click on `button` call `slot` in place of what it did: the slot decides whether the
    /// dialog closes.
    template <typename Receiver, typename Slot>
    void ReConnect(QAbstractButton* button, Receiver* receiver, Slot slot)
    {
        disconnect(button, &QAbstractButton::clicked, this, nullptr);
        connect(button, &QAbstractButton::clicked, receiver, slot);
    }

private:
    void CommitEditors();

    QPushButton* m_pConfirmBtn;
    QPushButton* m_pCancelBtn;
};

} // namespace Tesselkit
