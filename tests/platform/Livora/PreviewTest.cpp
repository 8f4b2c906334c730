/*
 * Runs a preview in a real window and checks what it shows, what it reports and which files it
 * writes. Pictures are judged by grabbing the window and looking at single pixels, often of a
 * still that is red on the left and blue on the right, so that a crop or a turn shows at once.
 * Reports are compared as a list of codes in the order of arrival. Draw callbacks run on a thread
 * other than the test's, so what they share with a test is atomic or locked.
 */
#include "Fundix/Error.h"
#include "Livora/PreviewStreamCycle.h"
#include "PreviewRig.h"
#include "Sonavi/PlayLocalFile.h"
#include "ovraclient/Camera.h"

#include <QDir>
#include <QPainter>

using namespace Test;
using namespace Sonavi;
using Code = Livora::PreviewCode;

namespace {

/// Counts the frames, and marks each with a red square.
void DrawMark(long, HDC hDC, void* pCount)
{
    // The colour has red in its lowest byte, as GDI orders it. The right and bottom edges aren't
    // filled, so pixel 109 is red and 110 is not.
    Gdi::FillRect(hDC, {100, 100, 110, 110}, {0x0000FF});
    ++*static_cast<std::atomic<int>*>(pCount);
}

QRgb GetPixel(const QImage& image, int x, int y)
{
    // A point outside the image gives 0, which is neither red nor blue, so a check on a missing
    // picture fails without reading past its edge.
    return image.valid(x, y) ? image.pixel(x, y) : 0;
}

} // namespace

class PreviewTest : public QObject
{
    Q_OBJECT

    /// A still picture, red in its left half and blue in its right.
    QJsonObject TwoColorCamera()
    {
        QImage image(200, 100, QImage::Format_RGB32);
        image.fill(Qt::blue);
        // The painter is a temporary and ends with this statement, so the image is free when it is
        // saved.
        QPainter(&image).fillRect(0, 0, 100, 100, Qt::red);
        image.save(m_folder.filePath("still.bmp"));
        return {{"source", m_folder.filePath("still.bmp")}};
    }

    // Limits instead of exact values, because colours can shift a little on their way to the
    // screen.
    static bool IsRed(QRgb color) { return qRed(color) > 200 && qBlue(color) < 50; }
    static bool IsBlue(QRgb color) { return qBlue(color) > 200 && qRed(color) < 50; }

    QTemporaryDir m_folder;

private slots:
    void showsMovingVideoAndLeavesNothingBehind()
    {
        PreviewRig rig;
        QLabel tip("tip", &rig.window);
        QVERIFY(rig.Start() && rig.preview.IsPreview());
        VIDEO_VERIFY(Video::HasPicture(rig.Grab()));
        const QImage first = rig.Grab();
        VIDEO_VERIFY(rig.Grab() != first);

        // Becomes null when the surface is deleted, which the last line of this test waits for.
        const QPointer<QWidget> pSurface = Video::FindSurface(rig.window);
        // The order of children is their stacking order: the surface lies directly above its label
        // but below the tip, which stays readable.
        QCOMPARE(rig.window.children(), QObjectList({&rig.label, pSurface, &tip}));
        // The surface lets the mouse through, so a click on the picture still reaches the label.
        QCOMPARE(rig.window.childAt(200, 200), &rig.label);
        rig.label.setGeometry(5, 6, 201, 103);
        // From here on the surface has to follow its label in place, size and visibility, though
        // it is a sibling and not a child of it.
        QCOMPARE(pSurface->geometry(), rig.label.geometry());
        rig.label.hide();
        QVERIFY(!pSurface->isVisible());
        rig.label.show();
        QVERIFY(pSurface->isVisible());
        QVERIFY(rig.preview.Display(false) && !pSurface->isVisible());
        QVERIFY(rig.preview.Display(true) && pSurface->isVisible());

        QVERIFY(rig.preview.OpenSound());
        rig.site.Run("notify 1 preview 17 module=1 error=23");
        rig.preview.StopPreview();
        // Opening the sound reports 9. Stopping the preview closes it first, hence 10 before the
        // final 1, and the injected 17 stands where it happened.
        QCOMPARE(rig.heard.Codes(), "0 12 9 17 10 1");
        QCOMPARE(rig.heard.Find(Code::PtzControlFailed)->iErrorCode, 23);
        QCOMPARE(rig.heard.Find(Code::Stopped)->nCameraID, 1u);
        // The surface has left the window as soon as StopPreview returns, while its deletion may
        // come later and is waited for.
        QVERIFY(!Video::FindSurface(rig.window));
        VIDEO_VERIFY(!pSurface);
    }

