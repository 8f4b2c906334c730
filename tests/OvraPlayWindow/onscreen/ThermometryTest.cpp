/*
 * Feeds thermometry records to the two classes that read rules from a stream and to the class that
 * keeps the manual rules of a camera, then checks the polygons, tips, labels and signals that come
 * out. The first tests build blocks and records in memory. The later ones run against a simulated
 * site, where a rule travels to the device and comes back as a batch. ManualRules listens to the
 * manual class and keeps the last batch, so a test acts first and then reads its fields. Signals
 * caused by another thread need the event loop to run before they arrive.
 */
#include "OvraPlayWindow/controller/Thermometry/LiveManualThermometryData.h"
#include "OvraPlayWindow/controller/Thermometry/PlaybackThermometricData.h"
#include "OvraPlayWindow/controller/Thermometry/RuleShape.h"
#include "OvraPlayWindow/controller/Thermometry/TemperatureTip.h"
#include "OvraPlayWindow/ui/PTZ/OnScreen/ThermometryRuleOverlay.h"
#include "support/EngineRig.h"

#include <QtTest>

#include <thread>

using namespace OvraPlayWindow;
using Rule = SARNIC_MANUAL_THERMOMETRY;
using Polygons = QMap<int, QPolygon>;

namespace {

// Lets a braced list of points stand where a QPolygon is expected, also inside the comparison
// macros and the maps of expected shapes.
QPolygon Points(const QVector<QPoint>& vcPoints)
{
    return vcPoints;
}

Rule PointRule(int iID, float fX, float fY, Rule::BatchStatus enumStatus)
{
    // The braces zero every other field, so the record has no polygon points or temperature unless
    // a test adds them. The coordinates are fractions of the picture, not pixels.
    Rule rule{};
    rule.byRuleID = iID;
    rule.struPoint = {fX, fY};
    rule.byBatchStatus = enumStatus;
    return rule;
}

/// The manual rules of a picture of 641 x 400, as their signals last gave them.
struct ManualRules
{
    // The listeners capture this, so the struct must stay where it was built. They run directly on
    // the thread that emits, which is why the fields are current as soon as a signal has been
    // sent.
    ManualRules()
    {
        // Fractions need a size before they can become pixels. The odd width shows the rounding:
        // 0.5 of 641 is 320.5, and the tests expect 320.
        data.SetVideoSize(641, 400);
        QObject::connect(&data, &CLiveManualThermometryData::SignalManualThermometryRect,
                         [this](const auto& mapRules) { mapShapes = mapRules; });
        QObject::connect(&data, &CLiveManualThermometryData::SignalManualThermometryData,
                         [this](const auto& vcRules) { iCount = int(vcRules.size()); });
    }

    // Hands over one raw record with its size, which the class checks before it reads the record.
    void Receive(const Rule& rule) { data.HandleConfigData(&rule, sizeof rule); }

    QMap<int, CLiveManualThermometryData::LiveManualStruct> mapShapes;
    // Stays -1 until a first batch arrives, so that silence can be told from an empty batch, which
    // gives 0.
    int iCount = -1;
    CLiveManualThermometryData data;
};

} // namespace

class ThermometryTest : public QObject
{
    Q_OBJECT

private slots:
    // Points in a block are thousandths of the picture: 500 of 641 wide gives 320 and 250 of 480
    // high gives 120.
    void BlockBecomesPolygons()
    {
        Sonavi::ThermometryBlock block{};
        // Each of these slots claims two points, the first of them zero. Slot 1 has a zero second
        // point as well and so yields no polygon, while the others keep their one real point.
        for (int iSlot : {0, 1, 3, 7}) {
            block.rules[iSlot].iPointCount = 2;
            block.rules[iSlot].points[1] = {iSlot == 1 ? 0 : 500, iSlot == 1 ? 0 : 250};
        }
        // A point count far over the array must not lead the parser past its end. Slot 3 still has
        // to give its single point. Slot 4 has a kind but no points, and is not expected in the
        // result.
        block.rules[3].iPointCount = 1000;
        block.rules[4].iKind = 1;

        CThermometricData data;
        data.SetVideoSize(641, 480);
        QSignalSpy spy(&data, &CThermometricData::SignalRealRect);
        // Takes the signal off the spy again, so that the spy is empty after each call if exactly
        // one signal was sent.
        const auto parse = [&](int iCount, int iLength) {
            block.uRuleCount = iCount;
            data.ParseThermometricData(&block, iLength);
            return spy.takeLast().first().value<Polygons>();
        };
        const QPolygon point = Points({{320, 120}});
        // The rule count counts rules with a shape, not slots: with 2, the empty slot 1 is passed
        // over, slots 0 and 3 are found, and slot 7 is no longer reached. A count of 0 sets no
        // such limit. A length that ends at slot 2 leaves only slots 0 and 1 to read.
        QCOMPARE(parse(2, sizeof block), Polygons({{0, point}, {3, point}}));
        QCOMPARE(parse(0, sizeof block).keys(), QList<int>({0, 3, 7}));
        QCOMPARE(parse(0, offsetof(Sonavi::ThermometryBlock, rules[2])).keys(), QList<int>{0});

        // Neither an empty length nor a null block may send even an empty map.
        data.ParseThermometricData(&block, 0);
        data.ParseThermometricData(nullptr, sizeof block);
        QVERIFY(spy.isEmpty());
    }

