/*
 * Feeds damaged copies of valid thermometry records to the parsers and checks that what comes out
 * stays within bounds and readable. A sound record is built, a few of its words are altered, and
 * the bytes go to the receivers, whose signals fill local variables that are checked right after
 * the call. Stream blocks go through the live and the playback parser side by side; manual records
 * go on into the on-screen controller and are painted. Counters make sure that enough damaged
 * input still yields results, and sound input at the end shows that the damage left nothing
 * behind.
 */
#include "OvraPlayWindow/controller/Thermometry/LiveManualThermometryData.h"
#include "OvraPlayWindow/controller/Thermometry/PlaybackThermometricData.h"
#include "OvraPlayWindow/controller/Thermometry/RuleShape.h"
#include "OvraPlayWindow/controller/Thermometry/TemperatureTip.h"
#include "OvraPlayWindow/ui/PTZ/OnScreen/OnScreenPtzController.h"
#include "Sonavi/Overlay.h"
#include "support/Random.h"

#include <QPainter>
#include <QtTest>

#include <cstring>

using namespace OvraPlayWindow;
using Sonavi::ThermometryBlock;
using Sonavi::ThermometryRule;
using Test::CRandom;
using Rule = SARNIC_MANUAL_THERMOMETRY;
using Bytes = std::vector<unsigned char>;

namespace {

constexpr int Cases = 10000;
constexpr QSize VideoSize(320, 180);

/// Counts at and beyond the limits, and the floats 1, 1e6, the largest, the infinities and a NaN.
constexpr quint32 OddWords[] = {0,          1,          2,          3,          11,
                                12,         140,        141,        1001,       0x7FFFFFFF,
                                0x80000000, 0xFFFFFFFF, 0x3F800000, 0x49742400, 0x7F7FFFFF,
                                0xFF7FFFFF, 0x7F800000, 0xFF800000, 0x7FC00000};

/// Overwrites a few of the words that are in use, or any word, and now and then changes the length.
/// The result has no room to spare, so that the sanitizer sees a read beyond it.
template <class Record>
Bytes Mutate(const Record& sound, CRandom& random)
{
    // Needs a record size that is a multiple of four: the division rounds down, and the copy below
    // would otherwise run past the array.
    std::array<quint32, sizeof sound / sizeof(quint32)> words;
    std::memcpy(words.data(), &sound, sizeof sound);
    for (int nChanges = random.Between(1, 6); nChanges > 0;) {
        quint32& uWord = words[random.bounded(int(words.size()))];
        // Skipping a zero word uses up no change, so the changes gather on filled fields. The rare
        // exception also puts values into empty ones.
        if (uWord == 0 && !random.OneIn(50))
            continue;
        uWord = random.OneIn(4) ? random.generate() : random.Pick(OddWords);
        --nChanges;
    }
    // The vector starts zeroed and the copy stops at the shorter length, so a short record is cut
    // off and a long one ends in zeros.
    Bytes bytes(random.OneIn(20) ? random.Between(1, 2 * sizeof sound) : sizeof sound);
    std::memcpy(bytes.data(), words.data(), std::min(bytes.size(), sizeof sound));
    return bytes;
}

/// The last slot is used too: a point count that is believed there leaves the slots.
ThermometryBlock SoundBlock()
{
    ThermometryBlock block{};
    block.iUnit = Sonavi::TemperatureUnit::Fahrenheit;
    // Three rules are counted although the last one sits far behind slot 2. streamBlocks expects
    // the keys 0, 1 and 20 from this block, so the count must not be taken as the end of the used
    // slots.
    block.uRuleCount = 3;
    const auto set = [&](int iSlot, int iKind, std::vector<ThermometryRule::Point> vcPoints) {
        block.rules[iSlot] = {{}, iKind, {}, 20.5f, 41.5f, 30.5f, 21, {}, int(vcPoints.size()), {}};
        std::copy(vcPoints.begin(), vcPoints.end(), block.rules[iSlot].points);
    };
    set(0, Sonavi::RuleKind::Point, {{500, 500}});
    set(1, Sonavi::RuleKind::Line, {{100, 900}, {900, 800}});
    set(ThermometryBlock::MaxRules - 1, Sonavi::RuleKind::Region,
        {{100, 100}, {400, 100}, {400, 400}, {100, 400}});
    return block;
}

// Builds points for odd IDs and regions for even ones. In manualRecords the IDs 1 to 4 thus
// alternate between the kinds, and 4 closes the batch.
Rule SoundRule(int iRuleID, bool bLast)
{
    Rule rule{};
    rule.uSize = sizeof rule;
    rule.byUnit = Rule::Fahrenheit;
    rule.byBatchStatus = bLast ? Rule::LastOfBatch : Rule::MoreFollow;
    rule.byRuleID = iRuleID;
    rule.byRuleKind = iRuleID % 2 ? Rule::Point : Rule::Region;
    rule.fPointTemperature = rule.fRegionTemperature = 36.6f;
    rule.struPoint = {0.5f, 0.5f};
    const SARNIC_POINT corners[] = {{0.1f, 0.1f}, {0.4f, 0.1f}, {0.4f, 0.4f}, {0.1f, 0.4f}};
    // The corners are filled in for points as well, so that a change of the kind alone turns a
    // point into a complete region.
    rule.uPointCount = std::size(corners);
    std::copy(std::begin(corners), std::end(corners), rule.struPolygon);
    return rule;
}

// Qt writes numbers that are not finite as "nan" and "inf", so finding either in a label means
// that such a value got through.
bool NamesOnlyNumbers(const QString& strText)
{
    return !strText.contains("nan") && !strText.contains("inf");
}

QPoint AnyPixel(CRandom& random)
{
    return {random.bounded(VideoSize.width()), random.bounded(VideoSize.height())};
}

} // namespace

