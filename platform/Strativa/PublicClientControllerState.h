#pragma once

#include "Strativa/LogicModel.h"
#include "Strativa/PublicClientController.h"
#include "ovraclient/Plugin.h"

#include <QPointer>
#include <QWidget>

namespace Strativa {

/// What the controller keeps for one client.
struct CPublicClientController::State
{
    ovraclient::IClient* pClient = nullptr;
    QPointer<QWidget> pMainWindow;
    std::unique_ptr<ovraclient::IEmap> pEmapInfo;
    std::unique_ptr<CLogicModel> pCameraTree;
    std::unique_ptr<CLogicModel> pDoorTree;

    ID idTalkCamera = ovraclient::InvalidID;
    bool bDeviceTalk = false;
    bool bCloudTalk = false;
    unsigned int uVoiceChannel = 1;
};

} // namespace Strativa