    void RuleBecomesTip_data()
    {
        QTest::addColumn<int>("iKind");
        QTest::addColumn<float>("fAverage");
        QTest::addColumn<float>("fDifference");
        QTest::addColumn<QString>("strTip");
        const QString strLines =
            "Average Temperature:%1K\nMaximum Temperature:0K\nMinimum Temperature:0K";
        // Kind 3 is a point, 2 a line and 1 a region. Averages are shown to one decimal, so 36.26
        // reads 36.3 and 36.24 reads 36.2. A rule whose values are all zero has no tip. The
        // difference counts as a value only for a region, so 0.5 alone is enough there but not for
        // a line.
        QTest::newRow("point") << 3 << 36.26f << 1.f << "Current Temperature:36.3K";
        QTest::newRow("point without a value") << 3 << 0.f << 1.f << "";
        QTest::newRow("line") << 2 << 36.24f << 1.f << strLines.arg("36.2");
        QTest::newRow("a line has no difference") << 2 << 0.f << 1.f << "";
        QTest::newRow("region") << 1 << 0.f << 0.5f
                                << strLines.arg(0) + "\nTemperature Difference:0.5K";
    }

    void RuleBecomesTip()
    {
        QFETCH(int, iKind);
        QFETCH(float, fAverage);
        QFETCH(float, fDifference);
        Sonavi::ThermometryBlock block{};
        block.iUnit = Sonavi::TemperatureUnit::Kelvin;
        block.rules[20].iKind = iKind;
        block.rules[20].fAverage = fAverage;
        block.rules[20].fDifference = fDifference;

        CPlaybackThermometricData data;
        QVERIFY(data.GetTemperature(20).bInvalid);
        // The length is far larger than the block, and the rule in slot 20 must still be read.
        data.ParseThermometricData(&block, UINT_MAX);
        const PlaybackTemperatureStruct info = data.GetTemperature(20);
        QTEST(info.bInvalid ? QString() : MakeTemperatureTip(info, UnitStyle::Signs), "strTip");
        // Slot 21 was left zeroed and -1 lies outside the table. Both must answer as invalid, just
        // as slot 20 does before the first block and after Clear.
        QVERIFY(data.GetTemperature(21).bInvalid && data.GetTemperature(-1).bInvalid);
        data.Clear();
        QVERIFY(data.GetTemperature(20).bInvalid);
    }

    void NothingArrivesAfterClearing()
    {
        CPlaybackThermometricData data;
        QSignalSpy spy(&data, &CPlaybackThermometricData::SignalRealPlaybackRect);
        ManualRules rules;
        for (const bool bClear : {true, false}) {
            // The join guarantees that the records were handed over before the main thread goes
            // on. Both listeners are direct, so a signal sent on this thread would already have
            // been counted; the zeros below show that the sending waits for the event loop.
            std::thread([&] {
                const Sonavi::ThermometryBlock block{};
                data.ParseThermometricData(&block, sizeof block);
                rules.Receive(PointRule(1, 0.5f, 0.5f, Rule::LastOfBatch));
                // Opens a batch that never ends. If the stop in the first round did not drop it,
                // the second round would announce two rules instead of one.
                rules.Receive(PointRule(2, 0.5f, 0.5f, Rule::MoreFollow));
            }).join();
            // Clearing comes before the events are processed, so whatever is already queued must
            // be discarded too. The second round omits it, to prove that the same input does
            // arrive otherwise.
            if (bClear) {
                data.Clear();
                rules.data.StopManualThermometry();
            }
            QCoreApplication::processEvents();
            QCOMPARE(spy.size(), bClear ? 0 : 1);
            QCOMPARE(rules.iCount, bClear ? -1 : 1);
        }
    }

