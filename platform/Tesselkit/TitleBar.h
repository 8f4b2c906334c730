#pragma once

#include <QFrame>

#include <optional>

class QHBoxLayout;
class QLabel;
class QToolButton;

namespace Tesselkit {

/// The title bar of a frameless dialog: the title, further widgets and a close button.
class CTitleBar : public QFrame
{
    Q_OBJECT

public:
    explicit CTitleBar(QWidget* parent);

    void SetTitle(const QString& title);
    /// Adds `widget` just before the close button.
    void AddWidget(QWidget* widget);
    QToolButton* GetCloseBtn() const { return m_pCloseBtn; }

signals:
    /// The operator drags the bar, and its parent would now lie at `position`.
    void SignalDragged(const QPoint& position);
    void SignalDoubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QHBoxLayout* m_pLayout;
    QLabel* m_pTitleLabel;
    QToolButton* m_pCloseBtn;
    std::optional<QPoint> m_grip; ///< from the parent's position to the mouse, while dragging
};

} // namespace Tesselkit
