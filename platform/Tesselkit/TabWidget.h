#pragma once

#include <QTabWidget>

namespace Tesselkit {

/// The tab widget that the skin addresses as `Tesselkit--CTabWidget`.
class CTabWidget : public QTabWidget
{
    Q_OBJECT

public:
    using QTabWidget::QTabWidget;
};

} // namespace Tesselkit
