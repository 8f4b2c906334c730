/*
 * Carries out the commands that act on a playing picture, whatever its source. Most of them change
 * the view that CScreen holds or read its current frame, while ICameraMedia answers for
 * temperatures and sound. OpenScreen supplies the camera and the media, and has to come before
 * whatever uses them. A refused command answers false and leaves its reason as the thread's last
 * error, and some commands are also reported with the camera they concern.
 */
#include "Sonavi/PlayBase.h"

#include "Sonavi/CameraMedia.h"
#include "Sonavi/Files.h"
#include "Sonavi/MediaError.h"
#include "Sonavi/Recorder.h"
#include "Sonavi/Report.h"
#include "Sonavi/Scaler.h"
#include "Sonavi/Screen.h"
#include "Strativa/PublicClientController.h"

#include <QDateTime>
#include <QJsonArray>

#include <cmath>
#include <utility>

namespace Sonavi {

CPlayBase::CPlayBase()
    : m_pScreen(std::make_unique<CScreen>()), m_pRecorder(std::make_unique<CRecorder>())
{}

// Defined here, where CScreen and CRecorder are complete types, as their owning pointers need.
CPlayBase::~CPlayBase() = default;

int CPlayBase::GetPlayPort() const
{
    return m_pScreen->GetPort();
}

bool CPlayBase::GetPictureSize(unsigned int& uWidth, unsigned int& uHeight) const
{
    // On failure the caller's width and height stay untouched.
    const QSize size = m_pScreen->GetFrame().GetSize();
    if (size.isEmpty())
        return Fail(MediaCode::NoPicture);
    uWidth = size.width();
    uHeight = size.height();
    return true;
}

bool CPlayBase::Display(bool bDisplay)
{
    if (!CheckPlaying())
        return false;
    m_pScreen->SetShown(bDisplay);
    return true;
}

bool CPlayBase::RefreshPlay()
{
    return CheckPlaying();
}

bool CPlayBase::ClearAllBuffer()
{
    // Waiting pictures are dropped in either case; the answer only tells whether something is
    // playing.
    m_pScreen->DropWaiting();
    return CheckPlaying();
}

bool CPlayBase::SetRegion(const std::vector<Sharp>& vcShapes, int iDisplayIndex)
{
    if (iDisplayIndex != 0)
        return Fail(MediaCode::InvalidParameter);
    // The new list replaces the old one, so an empty list removes the shapes. Nothing needs to be
    // playing for it.
    m_pScreen->ChangeView([&](View& view) { view.vcShapes = vcShapes; });
    return true;
}

bool CPlayBase::SetDisplayRegion(float fLeft, float fTop, float fRight, float fBottom)
{
    if (!CheckPlaying())
        return false;
    // One NaN or infinity among the four makes the sum NaN or infinite, so a single test covers
    // them all.
    if (!std::isfinite(fLeft + fTop + fRight + fBottom))
        return Fail(MediaCode::InvalidParameter);
    QRectF rc(QPointF(fLeft, fTop), QPointF(fRight, fBottom));
    // An empty rectangle, such as 0, 0, 0, 0, asks for the whole picture again. Others are clipped
    // to it, and one that lies wholly outside becomes empty and is refused below.
    rc = rc.isEmpty() ? View::WholePicture : rc & View::WholePicture;
    if (rc.isEmpty())
        return Fail(MediaCode::InvalidParameter);

    bool bChanged = false;
    // The exchange stores the new region and hands back the old one, so that setting the same
    // region again is not reported.
    m_pScreen->ChangeView([&](View& view) { bChanged = std::exchange(view.rcRegion, rc) != rc; });
    if (bChanged)
        Report("display-region",
               {{"region", QJsonArray{rc.left(), rc.top(), rc.right(), rc.bottom()}}});
    return true;
}

bool CPlayBase::RegisterDrawFun(DrawFun pfnDraw, void* pUser, unsigned int)
{
    m_pScreen->SetDrawFun(pfnDraw, pUser);
    return true;
}

bool CPlayBase::Snapshot()
{
    if (!CheckPlaying())
        return false;
    // The scaler is given the frame alone, without the view's region and shapes.
    const QImage image = CScaler().ToImage(m_pScreen->GetFrame());
    if (image.isNull())
        return Fail(MediaCode::NoPicture);

    const bool bBmp =
        Strativa::ClientController()->GetSnapshotPicType() == ovraclient::ISystemConfig::Bmp;
    const std::string strPath =
        CreateMediaFile("snapshots", m_struCamera.strName, bBmp ? ".bmp" : ".jpg");
    // CreateMediaFile has already made the file, empty, and SavePicture fills or removes it. The
    // last path changes only after success, so it never names a failed snapshot.
    if (strPath.empty() || !SavePicture(image, strPath, bBmp))
        return Fail(MediaCode::WriteFailed);
    m_strLastSnapshotPath = strPath;
    Report("snapshot", {{"path", QString::fromStdString(strPath)}});
    return true;
}

bool CPlayBase::OpenShowRegion()
{
    if (!CheckPlaying())
        return false;
    // The media is there once the screen is open, hence the check above. A camera without a
    // reading at this moment has no rules to show.
    if (!m_pMedia->GetThermalReading(QDateTime::currentMSecsSinceEpoch()))
        return Fail(MediaCode::NotSupported);
    m_pScreen->ChangeView([](View& view) { view.bShowRules = true; });
    return true;
}

bool CPlayBase::CloseShowRegion()
{
    // Unlike opening, this needs neither a playing picture nor a thermal camera.
    m_pScreen->ChangeView([](View& view) { view.bShowRules = false; });
    return true;
}

bool CPlayBase::RegisterThermometricDataFun(int iPort, ThermometricDataFun pfnData, void* pUser)
{
    if (iPort != GetPlayPort())
        return Fail(MediaCode::InvalidParameter);
    m_pScreen->SetThermometricDataFun(pfnData, pUser);
    return true;
}

bool CPlayBase::GetTemperatureData(TemperatureData& struData, int iWidth, int iHeight, float fX,
                                   float fY) const
{
    const Frame frame = m_pScreen->GetFrame();
    if (!frame)
        return Fail(MediaCode::NoPicture);
    // The position is a fraction of what is shown, edges included, so the window's size only has
    // to be positive and takes no part in the result.
    if (iWidth <= 0 || iHeight <= 0 || !View::WholePicture.contains(fX, fY))
        return Fail(MediaCode::InvalidParameter);

    // From the shown region back to the whole picture: with a region that starts at 0.25 and is
    // 0.5 wide, 0.2 becomes 0.25 + 0.2 * 0.5 = 0.35.
    const QRectF rc = m_pScreen->GetView().rcRegion;
    const QPointF pt(rc.x() + fX * rc.width(), rc.y() + fY * rc.height());
    // Both are asked for the time of the picture on the screen, not for the present, so that the
    // value belongs to what the user sees.
    const std::optional<ThermalReading> reading = m_pMedia->GetThermalReading(frame.time);
    const std::optional<float> temperature = m_pMedia->GetTemperatureAt(frame.time, pt);
    if (!reading || !temperature)
        return Fail(MediaCode::NotSupported);
    // Cleared only now, so a failure leaves the caller's data as it was.
    struData = {};
    // Rounded to a tenth: 36.56 becomes 365.6, then 366, then 36.6.
    struData.fCurrentTemperature = std::round(*temperature * 10) / 10;
    struData.iUnit = reading->block.iUnit;
    struData.bValid = true;
    struData.iRuleType = RuleKind::Point;
    return true;
}

bool CPlayBase::SetFirePointInfo(int iKind, bool bShow)
{
    // At least one known flag is needed, and a single unknown one refuses the whole call.
    if (iKind == FireInfo::None || (iKind & ~FireInfo::All))
        return Fail(MediaCode::InvalidParameter);
    m_pScreen->ChangeView([&](View& view) {
        // Only the given flags change; the others keep their state.
        view.iFireInfo = bShow ? view.iFireInfo | iKind : view.iFireInfo & ~iKind;
    });
    return true;
}

bool CPlayBase::EagleEyeSetParam(int iKind, const EagleEyeParam* pParam)
{
    if (iKind != EagleEyePanoramicView || !pParam)
        return Fail(MediaCode::InvalidParameter);
    if (!CheckPlaying())
        return false;
    if (!m_bPanoramic)
        return Fail(MediaCode::NotSupported);
    m_pScreen->ChangeView([&](View& view) {
        // Switching on again starts from a new Panorama, which drops earlier turns. Without one
        // the view is flat.
        view.panorama = pParam->bOn ? std::optional(Panorama()) : std::nullopt;
    });
    Report("panoramic-view", {{"on", pParam->bOn}});
    return true;
}

bool CPlayBase::EagleEyeRotate(const StremixTransformParam* pParam)
{
    if (!pParam || !pParam->pElement)
        return Fail(MediaCode::InvalidParameter);
    bool bTurned = false;
    m_pScreen->ChangeView([&](View& view) {
        // Whether there is a panorama is found out within the change itself and carried out
        // through bTurned, so ChangeView has to run the function before it returns.
        bTurned = view.panorama.has_value();
        if (bTurned)
            view.panorama->Turn(*pParam->pElement);
    });
    return bTurned || Fail(MediaCode::NotSupported);
}

void CPlayBase::OpenScreen(QWidget& window, const ovraclient::CameraStruct& struCamera,
                           const std::shared_ptr<ICameraMedia>& pMedia)
{
    // Camera and media are set before the screen opens, because commands that pass CheckPlaying go
    // on to use them.
    m_struCamera = struCamera;
    m_pMedia = pMedia;
    m_pScreen->Open(window, pMedia);
}

bool CPlayBase::CheckPlaying() const
{
    return m_pScreen->IsOpen() || Fail(MediaCode::NotPlaying);
}

bool CPlayBase::CheckSound() const
{
    // The media is used without a check, so OpenScreen must have come first.
    if (m_pMedia->HasSound())
        return true;
    Report("open-sound", {{"error", MediaCode::SoundFailed}});
    return Fail(MediaCode::SoundFailed);
}

void CPlayBase::Report(const char* pCommand, QJsonObject fields) const
{
    ReportCommand(m_struCamera, pCommand, std::move(fields));
}

} // namespace Sonavi