    void outlivesItsWindow()
    {
        PreviewRig rig;
        auto pWindow = std::make_unique<QWidget>();
        rig.preview.SetParam(rig.Camera());
        QVERIFY(rig.preview.StartPreview(new QLabel(pWindow.get()), 0));
        pWindow->show();
        VIDEO_VERIFY(Video::HasPicture(Video::Grab(*pWindow)));
        // Takes the label and the surface along while the preview runs. The snapshot must still
        // work, so it can't depend on a widget.
        pWindow.reset();
        QVERIFY(rig.preview.Snapshot());
    }

    void cropsAndDrawsOverThePicture()
    {
        PreviewRig rig(TwoColorCamera());
        QVERIFY(rig.Play());
        VIDEO_VERIFY(IsRed(GetPixel(rig.Grab(), 20, 20)) && IsBlue(GetPixel(rig.Grab(), 300, 20)));
        // Shows only the part from 60 percent of the width to the right edge. That part is all
        // blue, so the pixel that was red changes.
        QVERIFY(rig.preview.SetDisplayRegion(0.6f, 0, 1, 1));
        VIDEO_VERIFY(IsBlue(GetPixel(rig.Grab(), 20, 20)));

        Sharp cross;
        cross.enumType = Sharp::Cross;
        cross.vcPoints = {{50, 60}};
        std::atomic<int> iFrames = 0;
        rig.preview.SetRegion({cross});
        rig.preview.RegisterDrawFun(DrawMark, &iFrames);
        const bool bDrawn = QTest::qWaitFor(
            [&] {
                // Pixel 55, 60 lies on the cross, five to the right of its centre. Pixels 109 and
                // 110 are the last inside the mark and the first beyond it. All are read from one
                // grab, so they belong to the same picture.
                const QImage image = rig.Grab();
                return iFrames > 3 && GetPixel(image, 55, 60) == qRgb(0, 255, 0)
                       && IsRed(GetPixel(image, 109, 109)) && IsBlue(GetPixel(image, 110, 110));
            },
            Video::Patience);
        // Taken off before the result is checked, because a failing QVERIFY returns at once and
        // the callback would still point at iFrames.
        rig.preview.RegisterDrawFun(nullptr, nullptr);
        // No frame may be counted after the callback is taken off, so this number must be
        // unchanged at the end.
        const int iLastFrame = iFrames;
        QVERIFY(bDrawn);

        rig.preview.SetRegion({});
        // With the corners given in reverse, the whole picture is shown again. The pixel where the
        // cross was is then plain red.
        QVERIFY(rig.preview.SetDisplayRegion(1, 1, 0, 0));
        VIDEO_VERIFY(IsRed(GetPixel(rig.Grab(), 55, 60)));
        QCOMPARE(iFrames, iLastFrame);
    }

