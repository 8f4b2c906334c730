#pragma once

#include <QPointer>

/// Deletes a dialog at the end of a scope. Unlike a dialog on the stack, it may also be deleted by
/// its parent while it runs.
template <class Dialog>
class CScopedDialog : public QPointer<Dialog>
{
public:
    explicit CScopedDialog(Dialog* pDialog) : QPointer<Dialog>(pDialog) {}
    ~CScopedDialog() { delete this->data(); }
    Q_DISABLE_COPY_MOVE(CScopedDialog)
};
