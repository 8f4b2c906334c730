#pragma once

#include "Cartolane/ui/canvas/EMapElementNode.h"
#include "ovraclient/Elements.h"

#include <QDateTime>

#include <string>
#include <vector>

namespace ovraclient {
class IGroupManager;
}

namespace Cartolane {

/// A camera, an alarm input, a region, a door or an alarm output on the map. It commands doors and
/// outputs itself; for video it finds the camera, and says by a signal what is to be opened.
class CHotspotNode : public CEMapElementNode, public ovraclient::IAlarmOutputObserver
{
    Q_OBJECT

public:
    enum { Type = HotspotItemType };

    CHotspotNode(QGraphicsView* pView, QGraphicsItem* pParent);
    ~CHotspotNode() override;

    /// A hotspot has nothing to prepare for editing.
    void EnterEditMode() {}

    /// The two pictures that are drawn side by side during an alarm.
    void SetAlarmPixmaps(const QPixmap& pixmapA, const QPixmap& pixmapB);
    /// From when a camera in alarm is played back.
    void SetAlarmTime(const QDateTime& time) { m_alarmTime = time; }
    /// Shows the newest of `listTexts`, which come oldest first, and raises the item; without texts
    /// the alarm ends. The pictures are taken only with `bSetPictures`.
    void UpdateAlarmDisplay(const QList<QString>& listTexts, bool bSetPictures = false,
                            const QPixmap& pixmapA = {}, const QPixmap& pixmapB = {});
    void SyncAlarmState() override;
    void ClearAlarm() override;
    void Clear() override;

    /// Watches the alarm output of the bound id, and blinks while it is on.
    void RegisterAlarmOutputObserver();
    void OnAlarmOutputStateNotify(const Param& param) override;

    /// Emits one of the `SignalOpen...`, or tells the operator why there is no video.
    void OnShowVideo();

    /// Also holds the alarm pictures, which hang below the frame.
    QRectF boundingRect() const override;
    void paint(QPainter* pPainter, const QStyleOptionGraphicsItem*, QWidget*) override;
    int type() const override { return Type; }

signals:
    void SignalWriteCameraPosToDB(int iNO, double dX, double dY);
    /// Emitted on the host's thread.
    void SignalUpdateAlarmOutputState(bool bOpen);

    // `ptPos` is the screen point for the window's top-left corner.
    void SignalOpenPreview(ID idCamera, int nHotspotID, const QString& strTitle, QPoint ptPos);
    void SignalOpenPlayback(ID idCamera, int nHotspotID, const QString& strTitle, QPoint ptPos,
                            const QDateTime& alarmTime);
    void SignalOpenRegionPreview(const std::vector<ID>& vcCameraIDs, QPoint ptPos);
    void SignalOpenDoor(const std::string& strDoorGUID, ID idCamera, QPoint ptPos);

private:
    static const Look& GetLook();

    void EmitPosition() override;
    void OnViewDoubleClicked() override { OnShowVideo(); }
    bool HasBadge() const override;
    void OnClosePicture();
    void ForgetAlarmDetails();
    void OnAlarmOutputState();
    void ReleaseAlarmOutput();

    // HotspotNodeCommands.cpp: what the operator can ask of the element.
    void FillViewMenu(QMenu& menu) override;
    void AddDoorActions(QMenu& menu);
    void SwitchAlarmOutput(bool bOpen);
    void ShowCameraVideo(const QPoint& ptPopup);
    void ShowRegionVideo(ovraclient::IGroupManager& groups, const QPoint& ptPopup);
    void ShowAlarmInputVideo(ovraclient::IGroupManager& groups, const QPoint& ptPopup);
    void ShowDoorVideo(ovraclient::IGroupManager& groups, const QPoint& ptPopup);
    static void ReportNoTriggerCamera();

    QDateTime m_alarmTime;
    QPixmap m_pixmapA;
    QPixmap m_pixmapB;
    ovraclient::IAlarmOutput* m_pAlarmOutput = nullptr;
};

} // namespace Cartolane
