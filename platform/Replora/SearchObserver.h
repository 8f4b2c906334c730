#pragma once

#include "ovraclient/Records.h"

namespace Replora {

enum class SearchCode : int {
    Started = 0,
    Interrupted = 1,
    Failed = 2,
    Succeeded = 3,
    CloudPlayError = 12,
    CloudPlayStarted = 13,
    CloudPlayStopped = 14,
};

class CSearchObserver : public ovraclient::IBaseObserver
{
public:
    struct Param
    {
        SearchCode enumCode = SearchCode::Started;
        ovraclient::CameraStruct struCamera;
        int iErrorModule = 0;
        int iErrorCode = 0;
        /// See `CBaseSearchFile::GetSearchID`.
        unsigned int uSearchID = 0;
    };

    /// Called on the searcher's thread.
    virtual void OnSearchNotify(const Param& param) = 0;

protected:
    ~CSearchObserver() = default;
};

} // namespace Replora
