#pragma once

#include <QPixmap>

namespace Host {

/// The client's main window with the program's other visible windows drawn where they stand. It
/// needs no display.
QPixmap GrabWindows();

} // namespace Host
