#include "OvraPlayWindow/ui/Menu/ConvertPlaybackMenuWidget.h"

#include "OvraPlayWindow/ui/Menu/PlaybackMenuParam.h"
#include "Tesselkit/IntValidator.h"
#include "Tesselkit/Text.h"
#include "ui_ConvertPlaybackMenuWidget.h"

#include <numeric>

namespace OvraPlayWindow {

namespace {

constexpr std::pair<const char*, int> BuiltInResolutions[] = {
    {"DCIF", 0},       {"CIF", 1},       {"QCIF", 2},       {"4CIF", 3},
    {"CIF2", 4},       {"VGA", 16},      {"UXGA", 17},      {"SVGA", 18},
    {"HD720p", 19},    {"XVGA", 20},     {"HD900p", 21},    {"HD1080i", 27},
    {"2560*1920", 28}, {"1600*304", 29}, {"2048*1536", 30}, {"2448*2048", 31},
};

/// By code, from `FirstBitrate` on.
constexpr int BitratesInKbps[] = {16,   32,   48,   64,   80,   96,   128,  160,  192,
                                  224,  256,  320,  384,  448,  512,  640,  768,  896,
                                  1024, 1280, 1536, 1792, 2048, 3072, 4096, 8192, 16384};
constexpr int FirstBitrate = 1;

constexpr int FullFrameRate = 0;
/// Code and frames a second, in the order of the rates.
constexpr std::pair<int, const char*> FrameRates[] = {
    {1, "1/16"}, {2, "1/8"}, {3, "1/4"}, {4, "1/2"}, {5, "1"},   {6, "2"},   {7, "4"},   {8, "6"},
    {9, "8"},    {10, "10"}, {11, "12"}, {14, "15"}, {12, "16"}, {15, "18"}, {13, "20"}, {16, "22"},
};

QString BitrateText(int iCode)
{
    const bool bKnown =
        iCode >= FirstBitrate && iCode - FirstBitrate < int(std::size(BitratesInKbps));
    return bKnown ? QString::number(BitratesInKbps[iCode - FirstBitrate]) : QString();
}

CConvertPlaybackMenuWidget::Resolutions BuiltInChoices()
{
    Featrin::VideoResolutionEntryOfPlayConvert entry;
    entry.bBitrateList = true;
    entry.vcBitrates.resize(std::size(BitratesInKbps));
    std::iota(entry.vcBitrates.begin(), entry.vcBitrates.end(), FirstBitrate);
    entry.vcFrameRates.push_back(FullFrameRate);
    for (const auto& rate : FrameRates)
        entry.vcFrameRates.push_back(rate.first);

    CConvertPlaybackMenuWidget::Resolutions choices;
    for (const auto& [name, code] : BuiltInResolutions) {
        entry.strName = name;
        entry.iResolution = code;
        choices.append(entry);
    }
    return choices;
}

void Fill(QComboBox* pList, const std::vector<int>& codes, QString (*textOf)(int))
{
    pList->clear();
    for (const int code : codes) {
        if (const QString text = textOf(code); !text.isEmpty())
            pList->addItem(text, code);
    }
}

} // namespace

CConvertPlaybackMenuWidget::CConvertPlaybackMenuWidget(QWidget* pParent)
    : CWidgetMenu(pParent),
      m_pUi(std::make_unique<Ui::CConvertPlaybackMenuWidgetUi>()),
      m_pBitrateValidator(new Tesselkit::CIntValidator(this))
{
    m_pUi->setupUi(this);
    // With the user's locale it would admit group separators, which `toInt` does not read.
    QLocale digitsOnly = QLocale::c();
    digitsOnly.setNumberOptions(QLocale::RejectGroupSeparator);
    m_pBitrateValidator->setLocale(digitsOnly);
    m_pUi->m_pEditBitrate->setValidator(m_pBitrateValidator);
    connect(m_pUi->m_pComboResolution, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CConvertPlaybackMenuWidget::OnResolutionChanged);
    connect(m_pUi->Tesselkit__CPushButton, &QPushButton::clicked, this,
            &CConvertPlaybackMenuWidget::OnStartConvertPlayback);
    SetConvertResolutions(BuiltInChoices());
}

CConvertPlaybackMenuWidget::~CConvertPlaybackMenuWidget() = default;

void CConvertPlaybackMenuWidget::SetConvertResolutions(const Resolutions& vecResolutions)
{
    m_pUi->m_pComboResolution->clear();
    m_vecResolutions = vecResolutions;
    // The first item becomes current, which fills the other fields.
    for (const auto& entry : vecResolutions)
        m_pUi->m_pComboResolution->addItem(Tesselkit::ConvertToUnicode(entry.strName),
                                           entry.iResolution);
}

QString CConvertPlaybackMenuWidget::FrameRateText(int iCode)
{
    for (const auto& [code, text] : FrameRates) {
        if (code == iCode)
            return text;
    }
    return iCode == FullFrameRate ? tr("Full Frame") : QString();
}

void CConvertPlaybackMenuWidget::OnResolutionChanged(int iIndex)
{
    if (iIndex < 0 || iIndex >= m_vecResolutions.size())
        return;
    const auto& entry = m_vecResolutions.at(iIndex);

    m_pUi->m_pComboVideoBitrate->setVisible(entry.bBitrateList);
    m_pUi->m_pEditBitrate->setVisible(!entry.bBitrateList);
    if (entry.bBitrateList) {
        Fill(m_pUi->m_pComboVideoBitrate, entry.vcBitrates, BitrateText);
    } else {
        m_pUi->m_pComboVideoBitrate->clear();
        m_pBitrateValidator->setRange(entry.iMinBitrate, entry.iMaxBitrate);
        m_pUi->m_pEditBitrate->setText(QString::number(entry.iDefaultBitrate));
    }
    Fill(m_pUi->m_pComboFrameRate, entry.vcFrameRates, FrameRateText);
}

void CConvertPlaybackMenuWidget::OnStartConvertPlayback()
{
    int iBitRate = m_pUi->m_pComboVideoBitrate->currentData().toInt();
    if (!m_pUi->m_pEditBitrate->isHidden()) {
        const int iKbps = qBound(m_pBitrateValidator->bottom(),
                                 m_pUi->m_pEditBitrate->text().toInt(), m_pBitrateValidator->top());
        iBitRate = PlaybackMenuParam::FreeBitRateFlag | iKbps;
    }
    emit SignalStartConvertPlayback(m_pUi->m_pComboResolution->currentData().toInt(), iBitRate,
                                    m_pUi->m_pComboFrameRate->currentData().toInt());
}

} // namespace OvraPlayWindow
