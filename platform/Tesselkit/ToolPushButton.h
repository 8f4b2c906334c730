#pragma once

#include <QToolButton>

namespace Tesselkit {

/// A tool button that stands in for a push button: it shows its text, beside the icon if it has
/// one.
class CToolPushButton : public QToolButton
{
    Q_OBJECT

public:
    explicit CToolPushButton(QWidget* parent = nullptr) : QToolButton(parent)
    {
        setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    }
};

} // namespace Tesselkit
