#pragma once

#include <QWidget>

class QHBoxLayout;
class QScrollArea;
class QToolButton;

namespace Tesselkit {

/// A row of widgets that stay within reach at any width: when they do not fit, an arrow at each end
/// pages through them.
class CScrollStrip : public QWidget
{
    Q_OBJECT

public:
    explicit CScrollStrip(QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    QHBoxLayout* GetRow() const { return m_pRow; }
    bool IsMouseOverArrow() const;

    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QToolButton* CreateArrow(const QString& name, Qt::ArrowType direction);
    void UpdateArrows();

    QScrollArea* m_pArea;
    QHBoxLayout* m_pRow;
    QToolButton* m_pPreviousBtn;
    QToolButton* m_pNextBtn;
};

} // namespace Tesselkit
