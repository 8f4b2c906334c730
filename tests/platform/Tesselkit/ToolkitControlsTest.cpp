/*
 * Exercises the toolkit's small controls and helpers. The slots build their own objects, so they
 * share no state and can run alone. Controls are driven by clicks, property changes or setters and
 * judged by their signals, geometry or drawn pixels. Checks on layout go through the QTRY_ macros,
 * because a layout may settle in the event loop only after the call that caused it.
 */
#include "Tesselkit/Action.h"
#include "Tesselkit/CalendarTimeWidget.h"
#include "Tesselkit/DataObjectMapper.h"
#include "Tesselkit/MultiTimeSlider.h"
#include "Tesselkit/PlayWndToolBar.h"
#include "Tesselkit/RegExpValidator.h"
#include "Tesselkit/Utility.h"
#include "Tesselkit/WidgetChoosen.h"
#include "Tesselkit/WidgetMenu.h"

#include <QCalendarWidget>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Tesselkit;

class CToolkitControlsTest : public QObject
{
    Q_OBJECT

private slots:
    // The limit of 8 counts UTF-8 bytes and not characters: four "ü" take two bytes each and just
    // fit, and one more "a" makes nine.
    void Validator_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("admitted");
        QTest::newRow("empty") << "" << true;
        QTest::newRow("full, with signs") << "a/b 'c'%" << true;
        QTest::newRow("too long") << "123456789" << false;
        QTest::newRow("eight bytes") << "üüüü" << true;
        QTest::newRow("nine bytes") << "üüüüa" << false;
        QTest::newRow("line break") << "a\nb" << false;
    }

    void Validator()
    {
        QFETCH(QString, text);
        int position = 0;
        QTEST(CRegExpValidator(8).validate(text, position) == QValidator::Acceptable, "admitted");
    }

    void FileSizes()
    {
        QCOMPARE(GetFileSize(0), "0 B");
        QCOMPARE(GetFileSize(1024), "1.00 KB");
        // The suffix keeps the shift in 64 bits, since 5 * 2^30 does not fit a 32-bit int. The
        // last case forces the unit: 512 * 1024 bytes are half of 1024 * 1024, hence 0.50 MB.
        QCOMPARE(GetFileSize(5ULL << 30, "", 1), "5.0 GB");
        QCOMPARE(GetFileSize(512 << 10, "MB"), "0.50 MB");
    }

    void LinkedButtonFollowsItsAction()
    {
        QWidget bar;
        auto* button = new QToolButton(&bar);
        CAction action("Record", nullptr);
        action.setCheckable(true);
        action.SetLinkButton(button);
        QSignalSpy triggered(&action, &QAction::triggered);

        button->click();
        QCOMPARE(triggered.size(), 1);
        QVERIFY(action.isChecked() && button->isChecked());

        // Hidden on its own, the button differs from its action, so passing on the disabled state
        // must not show it again.
        button->hide();
        action.setEnabled(false);
        QVERIFY(!button->isEnabled());
        QVERIFY(button->isHidden());

        // The action is visible already, so it takes the detour through false to make a change
        // that reaches the button.
        action.setVisible(false);
        action.setVisible(true);
        QVERIFY(!button->isHidden());

        // The action outlives its button here. The new text still notifies whoever listens, and
        // the test passes if nothing touches the deleted button.
        delete button;
        action.setText("Stop");
    }

    void MapperKeepsValuesAndAlwaysWrites()
    {
        CDataObjectMapper mapper;
        QVERIFY(mapper.SetMappedValue(1, true));
        QVERIFY(mapper.GetMappedValue(1).toBool());

        auto action = std::make_unique<QAction>();
        mapper.AddMapping(1, action.get(), "visible");
        // Changed behind the mapper, which was last given true. A mapper that skipped equal values
        // would leave the action hidden.
        action->setVisible(false);
        mapper.SetMappedValue(1, true);
        QVERIFY(action->isVisible());

        mapper.AddMapping(1, nullptr, "visible");
        mapper.SetMappedValue(1, false);
        QVERIFY(action->isVisible());

        mapper.AddMapping(1, action.get(), "visible");
        action.reset();
        QVERIFY(mapper.SetMappedValue(1, true));
    }

    void ElevenButtonsStayReachable()
    {
        CWidgetChoosen strip;
        strip.setFixedSize(200, 34);
        for (int count = 0; count < 11; ++count) {
            auto* button = new QPushButton(&strip);
            button->setFixedSize(32, 32);
            strip.AddWidget(button);
        }
        strip.show();
        auto* next = strip.findChild<QToolButton*>("m_pNextBtn");
        QTRY_VERIFY(next->isVisible() && next->isEnabled());

        QSet<QPushButton*> seenWhole;
        for (int page = 0; page < 11; ++page, next->click()) {
            for (QPushButton* button : strip.findChildren<QPushButton*>()) {
                // The visible region equals the whole rectangle only while no parent clips the
                // button; half a button does not count.
                if (button->visibleRegion() == button->rect())
                    seenWhole.insert(button);
            }
        }
        QCOMPARE(seenWhole.size(), 11);

        strip.setFixedWidth(400);
        QTRY_VERIFY(!next->isVisible());
    }

    void ToolBarShowsOnlyWhatItWasGiven()
    {
        CPlayWndToolBar bar;
        bar.resize(300, 26);
        // Declared after the bar, these children are destroyed before it and leave its child list,
        // so the bar does not delete objects on the stack.
        QToolButton left(&bar), right(&bar), hidden(&bar), unused(&bar);
        hidden.hide();
        bar.AddWidgets(CPlayWndToolBar::LeftSide, {&hidden, &left});
        bar.AddWidgets(CPlayWndToolBar::RightSide, {&right});
        bar.LayoutAll();
        bar.show();
        unused.show();

        QVERIFY(left.isVisible() && right.isVisible());
        QVERIFY(!hidden.isVisible() && !unused.isVisible());
        QTRY_VERIFY(left.x() < 10 && right.geometry().right() > 290);

        bar.DeleteWidgets({&right});
        QVERIFY(!right.isVisible());
        bar.AddWidgets(CPlayWndToolBar::LeftSide, {&right});
        QTRY_VERIFY(right.isVisible() && right.x() > left.x() && right.x() < 100);
    }

    void TimeSliderDrawsAndSeeksOnOneScale()
    {
        constexpr time_t now = 1'700'000'000;
        CMultiTimeSlider slider;
        slider.SetShowSimplifyMode();
        slider.SetSpanType(TimeSliderOneScale::TenMinutes);
        slider.CloseSynTime();
        slider.setFixedSize(600, slider.GetHintHeight());
        slider.SetCurrentTime(now);
        slider.AddTime({{QDateTime::fromSecsSinceEpoch(0), QDateTime::fromSecsSinceEpoch(now + 100),
                         Qt::red, 0}},
                       0);
        const int y = slider.height() - 5;
        const QImage picture = slider.grab().toImage();
        // The 600 pixels span 600 seconds with now at pixel 300, so the segment's end at now + 100
        // falls on pixel 400: 398 is inside it, 402 is past it.
        QCOMPARE(picture.pixelColor(398, y), QColor(Qt::red));
        QVERIFY(picture.pixelColor(402, y) != QColor(Qt::red));

        time_t clicked = 0;
        connect(&slider, &CMultiTimeSlider::SignalMouseClick, [&](time_t time) { clicked = time; });
        QTest::mouseClick(&slider, Qt::LeftButton, {}, {400, y});
        QCOMPARE(clicked, now + 100);

        // now + 300 lies on the right edge and leaves the scale where it is; one second more is
        // out of view and moves it.
        slider.SetPlayTime(0, now + 300, false);
        QCOMPARE(slider.GetCurrentTime(), now);
        slider.SetPlayTime(0, now + 301, false);
        QCOMPARE(slider.GetCurrentTime(), now + 301);
    }

    void CalendarInAMenuReportsOnConfirmation()
    {
        CWidgetMenu menu;
        auto* picker = new CCalendarTimeWidget;
        (new QVBoxLayout(&menu))->addWidget(picker);
        menu.popup({});
        QVERIFY(menu.height() >= picker->sizeHint().height());
        QSignalSpy changed(picker, &CCalendarTimeWidget::SignalDateChanged);

        const QDateTime moment({2024, 5, 1}, {13, 14, 15});
        picker->findChild<QCalendarWidget*>()->setSelectedDate(moment.date());
        picker->findChild<QTimeEdit*>()->setTime(moment.time());
        // A click on the menu's own margin, beside the picker, must not close it.
        QTest::mouseClick(&menu, Qt::LeftButton, {}, {2, 2});
        QVERIFY(menu.isVisible());
        picker->findChild<QPushButton*>("m_pConfirmBtn")->click();

        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed[0][0].toDateTime(), moment);
    }
};

QTEST_MAIN(CToolkitControlsTest)
#include "ToolkitControlsTest.moc"
