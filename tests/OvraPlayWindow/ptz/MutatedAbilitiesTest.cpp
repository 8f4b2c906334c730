/*
 * Feeds thousands of randomly damaged ability documents to the PTZ panel and to the playback
 * conversion form, and checks that what comes out stays within bounds. Each round damages a fresh
 * copy of a sound document, installs it as the simulated device's answer and loads it through the
 * ordinary ability classes. PTZ results are reduced to a summary, and only a summary not seen
 * before is tried on the slow panel. The conversion form is run for every document.
 */
#include "Featrin/Document.h"
#include "OvraPlayWindow/controller/Playback/PlaybackAbility.h"
#include "OvraPlayWindow/ui/Menu/ConvertPlaybackMenuWidget.h"
#include "OvraPlayWindow/ui/Menu/PlaybackMenuParam.h"
#include "PtzPanelFixture.h"
#include "Sarnic/SarnicSDK.h"
#include "Tesselkit/TableWidget.h"
#include "host/devices/SimulatedDevice.h"
#include "host/site/Device.h"
#include "support/Random.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>

using namespace Test;
using namespace OvraPlayWindow;
using Tesselkit::CTableWidget;
namespace Document = Featrin::Document;

namespace {

constexpr int Documents = 10000;

// Must stay non-empty and contain a quoted attribute, because the mutation picks a position in it
// and looks for a value to replace.
constexpr char SoundPtz[] = R"(<Ptz>
<Preset max="16" names="true" nameLength="32"><Reserved opt="3,4"/></Preset>
<Patrol points="32"><Route min="1" max="8"/><Dwell min="1" max="120" default="2"/>
<Speed min="1" max="40" default="30"/></Patrol>
<Pattern min="1" max="4" opt="delete,deleteAll"/><WiperStatus opt="true,false"/>
</Ptz>)";

// The first bit rate is a range and the second a list of options, so both forms get damaged.
constexpr char SoundRecord[] = R"(<Record tags="true" drawFrame="true"><Convert>
<Resolution value="1" name="CIF"><Bitrate min="32" max="2048" default="512"/>
<FrameRate opt="0,5,10"/></Resolution>
<Resolution value="3" name="4CIF"><Bitrate opt="1,15,27"/><FrameRate opt="0,16"/></Resolution>
</Convert><BehaviourSearch><Human opt="hat,bag"/></BehaviourSearch><FaceSearch/></Record>)";

// Besides text that is no number, these hold values at and past the limits of int, and 301, one
// more than the preset rows the panel may show.
constexpr const char* OddValues[] = {
    "",    "0",    "-1",   "256",        "301",         "65536", "2147483647", "-2147483648",
    "1e3", "%1%s", "&#0;", "4294967296", "&undefined;", "true",  ",, ,,",      "28,-1,2147483647"};
// Broken or misleading structure: unclosed constructs, elements without attributes, an external
// entity and encodings that contradict the bytes.
constexpr const char* OddMarkup[] = {"<",
                                     "<!--",
                                     "<![CDATA[x]]>",
                                     "<Preset/>",
                                     "<Resolution/>",
                                     "<!DOCTYPE a [<!ENTITY e SYSTEM \"absent.txt\">]>",
                                     "<?xml version=\"1.0\" encoding=\"UTF-16\"?>",
                                     "<?xml version=\"1.0\" encoding=\"EUC-JP\"?>\xFF"};

// Damages one place: cases 0 to 2 change a byte, cut a stretch or insert markup, and the other
// five of eight replace an attribute value. The document is taken by value, so the caller's copy
// stays intact.
QByteArray Mutate(QByteArray xml, CRandom& random)
{
    const int iAt = random.bounded(xml.size());
    switch (random.bounded(8)) {
    case 0:
        xml[iAt] = static_cast<char>(random.bounded(256));
        return xml;
    case 1:
        // The length may run past the end, where remove simply stops, or be 0, which leaves the
        // document sound.
        return xml.remove(iAt, random.bounded(xml.size()));
    case 2:
        // Inserts at the very start or just after the next tag end. If no '>' follows, indexOf
        // gives -1 and the position becomes 0.
        return xml.insert(random.OneIn(2) ? 0 : xml.indexOf('>', iAt) + 1, random.Pick(OddMarkup));
    }
    // Finds the last attribute at or before the chosen place; the max keeps the search from
    // starting before the first one. In SoundPtz the first '=' is at 17, so a choice of 3 gives
    // 19, the start of "16".
    const int iValue = xml.lastIndexOf("=\"", std::max(iAt, xml.indexOf('='))) + 2;
    xml.replace(iValue, xml.indexOf('"', iValue) - iValue, random.Pick(OddValues));
    // About one in thirty gets further damage. Only a value has changed by now, so an attribute is
    // still there to be found.
    return random.OneIn(30) ? Mutate(xml, random) : xml;
}

/// Whatever of the ability shapes the panel's pages.
QString Summarise(const Featrin::PTZAbility& ability)
{
    // Naming every member means that adding one to the ability stops this from compiling until it
    // is considered here.
    const auto& [preset, patrol, pattern, wiper] = ability;
    QString strSummary;
    QDebug out(&strSummary);
    // Absent values are written as -1, so a missing entry and one that is really -1 share a
    // summary.
    out << preset.bSupport << preset.maxPresetNo.value_or(-1) << preset.bKeepsNames
        << preset.reservedPresets.value_or(std::vector{-1}) << patrol.maxPoints.value_or(-1)
        << patrol.defaultDwell.value_or(-1) << patrol.defaultSpeed.value_or(-1)
        << pattern.operations.vcOptions.size();
    for (const auto& range : {patrol.routes, patrol.dwell, patrol.speed, pattern.numbers})
        out << (range ? QPoint(range->iMin, range->iMax) : QPoint(-1, -1));
    return strSummary;
}

} // namespace

