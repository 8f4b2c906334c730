#include "Cartolane/ui/alarm/EmapHistoryAlarm.h"

#include "Cartolane/ui/alarm/EmapHistoryAlarmItem.h"
#include "Cartolane/ui/preview/EmapPreviewDlg.h"
#include "Tesselkit/InformationDlg.h"
#include "ui_EmapHistoryAlarm.h"

#include <QCheckBox>
#include <QScreen>

namespace Cartolane {

namespace {

constexpr int TitlePointSize = 10;
constexpr int PlayBackOffset = 350;
constexpr QSize TitleGap(270, 20);

constexpr char TitleStyle[] = "QLabel{ color: white;}";
constexpr char LockBoxStyle[] =
    " QCheckBox::indicator {width: 18px; height: 18px; }QCheckBox{Margin: 0px;}"
    " QCheckBox::indicator:unchecked {"
    " image:url(:/OvraClient/eMap/Images/eMap/EmapHistoryOpen.png)}"
    " QCheckBox::indicator:checked {"
    " image:  url(:/OvraClient/eMap/Images/eMap/EmapHistoryClose.png)}";
constexpr char PlayBackButtonStyle[] =
    "QPushButton:hover,pressed{color: rgb(164,13,13);"
    "border-image: url(:/Tesselkit/Button/Images/Button/ButtonHover.png);}"
    "QPushButton{border-image: url(:/Tesselkit/Button/Images/Button/Button.png);"
    "color: rgb(100, 100, 100);font: 10pt ;}";
constexpr char TableStyle[] = "Tesselkit--CtableWidget::item{height: 72px;}";

} // namespace

CEmapHistoryAlarm::CEmapHistoryAlarm(QWidget* pParent)
    : CBaseDialog(pParent), m_ui(std::make_unique<Ui::EmapHistoryAlarm>())
{
    m_ui->setupUi(GetSetUpUiWidget());
    setFixedSize(Size);
    setWindowFlags(Qt::WindowStaysOnTopHint);
    // As a plain child it would otherwise appear together with its parent.
    hide();

    InitTitleBar();
    InitForm();
}

CEmapHistoryAlarm::~CEmapHistoryAlarm() = default;

void CEmapHistoryAlarm::InitTitleBar()
{
    auto* pTitle = new QLabel(tr("Alarm History"));
    QFont font = pTitle->font();
    font.setPointSize(TitlePointSize);
    pTitle->setFont(font);
    pTitle->setStyleSheet(TitleStyle);

    m_pLockBox = new QCheckBox;
    m_pLockBox->setObjectName("m_pLockBox");
    m_pLockBox->setStyleSheet(LockBoxStyle);
    m_pLockBox->hide();
    OnUpdateLockToolTip(Qt::Unchecked);
    connect(m_pLockBox, &QCheckBox::stateChanged, this, &CEmapHistoryAlarm::OnUpdateLockToolTip);

    auto* pTitleWidget = new QWidget(this);
    auto* pLayout = new QHBoxLayout(pTitleWidget);
    pLayout->setContentsMargins({});
    pLayout->addWidget(pTitle);
    pLayout->addItem(new QSpacerItem(TitleGap.width(), TitleGap.height(), QSizePolicy::Expanding));
    pLayout->addWidget(m_pLockBox);
    AddTitleWidget(pTitleWidget);
}

void CEmapHistoryAlarm::InitForm()
{
    Tesselkit::CTableWidget* pTable = m_ui->m_ListTableWidget;
    pTable->SetColumnCount(1);
    pTable->setHeaderHidden(true);
    pTable->ShowColumnLine(false);
    pTable->setStyleSheet(TableStyle);

    InitDetailLayout(HistoryAlarmInfoStruct::WidePicture);
    m_ui->m_BtnReLive->setText(tr("PlackBack"));
    m_ui->m_BtnReLive->setStyleSheet(PlayBackButtonStyle);
    m_ui->mNoAlarmInfo->setText(tr("No alarm record."));
    for (QLabel* pCaption : {m_ui->mSimilarity, m_ui->mTime, m_ui->mCameraId, m_ui->mName,
                             m_ui->mSex, m_ui->mCertType, m_ui->mCertNum, m_ui->mAgeGroup,
                             m_ui->mProvince, m_ui->mCity, m_ui->mGlasses, m_ui->mSmile})
        pCaption->setText(pCaption->text() + ':');
    for (QWidget* pWidget : std::initializer_list<QWidget*>{m_ui->CameraID, m_ui->PlayBackTime,
                                                            m_ui->mSmile, m_ui->m_SmileLabel,
                                                            m_ui->m_TableSpacer, m_ui->mDatawidget})
        pWidget->hide();

    connect(m_ui->m_BtnShowOrHiden, &QPushButton::clicked, this,
            &CEmapHistoryAlarm::OnShowOrHidenPeopelFaceInfo);
    connect(m_ui->m_BtnReLive, &QPushButton::clicked, this, &CEmapHistoryAlarm::OnDetailePlackBack);
}

void CEmapHistoryAlarm::OnRaise()
{
    raise();
}

void CEmapHistoryAlarm::OnInsertOneAlarm(const HotspotAlarmInfoStruct& struAlarmInfo,
                                         const HistoryAlarmInfoStruct& struInfo)
{
    m_ui->mEmptyWidget->hide();
    m_ui->mDatawidget->show();
    if (m_pLockBox->isChecked())
        return;
    m_pLockBox->show();
    OnUpdateDetailInfo(struAlarmInfo, struInfo);

    Tesselkit::CTableWidget* pTable = m_ui->m_ListTableWidget;
    if (pTable->GetRowCount() >= MaxRows)
        pTable->TakeBottomLevelRow();

    auto* pRow = new CEmapHistoryAlarmItem(pTable);
    pRow->SetInfo(struAlarmInfo, struInfo);
    connect(pRow, &CEmapHistoryAlarmItem::SignalPreviewInfo, this,
            &CEmapHistoryAlarm::OnTableWidgetPlackBack);
    connect(pRow, &CEmapHistoryAlarmItem::SignalPusleDetailInfo, this,
            &CEmapHistoryAlarm::OnUpdateDetailInfo);
    pTable->AddTopLevelItem();
    pTable->SetItemWidget(0, 0, pRow);
    pTable->SetCurrentRow(0);
}

void CEmapHistoryAlarm::OnTableWidgetPlackBack(const HotspotAlarmInfoStruct& struAlarmInfo)
{
    LaunchPlayBack(struAlarmInfo.nCameraID, struAlarmInfo.strAlarmTime);
}

void CEmapHistoryAlarm::OnDetailePlackBack()
{
    bool bNumber = false;
    const ID idCamera = m_ui->CameraID->text().toUInt(&bNumber);
    LaunchPlayBack(bNumber ? idCamera : ovraclient::InvalidID, m_ui->PlayBackTime->text());
}

void CEmapHistoryAlarm::LaunchPlayBack(ID idCamera, const QString& strAlarmTime)
{
    if (!m_pPlayBackDlg)
        m_pPlayBackDlg = new CEmapPreviewDlg(this);
    const QDateTime alarmTime = QDateTime::fromString(strAlarmTime, AlarmTimeFormat);
    if (!m_pPlayBackDlg->StartPlayback(idCamera, alarmTime)) {
        Report(tr("PlayBack Failed."));
        return;
    }
    // Like the map's own previews, so that the operator sees which camera plays.
    m_pPlayBackDlg->SetTitle(CameraNameForDisplay(idCamera));
    const QPoint ptCorner = mapToGlobal(QPoint());
    const int iScreenLeft = screen()->availableGeometry().left();
    m_pPlayBackDlg->move(qMax(iScreenLeft, ptCorner.x() - PlayBackOffset), ptCorner.y());
    m_pPlayBackDlg->show();
}

void CEmapHistoryAlarm::OnHidePlackBack(bool bHide)
{
    if (m_pPlayBackDlg && (bHide || m_pPlayBackDlg->HasVideo()))
        m_pPlayBackDlg->setVisible(!bHide);
}

void CEmapHistoryAlarm::OnPlackBackClose()
{
    if (m_pPlayBackDlg)
        m_pPlayBackDlg->close();
}

void CEmapHistoryAlarm::OnShowOrHidenPeopelFaceInfo()
{
    ShowFaceInfo(m_ui->m_FaceInfoWidget->isHidden());
}

void CEmapHistoryAlarm::ShowFaceInfo(bool bShow)
{
    m_ui->m_FaceInfoWidget->setVisible(bShow);
    m_ui->m_BtnShowOrHiden->setText(bShow ? tr("pack up") : tr("more"));
}

void CEmapHistoryAlarm::OnUpdateLockToolTip(int iState)
{
    if (iState != Qt::PartiallyChecked)
        m_pLockBox->setToolTip(iState == Qt::Checked ? tr("Lock") : tr("unLock"));
}

void CEmapHistoryAlarm::Report(const QString& strText)
{
    Tesselkit::CInformationDlg::ShowInformationAtScreenRightBottom(strText, this);
}

void CEmapHistoryAlarm::hideEvent(QHideEvent*)
{
    ShowFaceInfo(false);
}

} // namespace Cartolane