    void setsShapesWhileTheDrawCallbackWaits()
    {
        struct Gate
        {
            std::mutex mutex;
            std::atomic<bool> bEntered = false;
        } gate;
        PreviewRig rig;
        // Held to the end of the test, so the callback stays blocked while SetRegion is called. If
        // SetRegion waited for the callback, neither could go on. The lock is declared after the
        // rig and so is released before it, which lets the callback finish while the rig goes
        // down.
        const std::lock_guard lock(gate.mutex);
        rig.preview.RegisterDrawFun(
            [](long, HDC, void* pGate) {
                static_cast<Gate*>(pGate)->bEntered = true;
                const std::lock_guard lock(static_cast<Gate*>(pGate)->mutex);
            },
            &gate);
        QVERIFY(rig.Play());
        VIDEO_VERIFY(gate.bEntered);
        QVERIFY(rig.preview.SetRegion({Sharp()}));
    }

    void turnsOnlyAPanoramicCamera()
    {
        PreviewRig rig(TwoColorCamera());
        QVERIFY(rig.Play());
        const EagleEyeParam on{true};
        // The same call is refused until the camera is declared panoramic.
        QVERIFY(!rig.preview.EagleEyeSetParam(EagleEyePanoramicView, &on));
        rig.preview.SetDeviceIsEagle(true);
        QVERIFY(rig.preview.EagleEyeSetParam(EagleEyePanoramicView, &on));

        // Half a turn looks at the seam, where the picture's right end meets its left.
        const StremixTransformElement halfTurn{3.1416f};
        const StremixTransformParam param{&halfTurn};
        QVERIFY(rig.preview.EagleEyeRotate(&param));
        // The seam is now in the middle: to its left is the blue right end of the picture, to its
        // right the red left end.
        VIDEO_VERIFY(IsBlue(GetPixel(rig.Grab(), 20, 99)) && IsRed(GetPixel(rig.Grab(), 300, 99)));
    }

    void deliversAThermalCamerasData()
    {
        std::atomic<int> iRules = 0;
        PreviewRig rig(QJsonObject{{"thermal", true}, {"radiometric", true}});
        QVERIFY(rig.Play() && rig.preview.OpenShowRegion());
        rig.preview.RegisterThermometricDataFun(
            rig.preview.GetPlayPort(),
            [](long, const AdditionDataInfo* pInfo, void* pRules) {
                // Only blocks of this length are read, which also keeps the index below inside the
                // data.
                if (pInfo->uLength == 8540)
                    *static_cast<std::atomic<int>*>(pRules) =
                        static_cast<const char*>(pInfo->pData)[71];
            },
            &iRules);
        VIDEO_COMPARE(iRules.load(), 3);
        // The rules are drawn over the picture as well, after OpenShowRegion has asked for it.
        VIDEO_COMPARE(GetPixel(rig.Grab(), 192, 96), qRgb(0, 255, 0));
        TemperatureData data;
        QVERIFY(rig.preview.GetTemperatureData(data, 320, 240, 0.5f, 0.5f));
        QVERIFY(data.bValid && data.fCurrentTemperature > 20 && data.fCurrentTemperature < 30);
    }

