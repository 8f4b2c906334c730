/*
 * Passes choices about the picture to the playback engine and remembers the ones that have to be
 * applied again later: the further windows, the panoramic view and whether temperatures are shown.
 * Several of the calls work only while `IsPlaybacking` holds and hand the engine's answer to
 * `Check`. The panoramic view is held both by the camera and by the engine, and `StoreEagleEye`
 * writes the two together. Temperatures arrive through a callback and are collected in
 * `m_pThermometricData`, which `GetPictureSize` also tells the size of the picture.
 */
#include "OvraPlayWindow/controller/Playback/BaseCameraPlaybackController.h"

#include "OvraPlayWindow/controller/Thermometry/PlaybackThermometricData.h"
#include "OvraPlayWindow/ui/Menu/PlaybackMenuManager.h"

#include <algorithm>

// How the picture is shown: zoom, further windows, the panoramic view and temperatures.
namespace OvraPlayWindow {

namespace {

using EagleEyeView = ovraclient::IAbstractChannel::EagleEyePlayBackStruct;

/// Runs on the engine's thread.
void PlaybackThermometricDataCallback(long, const Sonavi::AdditionDataInfo* pInfo, void* pUser)
{
    if (!pInfo || !pInfo->pData || !pUser)
        return;
    // The length is cut to one block, so a longer buffer is read only up to there, while a shorter
    // one is passed on with its own length.
    constexpr unsigned int BlockLength = sizeof(Sonavi::ThermometryBlock);
    static_cast<CPlaybackThermometricData*>(pUser)->ParseThermometricData(
        pInfo->pData, std::min(pInfo->uLength, BlockLength));
}

} // namespace

void CBaseCameraPlaybackController::RegisterDrawFun(Sonavi::DrawFun pfnDraw, void* pUser,
                                                    unsigned int uOption)
{
    m_pEngine->RegisterDrawFun(pfnDraw, pUser, uOption);
}

bool CBaseCameraPlaybackController::SetDisplayRegion(float fLeft, float fTop, float fRight,
                                                     float fBottom)
{
    return IsPlaybacking() && Check(m_pEngine->SetDisplayRegion(fLeft, fTop, fRight, fBottom));
}

void CBaseCameraPlaybackController::OnDrawDigitalZoom(const QVector<Sonavi::Sharp>& vsSharp)
{
    m_pEngine->SetRegion({vsSharp.begin(), vsSharp.end()});
}

bool CBaseCameraPlaybackController::GetPictureSize(unsigned int& uWidth, unsigned int& uHeight)
{
    if (!IsPlaybacking() || !Check(m_pEngine->GetPictureSize(uWidth, uHeight)))
        return false;
    // Each successful query refreshes the size held with the temperatures; a failed one leaves the
    // former size in place.
    m_pThermometricData->SetPictureSize(static_cast<int>(uWidth), static_cast<int>(uHeight));
    return true;
}

bool CBaseCameraPlaybackController::DisplayOnAnotherWindow(unsigned int uIndex, QWidget* pWindow)
{
    if (!pWindow || !IsPlaybacking())
        return false;
    // An index that already has a window counts as done, even if `pWindow` is a different one. The
    // earlier entry stays until `CloseAnotherWindows` removes it.
    if (m_mapOtherWindows.value(uIndex))
        return true;
    if (!Check(m_pEngine->DisplayOnAnotherWindow(uIndex, pWindow, true)))
        return false;
    m_mapOtherWindows.insert(uIndex, pWindow);
    // Qt must not repaint the widget while the engine draws in it. `CloseAnotherWindows` turns the
    // updates on again.
    pWindow->setUpdatesEnabled(false);
    return true;
}

void CBaseCameraPlaybackController::CloseAnotherWindows()
{
    // The map is emptied before the engine is called, so the loop runs over its own copy and
    // `ResumeOtherWindows` has nothing left to reopen.
    const auto mapWindows = std::exchange(m_mapOtherWindows, {});
    for (auto it = mapWindows.begin(); it != mapWindows.end(); ++it) {
        QWidget* pWindow = it.value();
        if (!pWindow)
            continue;
        // `UpdateStoppedState` gets here with an idle engine, and then only the painting is given
        // back to the widget.
        if (!IsIdle())
            Check(m_pEngine->DisplayOnAnotherWindow(it.key(), pWindow, false));
        pWindow->setUpdatesEnabled(true);
    }
}

/// The engine forgets them when one kind of play replaces another.
void CBaseCameraPlaybackController::ResumeOtherWindows()
{
    for (auto it = m_mapOtherWindows.cbegin(); it != m_mapOtherWindows.cend(); ++it) {
        if (it.value())
            m_pEngine->DisplayOnAnotherWindow(it.key(), it.value(), true);
    }
}

void CBaseCameraPlaybackController::SetEagleEyeState(int iState)
{
    if (!m_pMenu)
        return;
    if (iState == EagleEyeOfCamera) {
        const ovraclient::ICamera* pCamera = GetCamera();
        const EagleEyeView struView = pCamera ? pCamera->GetEagleEyePlayBack() : EagleEyeView();
        m_bEagleEye = struView.iOn != 0;
        m_pEngine->SetEagleEyePlayBackParam(struView);
        ShowEagleEyeState();
    } else {
        // The menu follows in `EagleEyeSetParam`, once the view has really changed.
        emit SignalEagleStateChanged(iState != 0);
    }
}

bool CBaseCameraPlaybackController::EagleEyeSetParam(int iKind, const Sonavi::EagleEyeParam* pParam)
{
    ovraclient::ICamera* pCamera = GetCamera();
    if (!pParam || !pCamera || !CanUseEagleEye())
        return false;
    const bool bSwitched = m_pEngine->EagleEyeSetParam(iKind, pParam);
    // Only a failed switch to on goes to `Check` with a message; a failed switch to off just
    // returns false.
    if (pParam->bOn)
        Check(bSwitched, tr("Switch EagleEye failed!"));
    if (!bSwitched)
        return false;

    // Only the on mark is changed. Angles and zoom stay as the camera holds them, so switching off
    // and on again brings back the last view.
    EagleEyeView struView = pCamera->GetEagleEyePlayBack();
    struView.iOn = pParam->bOn;
    StoreEagleEye(*pCamera, struView);
    if (pParam->bOn) {
        // The stored view is replayed as a single turn, directly on the engine. Going through
        // `EagleEyeRotate` would add it to the stored values once more, making an angle of 30 into
        // 60.
        const StremixTransformElement turn{struView.fAngleX, struView.fAngleY, 0, struView.fZoom};
        const StremixTransformParam transform{&turn};
        m_pEngine->EagleEyeRotate(&transform);
    }
    m_bEagleEye = pParam->bOn;
    ShowEagleEyeState();
    return true;
}

bool CBaseCameraPlaybackController::EagleEyeRotate(const StremixTransformParam* pParam)
{
    ovraclient::ICamera* pCamera = GetCamera();
    if (!pCamera || !CanUseEagleEye()
        || !Check(m_pEngine->EagleEyeRotate(pParam), tr("Rotate EagleEye failed!")))
        return false;

    EagleEyeView struView = pCamera->GetEagleEyePlayBack();
    struView.iOn = 1;
    // The parameter holds a change and not a position: a stored angle of 30, turned by 10 and then
    // by -5, ends as 35. It is added only after the engine has accepted the turn, so a refused one
    // leaves the stored view alone.
    struView.fAngleX += pParam->pElement->fHorizontal;
    struView.fAngleY += pParam->pElement->fVertical;
    struView.fZoom += pParam->pElement->fZoom;
    StoreEagleEye(*pCamera, struView);
    return true;
}

bool CBaseCameraPlaybackController::CanUseEagleEye() const
{
    return m_bPanoramic && IsPlaybacking();
}

void CBaseCameraPlaybackController::StoreEagleEye(ovraclient::ICamera& camera,
                                                  const EagleEyeView& struView)
{
    camera.SetEagleEyePlayBack(struView);
    m_pEngine->SetEagleEyePlayBackParam(struView);
}

void CBaseCameraPlaybackController::ShowEagleEyeState()
{
    if (m_pMenu)
        m_pMenu->SetEagleState(m_bEagleEye);
}

void CBaseCameraPlaybackController::SetTemperatureDisplay(bool bDisplay)
{
    // `UpdatePlayingState` reads this flag and calls the method again with true, so that the
    // callback is registered for the new play as well.
    m_bTemperatureDisplay = bDisplay;
    if (bDisplay) {
        // The callback gets the bare pointer as its user data, so the object must live as long as
        // the registration.
        m_pEngine->ReisterPlaybackThermometricDataFun(GetPort(), &PlaybackThermometricDataCallback,
                                                      m_pThermometricData.get());
        m_pEngine->OpenShowRegion();
    } else {
        // The callback goes first, or it could fill in again what is cleared.
        m_pEngine->ReisterPlaybackThermometricDataFun(GetPort(), nullptr, nullptr);
        m_pEngine->CloseShowRegion();
        m_pThermometricData->Clear();
    }
    if (m_pMenu)
        m_pMenu->SetTemperatureState(bDisplay);
}

void CBaseCameraPlaybackController::DropTemperatures()
{
    m_pThermometricData->Clear();
    m_mapRealRects.clear();
}

void CBaseCameraPlaybackController::OnRealRects(const QMap<int, QPolygon>& vcPolygons)
{
    // An empty map does not erase the rectangles already known; that is left to
    // `DropTemperatures`.
    if (!vcPolygons.isEmpty())
        m_mapRealRects = vcPolygons;
}

void CBaseCameraPlaybackController::GetRealRects(QMap<int, QPolygon>& mapRects) const
{
    // With nothing known the caller's map keeps what it held, so an empty result can't be told
    // from an untouched one.
    if (!m_mapRealRects.isEmpty())
        mapRects = m_mapRealRects;
}

bool CBaseCameraPlaybackController::GetTemperatureData(Sonavi::TemperatureData& struData,
                                                       int iWidth, int iHeight, float fX,
                                                       float fY) const
{
    return m_pEngine->GetTemperatureData(struData, iWidth, iHeight, fX, fY);
}

} // namespace OvraPlayWindow
