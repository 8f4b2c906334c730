#pragma once

#include "Tesselkit/WarningDlg.h"

namespace Tesselkit {

/// Tells the operator that this computer cannot expand fisheye and panoramic pictures.
class CWarningExDlg : public CWarningDlg
{
    Q_OBJECT

public:
    CWarningExDlg(QWidget* parent, bool modal, const QPixmap& picture)
        : CWarningDlg(tr("Warning"),
                      tr("This computer does not support fisheye and panoramic expansion."), parent,
                      picture)
    {
        setModal(modal);
        GetCancelBtn()->hide();
    }
};

} // namespace Tesselkit
