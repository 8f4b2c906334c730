#include "Cartolane/ui/alarm/AlarmPictureLoader.h"
#include "Cartolane/ui/alarm/EmapHistoryAlarm.h"
#include "Cartolane/ui/alarm/EmapHistoryAlarmItem.h"
#include "Cartolane/ui/alarm/FacePictures.h"
#include "Tesselkit/Text.h"
#include "ui_EmapHistoryAlarm.h"

#include <algorithm>
#include <cmath>

namespace Cartolane {

namespace {

using Kind = HistoryAlarmInfoStruct::Kind;

constexpr QSize FaceSize(145, 145);
constexpr QSize WideSize(258, 145);
constexpr double MaxPercent = 100;

} // namespace

void CEmapHistoryAlarm::OnUpdateDetailInfo(const HotspotAlarmInfoStruct& struAlarmInfo,
                                           const HistoryAlarmInfoStruct& struInfo)
{
    m_ui->CameraID->setText(QString::number(ID(struAlarmInfo.nCameraID)));
    m_ui->PlayBackTime->setText(struAlarmInfo.strAlarmTime);
    ShowValue(m_ui->m_AlarmTimeLabel, AlarmTimeForDisplay(struAlarmInfo.strAlarmTime));
    ShowValue(m_ui->m_CameraIDLabel, CameraNameForDisplay(struAlarmInfo.nCameraID));
    if (struInfo.nKind < Kind::FaceComparison || struInfo.nKind > Kind::FaceOnly)
        return;

    InitDetailLayout(struInfo.nKind);
    if (struInfo.nKind == Kind::WidePicture)
        ShowWidePicture(struAlarmInfo.strPictureUrl, struInfo.struDevice.struNet);
    else
        ShowFacePictures(struAlarmInfo, struInfo);
    if (struInfo.nKind == Kind::FaceComparison)
        ShowPerson(struAlarmInfo.struIntelAlarmInfo);
}

void CEmapHistoryAlarm::InitDetailLayout(int nKind)
{
    const bool bWide = nKind == Kind::WidePicture;
    m_ui->m_SnapPicture->setFixedWidth((bWide ? WideSize : FaceSize).width());
    m_ui->m_LibPicture->setVisible(!bWide);
    m_ui->mProgressWidget->setVisible(nKind == Kind::FaceComparison);
    m_ui->m_BtnShowOrHiden->setVisible(nKind == Kind::FaceComparison);
    ShowFaceInfo(false);
}

void CEmapHistoryAlarm::ShowWidePicture(const std::string& strUrl,
                                        const ovraclient::DeviceNetStruct& struNet)
{
    const QImage image = CAlarmPictureLoader::Instance()->DownloadAlarmPicture(struNet, strUrl);
    ClearAlarmPictures(image.isNull());
    m_ui->m_SnapPicture->setPixmap(ScaleAlarmPicture(image, WideSize, WideSize));
    if (image.isNull())
        Report(tr("Failed to download the alarm image."));
}

void CEmapHistoryAlarm::ShowFacePictures(const HotspotAlarmInfoStruct& struAlarmInfo,
                                         const HistoryAlarmInfoStruct& struInfo)
{
    const FacePictures pictures = FetchFacePictures(
        struInfo.struDevice.struNet, struAlarmInfo.strPictureUrl,
        struAlarmInfo.struIntelAlarmInfo.struFaceRect, struInfo.nKind == Kind::FaceComparison);
    ClearAlarmPictures(pictures.face.isNull());
    m_ui->m_SnapPicture->setPixmap(ScaleAlarmPicture(pictures.face, FaceSize, FaceSize));
    m_ui->m_LibPicture->setPixmap(ScaleAlarmPicture(pictures.library, FaceSize, FaceSize));
    if (pictures.nFailures > 0)
        Report(tr("Failed to download the alarm image."));
}

void CEmapHistoryAlarm::ClearAlarmPictures(bool bDisabled)
{
    m_ui->m_SnapPicture->clear();
    m_ui->m_LibPicture->clear();
    m_ui->m_SnapWidget->setDisabled(bDisabled);
}

void CEmapHistoryAlarm::ShowPerson(const ovraclient::IntelAlarmInfoStruct& struPerson)
{
    ShowSimilarity(Tesselkit::ConvertToUnicode(struPerson.strSimilarity));
    const std::pair<QLabel*, const std::string&> fields[] = {
        {m_ui->m_NameLabel, struPerson.strName},
        {m_ui->m_SexLabel, struPerson.strSex},
        {m_ui->m_CertTypeLabel, struPerson.strCertificateType},
        {m_ui->m_CertNumLabel, struPerson.strCertificateNumber},
        {m_ui->m_AgeGroupLabel, struPerson.strAgeGroup},
        {m_ui->m_ProvinceLabel, struPerson.strProvince},
        {m_ui->m_CityLabel, struPerson.strCity},
        {m_ui->m_GlassesLabel, struPerson.strGlasses},
    };
    for (const auto& [pLabel, strValue] : fields)
        ShowValue(pLabel, Tesselkit::ConvertToUnicode(strValue));
}

void CEmapHistoryAlarm::ShowSimilarity(const QString& strSimilarity)
{
    const double dPercent = strSimilarity.toDouble();
    m_ui->m_SimilarityProBar->setValue(
        std::isnan(dPercent) ? 0 : static_cast<int>(std::clamp(dPercent, 0.0, MaxPercent)));
    m_ui->mProgressBarValueLabel->setText((strSimilarity.isEmpty() ? "0" : strSimilarity) + '%');
    if (strSimilarity.isEmpty())
        Report(tr("Acquaint with failure. "));
}

void CEmapHistoryAlarm::ShowValue(QLabel* pLabel, const QString& strValue)
{
    pLabel->setText(strValue.isEmpty() ? tr("unKnown") : strValue);
    // Few of the labels have room for a long value.
    pLabel->setToolTip(strValue);
}

} // namespace Cartolane
