#pragma once

#include <QFrame>

class QTreeView;

namespace Tesselkit {

class CSearchLineEdit;

/// A tree below an optional search field, as the pop-up of a `CLocationComboBox`. It does not close
/// when a row is pressed. Filtering only hides rows, so indexes are those of the view's own model.
class CFilterViewContainer : public QFrame
{
    Q_OBJECT

public:
    /// Takes `view` over.
    CFilterViewContainer(QTreeView* view, bool filterable, QWidget* parent = nullptr,
                         Qt::WindowFlags flags = Qt::Popup);

    QTreeView* GetView() const { return m_pView; }

signals:
    /// A row was clicked, or chosen with Return.
    void SignalPressed(const QModelIndex& index);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnFilterChanged(const QString& filter);
    /// Whether any row below `parent` stays visible.
    bool FilterRows(const QModelIndex& parent, const QString& filter);

    QTreeView* m_pView;
    CSearchLineEdit* m_pFilterEdit;
};

} // namespace Tesselkit
