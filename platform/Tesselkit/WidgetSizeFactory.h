#pragma once

#include <QRect>

class QWidget;

namespace Tesselkit {

/// Switches a frameless window between a normal size and the whole screen. It only changes the
/// geometry: a hidden window stays hidden.
class CWidgetSizeFactory
{
public:
    explicit CWidgetSizeFactory(QWidget* window) : m_pWindow(window) {}

    void Maximize();
    /// Gives the window `size`, at the place it had before it was maximised, as far as the screen
    /// allows. Without a size it takes the one it had then.
    void ShowNormal(const QSize& size = QSize());
    bool IsMaximize() const { return m_bMaximized; }

private:
    QRect AvailableArea() const;

    QWidget* m_pWindow;
    QRect m_normalGeometry;
    bool m_bMaximized = false;
};

} // namespace Tesselkit
