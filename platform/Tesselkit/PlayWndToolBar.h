#pragma once

#include "Tesselkit/ScrollStrip.h"

#include <QList>

#include <array>

namespace Tesselkit {

/// The tool bar of a play window, with widgets on its two sides. Whether a widget is hidden stays
/// its owner's choice: adding and taking out never change it.
class CPlayWndToolBar : public CScrollStrip
{
    Q_OBJECT

public:
    enum Side { LeftSide, RightSide };

    explicit CPlayWndToolBar(QWidget* parent = nullptr);

    /// Puts the widgets, in their order, after those that `side` has.
    void AddWidgets(Side side, const QList<QWidget*>& widgets);
    /// Takes the widgets out of the bar, where not even `show()` makes them appear. They are not
    /// deleted before the bar is.
    void DeleteWidgets(const QList<QWidget*>& widgets);
    /// Lays both sides out, and takes out the child buttons that were given to neither.
    void LayoutAll();

    /// Whether the mouse is over the arrows that extend a bar too narrow for its widgets.
    bool IsMouseEnterExtend() const { return IsMouseOverArrow(); }

private:
    std::array<QHBoxLayout*, 2> m_sides;
    QWidget* m_pShelf; ///< always hidden: the parent of the widgets that are taken out
};

} // namespace Tesselkit
