#pragma once

#include "Tesselkit/BaseDialogWithBottom.h"

#include <memory>

namespace Ui {
class EmailConfigForm;
}

namespace Strativa {

/// Asks for the e-mail settings, and stores them on "OK".
class CEmailConfigDlg : public Tesselkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CEmailConfigDlg(QWidget* pParent);
    ~CEmailConfigDlg() override;

private:
    void OnConfirm();

    std::unique_ptr<Ui::EmailConfigForm> m_ui;
};

} // namespace Strativa