    void RulesAreHit()
    {
        const Polygons mapRules{{1, Points({{20, 20}})},
                                {2, Points({{100, 10}, {100, 90}})},
                                {3, QPolygon(QRect(90, 50, 60, 60))}};
        // A point or line is hit from 4 pixels away but not from 6, and a line does not reach 7
        // pixels beyond its end. At (100, 60) both the line and the region lie under the mouse,
        // and the line wins. A 0 stands for no hit.
        const QList<QPair<QPoint, int>> cases{{{24, 16}, 1},  {{26, 20}, 0}, {{104, 30}, 2},
                                              {{106, 30}, 0}, {{100, 3}, 0}, {{100, 60}, 2},
                                              {{120, 60}, 3}};
        for (const auto& [pt, iRule] : cases)
            QCOMPARE(FindRuleAt(mapRules, pt).value_or(0), iRule);
    }

    void RecordsAreCollectedIntoBatches()
    {
        ManualRules rules;
        const Rule last = PointRule(2, 0.5f, 0.25f, Rule::LastOfBatch);
        Rule region = PointRule(1, 0, 0, Rule::MoreFollow);
        region.byRuleKind = Rule::Region;
        // The claimed count exceeds the array, and the last point holds values that no picture
        // contains. The record must still be kept, with that point brought into a usable form: the
        // zero points drop out and one point remains.
        region.uPointCount = UINT_MAX;
        region.struPolygon[Rule::MaxPoints - 1] = {NAN, 1e30f};
        rules.Receive(region);
        // One byte short of a whole record, so it is ignored and does not end the batch.
        rules.data.HandleConfigData(&last, sizeof last - 1);
        // A point at the origin counts as not placed. Its record is passed over although it is
        // marked as the last, and rule 1 goes on waiting.
        rules.Receive(PointRule(3, 0, 0, Rule::LastOfBatch));
        QCOMPARE(rules.iCount, -1);

        // NoRule announces an empty set at once, yet leaves the waiting rule 1 alone. The next
        // last record therefore completes a batch of two.
        rules.Receive(PointRule(Rule::NoRule, 0, 0, Rule::LastOfBatch));
        QCOMPARE(rules.iCount, 0);
        rules.Receive(last);
        QCOMPARE(rules.iCount, 2);
        QCOMPARE(rules.mapShapes[1].polygonRegion.size(), 1);
        QCOMPARE(rules.mapShapes[2].polygonRegion, Points({{320, 100}}));
    }

    void RulesLiveOnTheDevice()
    {
        using Data = CLiveManualThermometryData;
        Test::CSiteFixture site(Test::Video::SiteWithCamera({{"thermal", true}}));
        ovraclient::ICamera* pCamera = site.Groups()->GetCamera(1);
        ManualRules rules;
        Data& data = rules.data;
        // Powers of two make every pixel an exact fraction in a float, so the corners come back
        // unchanged from the trip to the device.
        data.SetVideoSize(512, 256);
        QVERIFY(!data.ManualTherData(1, 1, 1, 1, Data::PointDrawn, pCamera));
        QVERIFY(data.StartManualThermometry(pCamera));
        QVERIFY(!data.SetManualRule(pCamera, std::vector<SARNIC_POINT>(200)));
        QVERIFY(!data.ManualTherData(1, 1, 1, 1, Data::NothingDrawn, pCamera));
        // Only the start has reached the device. Drawing before the start, a polygon of 200 points
        // and an empty drawing are refused before anything is sent.
        QCOMPARE(Test::Journal::DeviceCommands().size(), 1);

        QVERIFY(data.ManualTherData(90, 20, 30, 60, Data::RegionDrawn, pCamera));
        VIDEO_COMPARE(rules.iCount, 1);
        // The corners begin where the drag began and go along its width first, so a drag to the
        // left is not normalised.
        QCOMPARE(rules.mapShapes.first().polygonRegion,
                 Points({{90, 20}, {30, 20}, {30, 60}, {90, 60}}));
        QVERIFY(data.DeleteRule(pCamera, rules.mapShapes.firstKey()));
        VIDEO_COMPARE(rules.iCount, 0);

        // The device takes 21 rules and refuses the next. The region deleted above no longer
        // counts, or the 21st point would fail already.
        for (int i = 1; i <= 22; ++i)
            QCOMPARE(data.ManualTherData(i, i, i, i, Data::PointDrawn, pCamera), i <= 21);
        QCOMPARE(data.LastError(), Sarnic::Error::RuleLimitReached);

        QVERIFY(data.StopManualThermometry());
        // IsStarted tells how the last start went and is not reset by a stop. A second stop has
        // nothing to end and returns false. Only the refused start below turns IsStarted to false.
        QVERIFY(data.IsStarted() && !data.StopManualThermometry());
        site.Run("refuse 1");
        QVERIFY(!data.StartManualThermometry(pCamera) && !data.IsStarted());
        QCOMPARE(data.LastError(), Sarnic::Error::Refused);
    }

