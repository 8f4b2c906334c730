#pragma once

#include <QProgressBar>

namespace Tesselkit {

/// The progress bar that the skin addresses as `Tesselkit--CProgressBar`.
class CProgressBar : public QProgressBar
{
    Q_OBJECT

public:
    using QProgressBar::QProgressBar;
};

} // namespace Tesselkit
