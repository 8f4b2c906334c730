#pragma once

#include <QMenu>

namespace Tesselkit {

/// The menu that the skin addresses as `Tesselkit--CMenu`.
class CMenu : public QMenu
{
    Q_OBJECT

public:
    using QMenu::QMenu;
};

} // namespace Tesselkit
