#pragma once

#include <QLineEdit>

namespace Tesselkit {

/// A search field with a magnifier button.
class CSearchLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit CSearchLineEdit(QWidget* parent = nullptr);

    void SetMaxLineEditLength(int length) { setMaxLength(length); }
    QString GetCurrentFilterText() const { return text(); }
    void SetFocusToLineEdit() { setFocus(); }
    bool LineEditHasFocus() const { return hasFocus(); }

signals:
    /// The operator pressed Return or the magnifier.
    void SignalSearch();
    void SignalFilterChanged(const QString& text);

protected:
    void changeEvent(QEvent* event) override;

private:
    QAction* m_pSearchAction;
};

} // namespace Tesselkit