    void writesSnapshotsAndRecordingsUnderSafeNames()
    {
        // The name holds a step to the parent folder, separators and a format mark. What remains
        // in the file name is Gate-1-s, and the file stays in the snapshot folder.
        PreviewRig rig(QJsonObject{{"name", "../Gate/1: %s"}});
        // Before the first picture there is nothing to save or record, so both are refused.
        QVERIFY(!rig.preview.Snapshot() && !rig.preview.StartRecord());
        QVERIFY(rig.Play() && rig.preview.Snapshot());
        const QFileInfo snapshot(QString::fromStdString(rig.preview.GetLastSnapshotPath()));
        QCOMPARE(snapshot.absolutePath(), rig.site.Path("snapshots"));
        QVERIFY(snapshot.fileName().startsWith("Gate-1-s_"));
        QCOMPARE(QImage(snapshot.filePath()).size(), QSize(960, 540));

        std::atomic<int> iFrames = 0;
        QElapsedTimer timer;
        // Started before the recording and read after the preview has stopped, so the time
        // measured can't be shorter than the recording.
        timer.start();
        QVERIFY(rig.preview.StartRecord() && rig.preview.IsRecord());
        rig.preview.RegisterDrawFun(DrawMark, &iFrames);
        // Waits for drawn frames and not for a fixed time. The file may hold a few less than 45,
        // so 40 are enough below.
        const bool bPlayed = QTest::qWaitFor([&] { return iFrames > 45; }, Video::Patience);
        rig.preview.StopPreview();
        const double dElapsed = timer.elapsed() / 1000.0;
        QVERIFY(bPlayed);
        // Stopping the preview finishes the recording first: 3 and 4 come before 1.
        QCOMPARE(rig.heard.Codes(), "0 12 2 3 4 1");

        const std::string strPath = rig.heard.Find(Code::RecordFileFinished)->strText;
        const Video::Probed probed = Video::Probe(QString::fromStdString(strPath));
        QCOMPARE(probed.size, QSize(960, 540));
        QVERIFY(probed.iFrames >= 40 && probed.dSeconds > 0.5 && probed.dSeconds < dElapsed + 1);
        CPlayLocalFile file;
        QVERIFY(file.StartPlay(strPath));
        QVERIFY(std::abs(file.GetFileEndTime() - file.GetFileBeginTime() - probed.dSeconds) <= 1);
        // The recording carries the time of day at which it was made, so it begins close to the
        // time of the snapshot.
        QVERIFY(std::abs(file.GetFileBeginTime() - snapshot.lastModified().toSecsSinceEpoch())
                < 30);
        QVERIFY(file.SnapshotByCBFunc(rig.site.Path("first.jpg").toStdString()));
        QVERIFY(Video::HasPicture(QImage(rig.site.Path("first.jpg"))));
    }

    void endsARecordingOnAFullDisk()
    {
        PreviewRig rig;
        QVERIFY(rig.Play() && rig.preview.StartRecord());
        rig.site.Run("set diskFull=true");
        // The 5 reports the failure, then the recording is closed with 3 and 4 as usual. The
        // preview itself goes on, so no 1 follows.
        VIDEO_COMPARE(rig.heard.Codes(), "0 12 2 5 3 4");
        QVERIFY(rig.preview.IsPreview() && !rig.preview.IsRecord());
        QVERIFY(!rig.preview.StartRecord());
        QCOMPARE(Fundix::Error::GetLastError(), Fundix::Error::MediaCode::DiskFull);
    }

    void reportsALossAndRecovers()
    {
        PreviewRig rig;
        QVERIFY(rig.Play());
        rig.site.Run("drop 1");
        QVERIFY(rig.heard.WaitFor(Code::ConnectFailed) && rig.preview.IsPreview());
        // The last picture must not stay on view after a loss, where it could be taken for a live
        // one.
        VIDEO_VERIFY(!Video::HasPicture(rig.Grab()));
        rig.site.Run("restore 1");
        VIDEO_VERIFY(rig.heard.Codes().contains(QRegularExpression("^0 12 7( 8)+ 6 12$")));
        VIDEO_VERIFY(Video::HasPicture(rig.Grab()));
    }

    void waitsForTheStreamKey()
    {
        {
            // Its block ends this rig before the next one is built.
            PreviewRig rig(QJsonObject{{"encryptionKey", "${TEST_STREAM_KEY}"}});
            QVERIFY(rig.Start());
            // Without a key the stream is reported as encrypted, and no 12 follows because no
            // picture can be decoded.
            VIDEO_COMPARE(rig.heard.Codes(), "0 13");
            QVERIFY(!rig.preview.Snapshot());
        }
        PreviewRig rig(QJsonObject{{"kind", "cloud"}, {"encryptionKey", "${TEST_STREAM_KEY}"}});
        // A cloud camera answers differently: the stream counts as lost, with an error that says a
        // key is needed.
        QVERIFY(rig.Start() && rig.heard.WaitFor(Code::StreamLost));
        QCOMPARE(rig.heard.Find(Code::StreamLost)->iErrorModule, Fundix::Error::Module::Cloud);
        QCOMPARE(rig.heard.Find(Code::StreamLost)->iErrorCode,
                 Fundix::Error::CloudCode::StreamKeyNeeded);
        QVERIFY(!rig.preview.GetSkylumeSession().empty());
        // The running preview takes up the key by itself. It connects again and reports 6 and 12
        // without a new start.
        dynamic_cast<ovraclient::ISkylumeCamera&>(*rig.Camera()).SetStreamKey(StreamKey, true);
        VIDEO_COMPARE(rig.heard.Codes(), "0 7 6 12");
        QVERIFY(!Journal::Text().contains(StreamKey));
    }

