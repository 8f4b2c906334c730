#pragma once

/// Blocks the calling thread.
void QPX_Sleep(unsigned int nMilliseconds);

/// Paths are UTF-8. A file at the new path is replaced.
bool QPX_RenameFile(const char* szOldPath, const char* szNewPath);