class MutatedThermometryTest : public QObject
{
    Q_OBJECT

private slots:
    // Both parsers must treat the same bytes alike. If neither sends a map for a block, the
    // earlier maps stay and still match; if just one sends a differing map, the comparison fails.
    void streamBlocks()
    {
        using Polygons = QMap<int, QPolygon>;
        // Declared before the parsers, so that the maps outlive the connections that write to them
        // by reference.
        Polygons mapLive, mapPlayed;
        CThermometricData live;
        CPlaybackThermometricData played;
        live.SetVideoSize(VideoSize.width(), VideoSize.height());
        played.SetPictureSize(VideoSize.width(), VideoSize.height());
        connect(&live, &CThermometricData::SignalRealRect, [&](Polygons map) { mapLive = map; });
        connect(&played, &CPlaybackThermometricData::SignalRealPlaybackRect,
                [&](Polygons map) { mapPlayed = map; });

        CRandom random;
        const ThermometryBlock sound = SoundBlock();
        int nTips = 0;
        for (int i = 0; i < Cases; ++i) {
            const Bytes block = Mutate(sound, random);
            live.ParseThermometricData(block.data(), int(block.size()));
            played.ParseThermometricData(block.data(), unsigned(block.size()));
            QVERIFY(mapLive == mapPlayed);

            for (auto it = mapLive.cbegin(); it != mapLive.cend(); ++it) {
                QVERIFY(!it->isEmpty() && it->size() <= ThermometryRule::MaxPoints);
                const TemperatureInfoStruct info = live.GetTemperatureInfo(it.key());
                const QString strTip = MakeTemperatureTip(info, UnitStyle::Signs);
                QVERIFY2(info.bInvalid || NamesOnlyNumbers(strTip), qPrintable(strTip));
                nTips += !info.bInvalid;
            }
            // The results of these two calls are not looked at; they run for the reads they make.
            // As an int, 0xFFFFFFFF asks for rule -1.
            FindRuleAt(mapLive, AnyPixel(random));
            played.GetTemperature(int(random.Pick(OddWords)));
        }
        // Demands more than one usable reading per block on average, as a parser that refused
        // nearly everything would pass the checks above without being tested.
        QVERIFY(nTips > Cases);

        live.ParseThermometricData(&sound, sizeof sound);
        QCOMPARE(mapLive.keys(), (QList<int>{0, 1, 20}));
        // The point at 500, 500 is in thousandths of the picture: half of 320 by 180 is pixel 160,
        // 90.
        QCOMPARE(FindRuleAt(mapLive, {160, 90}), std::optional(0));
        QCOMPARE(live.GetTemperatureInfo(0).fCurrentTemperature, 30.5f);
    }