class MutatedAbilitiesTest : public QObject, CPtzPanelFixture
{
    Q_OBJECT

    void Answer(const char* pDocument, int iChannel, const QByteArray& xml)
    {
        // Reports success along with the damaged text, so the document itself is the only thing
        // wrong with the answer.
        Camera()->GetDevice().GetSimulation()->SetAbility(pDocument, iChannel,
                                                          {Sarnic::Error::None, xml.toStdString()});
    }

    /// Reads the abilities into the panel, calls its last preset and adds a point to a route.
    void UsePanel()
    {
        auto* pTabs = Find<QTabWidget>("m_pTabWidget");
        pTabs->setCurrentIndex(0);
        m_pPanel->LoadPtzAbilityFromDevice(Camera());
        auto* pPresets = Find<CTableWidget>("m_pTreeViewPreset");
        // However large the numbers in the document, the panel must cap its rows and entries. A
        // failed check leaves only this method, so the caller's loop tests for failure itself.
        QVERIFY(pPresets->GetRowCount() <= 300);
        QVERIFY(Find<QComboBox>("m_pComboPatrol")->count() <= 256);
        QVERIFY(Find<QComboBox>("combPatternID")->count() <= 256);
        // An empty table makes this row -1, so the run button is also pressed with no preset to
        // select.
        pPresets->SetCurrentRow(pPresets->GetRowCount() - 1);
        Find("m_pBtnPresetRun")->click();

        pTabs->setCurrentWidget(Find<QWidget>("m_pTabCruise"));
        auto* pPoints = Find<CTableWidget>("m_pTreeViewPatrol");
        // Must exist before the signals are emitted and lives to the end of the method, covering
        // both clicks.
        const CModalAnswer answer(ClickButton("OK"));
        emit pPoints->SignalClicked(pPoints->GetIndex(pPoints->GetRowCount() - 1), {});
        // With a single row the first is also the last and has already been clicked.
        if (pPoints->GetRowCount() > 1)
            emit pPoints->SignalClicked(pPoints->GetIndex(0), {});
    }

private slots:
    void init() { SetUp(); }
    void cleanup() { TearDown(); }

    // Filling the panel is slow, so it gets only the documents that say something new.
    void panel()
    {
        m_pPanel->hide();
        CRandom random;
        QSet<QString> setSeen;
        int nRefused = 0;
        for (int i = 0; i < Documents && !QTest::currentTestFailed(); ++i) {
            Answer(Document::Ptz, Camera()->GetChannelNo(), Mutate(SoundPtz, random));
            PtzAbilities abilities;
            // A refused document must give exactly BadAnswer and leave presets unsupported, with
            // nothing half read.
            if (const unsigned int uError = abilities.LoadPtzFromDevice(*Camera())) {
                QCOMPARE(uError, Sarnic::Error::BadAnswer);
                QVERIFY(!abilities.struPtz.struPreset.bSupport);
                ++nRefused;
            }
            // Refused documents are summarised too, so the panel also meets one it cannot load;
            // the message checked at the end depends on that.
            if (const QString strSummary = Summarise(abilities.struPtz);
                !setSeen.contains(strSummary)) {
                setSeen << strSummary;
                UsePanel();
            }
        }
        qInfo("%d of %d were refused, %d reached the panel", nRefused, Documents, setSeen.size());
        // If all or none were refused, the damage would be exercising just one of the two paths.
        QVERIFY(nRefused > 0 && nRefused < Documents);
        QVERIFY(Told().contains("Failed to get PTZ ability."));
    }

    void playback()
    {
        CConvertPlaybackMenuWidget form;
        auto* pResolutions = form.findChild<QComboBox*>("m_pComboResolution");
        auto* pStart = form.findChild<QPushButton*>("Tesselkit__CPushButton");
        int nStarted = 0;
        connect(&form, &CConvertPlaybackMenuWidget::SignalStartConvertPlayback,
                [&](int iResolution, int iBitRate, int iFrameRate) {
                    QVERIFY(iResolution >= 0 && iFrameRate >= 0);
                    // The rate may carry a flag bit, which is masked out so that only the number
                    // is checked for being negative.
                    QVERIFY((iBitRate & ~PlaybackMenuParam::FreeBitRateFlag) >= 0);
                    ++nStarted;
                });

        CRandom random;
        for (int i = 0; i < Documents && !QTest::currentTestFailed(); ++i) {
            Answer(Document::Record, Sarnic::NoChannel, Mutate(SoundRecord, random));
            CPlaybackAbility ability;
            ability.UpdateAbility(Camera()->GetCameraStruct(), nullptr);
            // An ability that does not support conversion must not offer resolutions.
            QVERIFY(ability.IsSupportConvertPlayback() || ability.GetConvertResolutions().empty());
            form.SetConvertResolutions(ability.GetConvertResolutions());
            // Starts a conversion with each resolution offered, leaving the other fields as the
            // form filled them.
            for (int iChoice = 0; iChoice < pResolutions->count(); ++iChoice) {
                pResolutions->setCurrentIndex(iChoice);
                pStart->click();
            }
        }
        // The sound document lists two resolutions, so the total can pass 10000 even though some
        // damaged documents offer none. It guards against a form that hardly ever starts.
        QVERIFY(nStarted > Documents);
    }
};

QTEST_MAIN(MutatedAbilitiesTest)

#include "MutatedAbilitiesTest.moc"
