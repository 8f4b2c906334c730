#pragma once

/// Blocks the calling thread.
void QPX_Sleep(unsigned int nMilliseconds);

/// Paths are UTF-8. False when there is no such file or it cannot be removed; folders are left.
bool QPX_DeleteFile(const char* szPath);
/// A file at the new path is replaced.
bool QPX_RenameFile(const char* szOldPath, const char* szNewPath);