    // One callback runs the whole chain: the data object gathers records into batches, its signal
    // hands the rules to the controller, and the controller's shapes are collected and painted
    // before the callback returns.
    void manualRecords()
    {
        using Data = CLiveManualThermometryData;
        QWidget window;
        COnScreenPtzController screen(&window, nullptr);
        screen.SetVideoSize(VideoSize.width(), VideoSize.height());
        screen.SetMode(COnScreenPtzController::Mode::Thermometry, true);
        screen.SetManualThermometryEnabled(true);
        Data data;
        data.SetVideoSize(VideoSize.width(), VideoSize.height());

        CRandom random;
        QImage image(VideoSize, QImage::Format_RGB32);
        QStringList listLabels;
        int nDrawn = 0;
        connect(&data, &Data::SignalManualThermometryRect,
                [&](const QMap<int, Data::LiveManualStruct>& mapRules) {
                    for (const Data::LiveManualStruct& rule : mapRules) {
                        // A failure here leaves just the lambda. The loop goes on, but the test is
                        // still recorded as failed.
                        QVERIFY(rule.polygonRegion.size() <= int(Rule::MaxPoints));
                        IsRuleHit(rule.polygonRegion, AnyPixel(random));
                    }
                });
        connect(&data, &Data::SignalManualThermometryData, [&](const std::vector<Rule>& vcRules) {
            screen.SetManualThermometryData(vcRules);
            screen.DrawManualThermometryRegions();
        });
        connect(&screen, &COnScreenPtzController::SignalDrawDigitalZoom, [&](const Shapes& shapes) {
            listLabels.clear();
            for (const Sonavi::Sharp& shape : shapes) {
                if (shape.bText)
                    listLabels << shape.strText;
            }
            nDrawn += listLabels.size();
            QPainter painter(&image);
            Sonavi::DrawShapes(painter, {shapes.begin(), shapes.end()});
            // Declared after the painter it wraps, so that it is destroyed first.
            Gdi::DeviceContext context(painter);
            screen.Draw(&context);
        });

        constexpr int BatchSize = 4;
        for (int i = 0; i < Cases; ++i) {
            // IDs run 1, 2, 3, 4 and start again. Damage to a fourth record can leave its batch
            // open, and the next records then join it.
            const int iRuleID = i % BatchSize + 1;
            Bytes record = Mutate(SoundRule(iRuleID, iRuleID == BatchSize), random);
            Data::RemoteConfigCallback(Sarnic::CallbackData, record.data(), record.size(), &data);
            QVERIFY2(NamesOnlyNumbers(listLabels.join(' ')), qPrintable(listLabels.join(' ')));
        }
        QVERIFY(nDrawn > Cases / 4);

        // The first ends whatever batch was left open.
        const Rule sound = SoundRule(1, true);
        data.HandleConfigData(&sound, sizeof sound);
        data.HandleConfigData(&sound, sizeof sound);
        // The second record is a batch of its own, so exactly one label may remain, with the
        // temperature and unit that SoundRule set.
        QCOMPARE(listLabels, QStringList{"36.6degreeF"});
    }

    // A point at (0, 0) ends no batch, so a device whose last rule it is never ends one.
    void endlessBatchDoesNotPileUp()
    {
        CLiveManualThermometryData data;
        std::size_t uDelivered = 0;
        connect(&data, &CLiveManualThermometryData::SignalManualThermometryData,
                [&](const std::vector<Rule>& vcRules) { uDelivered = vcRules.size(); });
        // Just the final record is marked as the last of its batch. Had all been kept, 10000 rules
        // would arrive at once; fewer than 1000 may.
        for (int i = 1; i <= Cases; ++i) {
            const Rule rule = SoundRule(1, i == Cases);
            data.HandleConfigData(&rule, sizeof rule);
        }
        QVERIFY(uDelivered > 0 && uDelivered < Cases / 10);
    }
};

QTEST_MAIN(MutatedThermometryTest)

#include "MutatedThermometryTest.moc"
