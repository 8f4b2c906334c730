#pragma once

#include <QDialog>
#include <QPointer>

namespace Cartolane {

/// A dialog for the length of a function. Unlike one on the stack, it may die with its parent while
/// it runs; it then counts as rejected, and converts to false.
template <class Dialog>
class CModalDialog
{
public:
    template <class... Args>
    explicit CModalDialog(Args... args) : m_pDialog(new Dialog(args...))
    {}
    ~CModalDialog() { delete m_pDialog.data(); }
    Q_DISABLE_COPY_MOVE(CModalDialog)

    /// Whether it was accepted.
    bool Run() { return m_pDialog->exec() == QDialog::Accepted && m_pDialog; }

    explicit operator bool() const { return m_pDialog; }
    Dialog* operator->() const { return m_pDialog; }
    Dialog& operator*() const { return *m_pDialog; }

private:
    QPointer<Dialog> m_pDialog;
};

} // namespace Cartolane
