#include "Replora/SearchLabelFile.h"

#include "Replora/TagStore.h"
#include "Sonavi/MediaError.h"
#include "Sonavi/Report.h"
#include "ovraclient/Camera.h"

#include <algorithm>

namespace Replora {

using Sonavi::Fail;
namespace MediaCode = Sonavi::MediaCode;

namespace {

std::unique_ptr<CPlaybackFile> MakeFile(const Tag& tag)
{
    Sonavi::Recording moment;
    moment.tBegin = moment.tEnd = tag.tTime;
    return std::make_unique<CLabelFile>(moment, tag.strName);
}

/// As the store will give it back.
std::string ToStoredName(const std::string& strName)
{
    return strName.empty() ? "Tag" : QString::fromStdString(strName).toStdString();
}

std::vector<Tag>::iterator Find(std::vector<Tag>& vcTags, const CPlaybackFile& label)
{
    return std::find(vcTags.begin(), vcTags.end(),
                     Tag{label.GetFileBegTime(), label.GetFileName()});
}

} // namespace

bool CSearchLabelFile::SearchLabelFiles(ovraclient::ICamera* pCamera,
                                        const std::vector<CPlaybackFile*>& vcRecords,
                                        const std::string& strText)
{
    std::vector<std::time_t> vcTimes;
    for (const CPlaybackFile* pRecord : vcRecords) {
        if (pRecord)
            vcTimes.insert(vcTimes.end(), {pRecord->GetFileBegTime(), pRecord->GetFileEndTime()});
    }
    if (!pCamera || vcTimes.empty())
        return Fail(MediaCode::InvalidParameter);

    std::sort(vcTimes.begin(), vcTimes.end());
    Start(*pCamera, [store = CTagStore(pCamera->GetID()), tBegin = vcTimes.front(),
                     tEnd = vcTimes.back(), strText](const Sonavi::CStopToken&, Files& files) {
        const std::optional<std::vector<Tag>> tags = store.Load();
        if (!tags)
            return MediaCode::SearchFailed;
        for (const Tag& tag : *tags) {
            if (tag.tTime >= tBegin && tag.tTime <= tEnd
                && tag.strName.find(strText) != std::string::npos) {
                files.push_back(MakeFile(tag));
            }
        }
        return MediaCode::None;
    });
    Sonavi::ReportCommand(Camera(), "search-tags");
    return true;
}

unsigned int CSearchLabelFile::InsertLabelFile(std::time_t tTime, int, const std::string& strName)
{
    Files* pFiles = FoundFiles();
    if (!pFiles || tTime < 0) {
        Fail(MediaCode::InvalidParameter);
        return InvalidIndex;
    }
    const Tag tag{tTime, ToStoredName(strName)};
    const auto insert = [&](std::vector<Tag>& vcTags) {
        vcTags.push_back(tag);
        return true;
    };
    if (!CTagStore(Camera().nCameraID).Change(insert))
        return InvalidIndex;

    Sonavi::ReportCommand(Camera(), "insert-tag", {{"at", static_cast<qint64>(tTime)}});
    const auto itLater = std::find_if(pFiles->begin(), pFiles->end(), [&](const auto& pFile) {
        return pFile->GetFileBegTime() > tTime;
    });
    const auto itNew = pFiles->insert(itLater, MakeFile(tag));
    return static_cast<unsigned int>(itNew - pFiles->begin());
}

bool CSearchLabelFile::DeleteLabelFiles(unsigned int uIndex)
{
    const CPlaybackFile* pLabel = FindLabel(uIndex);
    // A tag that another window has deleted already is just as gone.
    const auto remove = [&](std::vector<Tag>& vcTags) {
        if (const auto it = Find(vcTags, *pLabel); it != vcTags.end())
            vcTags.erase(it);
        return true;
    };
    if (!pLabel || !CTagStore(Camera().nCameraID).Change(remove))
        return false;
    Sonavi::ReportCommand(Camera(), "delete-tag");
    FoundFiles()->erase(FoundFiles()->begin() + uIndex);
    return true;
}

bool CSearchLabelFile::ModifyLabelFile(unsigned int uIndex, const std::string& strName)
{
    CPlaybackFile* pLabel = FindLabel(uIndex);
    const auto rename = [&](std::vector<Tag>& vcTags) {
        const auto it = Find(vcTags, *pLabel);
        if (it != vcTags.end())
            it->strName = ToStoredName(strName);
        return it != vcTags.end();
    };
    if (!pLabel || !CTagStore(Camera().nCameraID).Change(rename))
        return false;
    Sonavi::ReportCommand(Camera(), "rename-tag");
    pLabel->SetFileName(ToStoredName(strName));
    return true;
}

CPlaybackFile* CSearchLabelFile::FindLabel(unsigned int uIndex)
{
    Files* pFiles = FoundFiles();
    if (pFiles && uIndex < pFiles->size())
        return (*pFiles)[uIndex].get();
    Fail(MediaCode::InvalidParameter);
    return nullptr;
}

} // namespace Replora
