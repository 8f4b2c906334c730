#include "Cartolane/ui/alarm/EmapHistoryAlarmItem.h"

#include "Strativa/PublicClientController.h"
#include "Tesselkit/Text.h"
#include "ovraclient/Camera.h"
#include "ui_EmapHistoryAlarmItem.h"

#include <QDateTime>
#include <QMouseEvent>

namespace Cartolane {

QString AlarmTimeForDisplay(const QString& strAlarmTime)
{
    return QDateTime::fromString(strAlarmTime, AlarmTimeFormat).toString("yyyy-MM-dd hh:mm:ss");
}

QString CameraNameForDisplay(int nCameraID)
{
    const ovraclient::ICamera* pCamera = Strativa::ClientController()->GetICameraByID(nCameraID);
    return pCamera ? Tesselkit::ConvertToUnicode(pCamera->GetName()) : QString();
}

CEmapHistoryAlarmItem::CEmapHistoryAlarmItem(QWidget* pParent)
    : QFrame(pParent), m_ui(std::make_unique<Ui::EmapHistoryAlarmItem>())
{
    m_ui->setupUi(this);
    for (QLabel* pCaption : {m_ui->mAlarmNamelabel, m_ui->mEmapNmaelabel, m_ui->mAlarmTimelabel,
                             m_ui->mCameraIdlabel}) {
        pCaption->setText(pCaption->text() + ':');
        pCaption->setToolTip(pCaption->text());
    }
    connect(m_ui->m_BtnRelive, &QPushButton::clicked, this,
            &CEmapHistoryAlarmItem::OnPreviewBtnClicked);
}

CEmapHistoryAlarmItem::~CEmapHistoryAlarmItem() = default;

void CEmapHistoryAlarmItem::SetInfo(const HotspotAlarmInfoStruct& struAlarmInfo,
                                    const HistoryAlarmInfoStruct& struInfo)
{
    m_struAlarmInfo = struAlarmInfo;
    m_struInfo = struInfo;

    const auto fill = [](QLabel* pLabel, const QString& strText) {
        pLabel->setText(strText);
        pLabel->setToolTip(strText);
    };
    fill(m_ui->m_AlarmTime, AlarmTimeForDisplay(struAlarmInfo.strAlarmTime));
    fill(m_ui->m_AlarmName, struAlarmInfo.strAlarmName);
    fill(m_ui->m_MapName, Tesselkit::ConvertToUnicode(struInfo.strEmapName));
    m_ui->m_CameraID->setText(CameraNameForDisplay(struAlarmInfo.nCameraID));
}

void CEmapHistoryAlarmItem::OnPreviewBtnClicked()
{
    emit SignalPreviewInfo(m_struAlarmInfo);
}

void CEmapHistoryAlarmItem::mouseDoubleClickEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton)
        emit SignalPusleDetailInfo(m_struAlarmInfo, m_struInfo);
}

} // namespace Cartolane
