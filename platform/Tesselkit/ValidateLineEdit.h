#pragma once

#include <QLineEdit>

namespace Tesselkit {

/// The line edit of the dialogs; `setValidator` says what it admits.
class CValidateLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit CValidateLineEdit(QWidget* parent = nullptr) : QLineEdit(parent)
    {
        connect(this, &QLineEdit::textChanged, this, &CValidateLineEdit::SignalTextChanged);
    }

signals:
    /// The text was typed or set.
    void SignalTextChanged(const QString& text);
};

} // namespace Tesselkit
