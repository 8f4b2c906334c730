#pragma once

#include "Tesselkit/BaseDialogWithBottom.h"

#include <QPixmap>

namespace Tesselkit {

/// A warning or a question, answered with "OK" or "Cancel".
class CWarningDlg : public CBaseDialogWithBottom
{
    Q_OBJECT

public:
    static constexpr int Declined = 0;
    static constexpr int Confirmed = 1;

    /// A null `picture` stands for the warning sign.
    CWarningDlg(const QString& title, const QString& text, QWidget* parent, const QPixmap& picture);

    /// Shows a box with only "OK" and returns at once. The message also goes into the journal.
    static void ShowMessageInfo(const QString& title, const QString& text,
                                QWidget* parent = nullptr);

    /// Asks modally. `Confirmed` for "OK", `Declined` for every other way out. The question and
    /// its answer go into the journal.
    static int CheckMessageInfo(const QString& title, const QString& text,
                                QWidget* parent = nullptr, const QPixmap& picture = QPixmap());
};

} // namespace Tesselkit
