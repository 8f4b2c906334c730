#pragma once

#include <QToolButton>

namespace Tesselkit {

/// The tool button that the skin addresses as `Tesselkit--CToolButton`.
class CToolButton : public QToolButton
{
    Q_OBJECT

public:
    using QToolButton::QToolButton;
};

} // namespace Tesselkit