    /// A stored key that does not fit is not asked for again, also of a cloud camera: the window
    /// asks the device about it and tells the operator to mend the camera's settings.
    void saysThatAStoredKeyIsWrong()
    {
        PreviewRig rig(QJsonObject{{"kind", "cloud"}, {"encryptionKey", "${TEST_STREAM_KEY}"}});
        auto& camera = dynamic_cast<ovraclient::ISkylumeCamera&>(*rig.Camera());
        camera.SetStreamKey("old", false);
        QVERIFY(rig.Start() && rig.heard.WaitFor(Code::StreamEncrypted));
        QCOMPARE(rig.heard.Codes(), "0 13");
        // The right key is enough to bring the picture, with no restart and no loss reported.
        camera.SetStreamKey(StreamKey, false);
        VIDEO_VERIFY(Video::HasPicture(rig.Grab()));
        QVERIFY(!rig.heard.Find(Code::StreamLost));
    }

    void cyclesThroughItsCameras()
    {
        PreviewRig rig(DefaultSite());
        Livora::CPreviewStreamCycle cycle;
        // A list without a single camera is refused.
        QVERIFY(!cycle.SetParams({&rig.label}, {0}, {&rig.preview}, {nullptr}, 5));
        // The empty entry is skipped, so the cycle consists of cameras 1, 2 and 3.
        QVERIFY(cycle.SetParams({&rig.label}, {0}, {&rig.preview},
                                {rig.Camera(1), nullptr, rig.Camera(2), rig.Camera(3)}, 5));
        QVERIFY(!cycle.NextCycle() && cycle.StartCycle());
        // Gives the ID of the camera on view, or 0 if the step failed or no preview is running.
        const auto shown = [&](bool bDone) {
            return bDone && rig.preview.IsPreview() ? rig.preview.GetPreviewCamera()->GetID() : 0;
        };
        QCOMPARE(shown(cycle.NextCycle()), 1u);
        // Going back from camera 1 wraps round to 3, and forward from there to 1 again.
        QCOMPARE(shown(cycle.PrevCycle()), 3u);
        QCOMPARE(shown(cycle.NextCycle()), 1u);
        // The temporary camera doesn't move the cycle's place: it stood at 1, so 2 comes next.
        QCOMPARE(shown(cycle.TemporaryPreview(rig.Camera(5), &rig.label, 1)), 5u);
        QCOMPARE(shown(cycle.NextCycle()), 2u);
        // A camera that is already in the cycle can't be inserted again.
        QVERIFY(cycle.InsertCamera(rig.Camera(4), 0) && !cycle.InsertCamera(rig.Camera(4), 0));
        // Removes the camera on view. The cycle keeps its place, so 3 follows and then the
        // inserted 4.
        QCOMPARE(shown(cycle.RemoveCamera(rig.Camera(2))), 0u);
        QCOMPARE(shown(cycle.NextCycle()), 3u);
        QCOMPARE(shown(cycle.NextCycle()), 4u);
        cycle.StopCycle();
        // Stopping the cycle ends the preview and also clears its camera.
        QVERIFY(!rig.preview.IsPreview() && !rig.preview.GetPreviewCamera());
    }
};

QTEST_MAIN(PreviewTest)
#include "PreviewTest.moc"
