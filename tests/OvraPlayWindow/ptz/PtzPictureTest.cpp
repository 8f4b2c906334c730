/*
 * Presses the PTZ panel's buttons and checks on the live picture, beyond the reported pose, that
 * the camera's view follows. A grab taken at home is the reference, from which Mismatch works out
 * what a pose should show. Each step moves one axis and passes once the picture fits the new pose
 * clearly better than the former one. A preset stored on the way is called up again at the end.
 */
#include "Livora/PreviewICamera.h"
#include "PtzPanelFixture.h"
#include "support/EngineRig.h"

#include <QSlider>

using namespace Test;
using Host::PtzPose;

namespace {

/// How far, on average, a picture's colours are from what a camera at `pose` would show of the view
/// that it had at home.
double Mismatch(const QImage& picture, const QImage& home, const PtzPose& pose)
{
    constexpr int Samples = 60;
    // Fractions of the picture, from its middle.
    const auto colorAt = [](const QImage& image, double dX, double dY) {
        return image.pixel(int((dX + 0.5) * image.width()), int((dY + 0.5) * image.height()));
    };
    // Leaves out the top 17 percent of the picture; the 0.49 limits keep colorAt inside the image.
    const auto isScene = [](double dX, double dY) {
        constexpr double BelowCaptions = -0.33;
        return std::abs(dX) < 0.49 && dY > BelowCaptions && dY < 0.49;
    };

    double dSum = 0;
    int nCompared = 0;
    for (int i = 0; i < Samples * Samples; ++i) {
        const double dX = double(i % Samples) / Samples - 0.5;
        const double dY = double(i / Samples) / Samples - 0.5;
        // At zoom 2 the right edge, 0.5, comes from 0.25 at home; a pan of half of ViewWidth adds
        // 0.5. Tilt is subtracted because rows count downwards.
        const double dHomeX = dX / pose.dZoom + pose.dPan / PtzPose::ViewWidth;
        const double dHomeY = dY / pose.dZoom - pose.dTilt / PtzPose::ViewHeight;
        if (!isScene(dX, dY) || !isScene(dHomeX, dHomeY))
            continue;
        const QRgb seen = colorAt(picture, dX, dY), expected = colorAt(home, dHomeX, dHomeY);
        dSum += std::abs(qRed(seen) - qRed(expected)) + std::abs(qGreen(seen) - qGreen(expected))
                + std::abs(qBlue(seen) - qBlue(expected));
        ++nCompared;
    }
    // From 0 for equal colours to 765 for black against white.
    return dSum / nCompared;
}

} // namespace

class PtzPictureTest : public QObject, CPtzPanelFixture
{
    Q_OBJECT

private slots:
    void init() { SetUp(); }
    void cleanup() { TearDown(); }

    void livePictureFollowsThePanel()
    {
        QLabel label;
        label.resize(640, 360);
        label.show();
        Livora::CPreviewICamera preview;
        preview.SetParam(Camera());
        QVERIFY(preview.StartPreview(&label, ovraclient::Stream::Default));
        VIDEO_VERIFY(Video::HasPicture(Video::Grab(label)));
        const QImage home = Video::Grab(label);

        // The street has traffic, so no picture comes twice: the right pose only fits it best.
        const auto shows = [&](const PtzPose& pose, const PtzPose& former) {
            const QImage picture = Video::Grab(label);
            // The former pose must fit more than twice as badly: 20 against 50 passes, 30 against
            // 50 does not.
            return 2 * Mismatch(picture, home, pose) < Mismatch(picture, home, former);
        };
        const auto holdUntil = [&](const char* pButton, double PtzPose::*pAxis, double dValue) {
            // Read before the press, as the pose that the picture must have left.
            const PtzPose former = PoseIn(0);
            QTest::mousePress(Find(pButton), Qt::LeftButton);
            const bool bReached =
                QTest::qWaitFor([&] { return PoseIn(0).*pAxis >= dValue; }, Video::Patience);
            // Released even when the wait ran out, so that a failure does not leave the button
            // held down.
            QTest::mouseRelease(Find(pButton), Qt::LeftButton);
            return bReached
                   && QTest::qWaitFor([&] { return shows(PoseIn(0), former); }, Video::Patience);
        };

        Find<QSlider>("m_pSliderSpeed")->setValue(1);
        QVERIFY(holdUntil("m_pBtnRight", &PtzPose::dPan, 3));
        const PtzPose stored = PoseIn(0);
        // Stores the preset through a control stream of its own, while the panel is asked for the
        // same number below.
        Livora::CPTZCtrlStream device;
        device.SetStream(Camera());
        QVERIFY(device.Preset(Sarnic::PtzCode::StorePreset, 7));

        QVERIFY(holdUntil("m_pBtnUp", &PtzPose::dTilt, 3));
        QVERIFY(holdUntil("m_pBtnFocusDistanceAdd", &PtzPose::dZoom, 1.3));

        const PtzPose away = PoseIn(0);
        QVERIFY(Request(Type::GotoPreset, false, 7));
        VIDEO_VERIFY(shows(stored, away));
        preview.StopPreview();
    }
};

QTEST_MAIN(PtzPictureTest)

#include "PtzPictureTest.moc"
