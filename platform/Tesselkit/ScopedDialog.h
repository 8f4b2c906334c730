#pragma once

#include <QDialog>
#include <QPointer>

namespace Tesselkit {

/// Deletes a dialog at the end of a scope. Unlike a dialog on the stack, it may also be deleted by
/// its parent while it runs; the pointer is then null.
template <class Dialog>
class CScopedDialog : public QPointer<Dialog>
{
public:
    explicit CScopedDialog(Dialog* pDialog) : QPointer<Dialog>(pDialog) {}
    ~CScopedDialog() { delete this->data(); }
    Q_DISABLE_COPY_MOVE(CScopedDialog)

    /// Runs it modally. True when it was accepted and is still there.
    bool Run() const { return this->data()->exec() == QDialog::Accepted && !this->isNull(); }
};

} // namespace Tesselkit
