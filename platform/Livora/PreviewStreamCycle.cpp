#include "Livora/PreviewStreamCycle.h"

#include "Livora/PreviewICamera.h"
#include "Sonavi/MediaError.h"
#include "ovraclient/Camera.h"

#include <algorithm>
#include <utility>

namespace Livora {

using ovraclient::ICamera;
using Sonavi::Fail;
namespace MediaCode = Sonavi::MediaCode;

bool CPreviewStreamCycle::SetParams(const std::vector<QWidget*>& vcWindows,
                                    const std::vector<int>& vcStreamTypes,
                                    const std::vector<CPreviewICamera*>& vcPreviews,
                                    const std::vector<ICamera*>& vcCameras, unsigned int uSeconds)
{
    const std::size_t uViews = vcWindows.size();
    if (m_bCycle || uSeconds == 0 || vcStreamTypes.size() != uViews || vcPreviews.size() != uViews)
        return Fail(MediaCode::InvalidParameter);

    Clear();
    for (std::size_t i = 0; i < uViews; ++i) {
        if (vcWindows[i] && vcPreviews[i])
            m_vcViews.push_back({vcWindows[i], vcStreamTypes[i], vcPreviews[i]});
    }
    for (ICamera* pCamera : vcCameras)
        InsertCamera(pCamera, m_vcCameras.size());
    m_uSeconds = uSeconds;
    return IsReady();
}

bool CPreviewStreamCycle::StartCycle()
{
    if (!IsReady())
        return false;
    m_iShown = m_iNext = 0;
    m_bCycle = true;
    return true;
}

void CPreviewStreamCycle::StopCycle()
{
    if (!std::exchange(m_bCycle, false))
        return;
    for (const View& view : m_vcViews)
        Show(view, nullptr);
}

void CPreviewStreamCycle::Clear()
{
    StopCycle();
    m_vcViews.clear();
    m_vcCameras.clear();
    m_uSeconds = 0;
}

bool CPreviewStreamCycle::NextCycle()
{
    return ShowFrom(m_iNext < static_cast<int>(m_vcCameras.size()) ? m_iNext : 0);
}

bool CPreviewStreamCycle::PrevCycle()
{
    const int iViews = std::max(static_cast<int>(m_vcViews.size()), 1);
    const int iLastPage = (static_cast<int>(m_vcCameras.size()) - 1) / iViews * iViews;
    return ShowFrom(m_iShown > 0 ? std::max(m_iShown - iViews, 0) : iLastPage);
}

bool CPreviewStreamCycle::TemporaryPreview(ICamera* pCamera, QWidget* pWindow, int iStreamType)
{
    for (const View& view : m_vcViews) {
        if (m_bCycle && pCamera && view.pWindow == pWindow)
            return Show({pWindow, iStreamType, view.pPreview}, pCamera);
    }
    return Fail(MediaCode::InvalidParameter);
}

void CPreviewStreamCycle::SetStreamTypes(const std::vector<int>& vcStreamTypes)
{
    for (std::size_t i = 0; i < std::min(vcStreamTypes.size(), m_vcViews.size()); ++i) {
        m_vcViews[i].iStreamType = vcStreamTypes[i];
        if (m_bCycle)
            m_vcViews[i].pPreview->SetStreamType(vcStreamTypes[i]);
    }
}

void CPreviewStreamCycle::GetICameraQue(std::vector<ICamera*>& vcCameras) const
{
    vcCameras = m_vcCameras;
}

bool CPreviewStreamCycle::IsInICameraQue(const ICamera* pCamera) const
{
    return std::count(m_vcCameras.begin(), m_vcCameras.end(), pCamera) > 0;
}

bool CPreviewStreamCycle::InsertCamera(ICamera* pCamera, unsigned int uPosition)
{
    if (!pCamera || IsInICameraQue(pCamera))
        return Fail(MediaCode::InvalidParameter);
    const int iPosition = static_cast<int>(std::min<std::size_t>(uPosition, m_vcCameras.size()));
    m_vcCameras.insert(m_vcCameras.begin() + iPosition, pCamera);
    if (iPosition < m_iNext) {
        m_iShown += iPosition <= m_iShown;
        ++m_iNext;
    }
    return true;
}

bool CPreviewStreamCycle::RemoveCamera(const ICamera* pCamera)
{
    for (const View& view : m_vcViews) {
        if (m_bCycle && view.pPreview->GetPreviewCamera() == pCamera)
            Show(view, nullptr);
    }
    const auto it = std::find(m_vcCameras.begin(), m_vcCameras.end(), pCamera);
    if (it == m_vcCameras.end())
        return Fail(MediaCode::InvalidParameter);
    const auto iPosition = it - m_vcCameras.begin();
    m_vcCameras.erase(it);
    m_iShown -= iPosition < m_iShown;
    m_iNext -= iPosition < m_iNext;
    return true;
}

bool CPreviewStreamCycle::IsReady() const
{
    return (!m_vcViews.empty() && !m_vcCameras.empty()) || Fail(MediaCode::InvalidParameter);
}

bool CPreviewStreamCycle::ShowFrom(int iFirst)
{
    if (!m_bCycle)
        return Fail(MediaCode::NotPlaying);
    m_iShown = m_iNext = iFirst;
    bool bAnyShown = false;
    for (const View& view : m_vcViews) {
        ICamera* pCamera =
            m_iNext < static_cast<int>(m_vcCameras.size()) ? m_vcCameras[m_iNext++] : nullptr;
        const bool bOnShow =
            view.pPreview->IsPreview() && view.pPreview->GetPreviewCamera() == pCamera;
        bAnyShown |= bOnShow || Show(view, pCamera);
    }
    return bAnyShown;
}

bool CPreviewStreamCycle::Show(const View& view, ICamera* pCamera)
{
    view.pPreview->StopPreview();
    view.pPreview->SetParam(pCamera);
    if (!pCamera)
        return false;
    view.pPreview->SetDeviceIsEagle(pCamera->GetDeviceClass() == ovraclient::DeviceClass::EagleEye);
    return view.pPreview->StartPreview(view.pWindow, view.iStreamType);
}

} // namespace Livora
