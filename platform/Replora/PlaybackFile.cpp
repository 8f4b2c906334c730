/*
 * Defines the virtual destructor shared by the derived playback file types.
 */
#include "Replora/PlaybackFile.h"

namespace Replora {

CPlaybackFile::~CPlaybackFile() = default;

} // namespace Replora
