#pragma once

#include "Replora/BaseSearchFile.h"

namespace Replora {

/// Finds and edits a camera's tags, which are kept below "tags/" in the data folder. A tag is
/// addressed by its index in `GetFiles`.
class CSearchLabelFile : public CBaseSearchFile
{
public:
    static constexpr unsigned int InvalidIndex = 0xFFFFFFFF;

    /// The tags from the first to the last of the records whose names contain `strText`.
    bool SearchLabelFiles(ovraclient::ICamera* pCamera,
                          const std::vector<CPlaybackFile*>& vcRecords, const std::string& strText);
    /// Answers the new tag's index or `InvalidIndex`. An empty name becomes "Tag".
    unsigned int InsertLabelFile(std::time_t tTime, int iStreamHandle, const std::string& strName);
    bool DeleteLabelFiles(unsigned int uIndex);
    bool ModifyLabelFile(unsigned int uIndex, const std::string& strName);

private:
    CPlaybackFile* FindLabel(unsigned int uIndex);
};

} // namespace Replora