    void ManualRulesReadInTheCamerasUnit_data()
    {
        QTest::addColumn<QString>("unit");
        QTest::addColumn<int>("iCode");
        QTest::addColumn<float>("fLowest");
        QTest::addColumn<float>("fHighest");
        QTest::addColumn<QString>("reading");
        QTest::addColumn<QString>("label");
        // The three ranges are the same temperatures: 36 to 40 degrees Celsius are 96.8 to 104
        // Fahrenheit and 309.15 to 313.15 Kelvin, which is widened here to whole numbers. A
        // negative reading checks that the sign survives.
        QTest::newRow("celsius") << "celsius" << int(Rule::Celsius) << 36.F << 40.F << "-4.2"
                                 << "-4.2degreeC";
        QTest::newRow("fahrenheit")
            << "fahrenheit" << int(Rule::Fahrenheit) << 96.8F << 104.F << "97.9"
            << "97.9degreeF";
        QTest::newRow("kelvin") << "kelvin" << int(Rule::Kelvin) << 309.F << 314.F << "36.6"
                                << "36.6K";
    }

    void ManualRulesReadInTheCamerasUnit()
    {
        QFETCH(QString, unit);
        QFETCH(int, iCode);
        QFETCH(float, fLowest);
        QFETCH(float, fHighest);
        QFETCH(QString, reading);
        QFETCH(QString, label);
        Test::CSiteFixture site(
            Test::Video::SiteWithCamera({{"thermal", true}, {"temperatureUnit", unit}}));
        ovraclient::ICamera* pCamera = site.Groups()->GetCamera(1);
        ManualRules rules;
        std::vector<Rule> vcRules;
        // Listens to the same signal as ManualRules does, but keeps the records themselves. Both
        // listeners run within one emission, so the batch is stored by the time the waiting below
        // goes on.
        connect(&rules.data, &CLiveManualThermometryData::SignalManualThermometryData,
                [&](const std::vector<Rule>& vcBatch) { vcRules = vcBatch; });
        QVERIFY(rules.data.StartManualThermometry(pCamera));
        QVERIFY(rules.data.ManualTherData(320, 200, 0, 0, CLiveManualThermometryData::PointDrawn,
                                          pCamera));
        VIDEO_COMPARE(rules.iCount, 1);
        const Rule measured = vcRules.at(0);
        QCOMPARE(int(measured.byUnit), iCode);
        QVERIFY2(measured.fPointTemperature >= fLowest && measured.fPointTemperature <= fHighest,
                 qPrintable(QString::number(measured.fPointTemperature)));

        // The camera has a single rule, so a reading for rule 2 is an input error and not a silent
        // no-op.
        QVERIFY_EXCEPTION_THROWN(site.Run("reading 1 2 " + reading), Host::CInputError);
        site.Run(QString("reading 1 %1 %2").arg(measured.byRuleID).arg(reading));
        // The reading is set and received in the camera's own unit. Equality is exact because no
        // conversion may take place on the way.
        VIDEO_VERIFY(vcRules.size() == 1 && vcRules[0].fPointTemperature == reading.toFloat());
        CThermometryRuleOverlay overlay;
        overlay.SetRules(vcRules, {641, 400});
        QStringList listLabels;
        for (const Sonavi::Sharp& shape : overlay.MakeShapes()) {
            if (shape.bText)
                listLabels << shape.strText;
        }
        QCOMPARE(listLabels, QStringList{label});
        // vcRules is destroyed before rules, whose signal writes into it, so the delivery ends
        // while both still exist.
        rules.data.StopManualThermometry();
    }
};

// Makes the application object that widgets and the event loop need. The moc output is included
// below it because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(ThermometryTest)
#include "ThermometryTest.moc"
