/*
 * Holds a map element's alarm pictures, alarm time and watched alarm output, and paints them
 * around what the base class draws. Alarm texts are either handed in through UpdateAlarmDisplay or
 * fetched from the alarm listener by SyncAlarmState, and both pass them to BeginAlarm. An alarm
 * output is held from RegisterAlarmOutputObserver until ReleaseAlarmOutput; its notices travel
 * through a signal to UpdateBlinking. HasBadge joins the two sources, so either an alarm or a
 * switched-on output gives the element a badge.
 */
#include "Cartolane/ui/canvas/HotspotNode.h"

#include "Cartolane/ui/alarm/HotspotAlarmListener.h"
#include "Cartolane/ui/canvas/ElementIcons.h"
#include "Strativa/PublicClientController.h"
#include "ovraclient/Group.h"

#include <QPainter>

#include <utility>

namespace Cartolane {

namespace {

constexpr int Width = 400;
constexpr int Height = 150;
/// How far the name lies above the bottom strip.
constexpr int NameLift = 10;
constexpr int PopupOffset = Width - 150;

/// What shows an alarm is placed from the top right selection mark.
constexpr QPoint AlarmAnchor(3 * Width / 4, Height / 4);
// With 400 by 150 the anchor is (300, 37), as 150 / 4 drops its fraction, which puts the badge at
// (228, 17).
constexpr QPoint BadgePos = AlarmAnchor - QPoint(72, 20);
constexpr QRect BadgeHitArea(AlarmAnchor - QPoint(92, 30), QSize(Width / 9, Height / 4));
// Picture A starts at (223, 40) and B at (311, 40), so A stays clear of B up to a width of 88.
constexpr QPoint PictureAPos = AlarmAnchor + QPoint(-77, 3);
constexpr QPoint PictureBPos = AlarmAnchor + QPoint(11, 3);

constexpr double NormalZ = 0.0;
constexpr double AlarmZ = 1.0;

} // namespace

const CEMapElementNode::Look& CHotspotNode::GetLook()
{
    // Static, so that the reference given to the base class outlives the call. GetLook runs before
    // the base is built and must not depend on the object.
    static constexpr Look s_look{
        QSize(Width, Height),
        QRect(0, Height - TextHeight - NameLift, Width, TextHeight),
        BadgePos,
        BadgeHitArea,
        PopupOffset,
        &HotspotIconPath,
        IconCode::BoxCamera,
    };
    return s_look;
}

CHotspotNode::CHotspotNode(QGraphicsView* pView, QGraphicsItem* pParent)
    : CEMapElementNode(GetLook(), ElementType::Camera, pView, pParent)
{
    // The signal comes from the host's thread. Qt's default connection then queues the slot onto
    // the thread this item lives in, where the scene may be touched.
    connect(this, &CHotspotNode::SignalUpdateAlarmOutputState, this,
            &CHotspotNode::OnAlarmOutputState);
}

CHotspotNode::~CHotspotNode()
{
    // Ends the subscription while the object is still whole; otherwise the output would keep an
    // observer that is gone.
    ReleaseAlarmOutput();
}

void CHotspotNode::SetAlarmPixmaps(const QPixmap& pixmapA, const QPixmap& pixmapB)
{
    // The painted area grows or shrinks with them, and the scene must clear what it leaves.
    prepareGeometryChange();
    m_pixmapA = pixmapA;
    m_pixmapB = pixmapB;
    update();
}

void CHotspotNode::UpdateAlarmDisplay(const QList<QString>& listTexts, bool bSetPictures,
                                      const QPixmap& pixmapA, const QPixmap& pixmapB)
{
    if (listTexts.isEmpty()) {
        ForgetAlarmDetails();
        EndAlarm();
        return;
    }
    // Without the flag, pictures set for an earlier text of the same alarm stay in place.
    if (bSetPictures)
        SetAlarmPixmaps(pixmapA, pixmapB);
    setZValue(AlarmZ);
    BeginAlarm(CAlarmTextMenu::NewestOf(listTexts));
}

void CHotspotNode::SyncAlarmState()
{
    QList<QString> listTexts;
    const CHotspotAlarmListener* pListener = CHotspotAlarmListener::Instance();
    pListener->GetAlarmTexts(GetOwnID(), &listTexts);
    // An empty list leaves the item as it is, whereas UpdateAlarmDisplay would end the alarm.
    if (listTexts.isEmpty())
        return;
    // The alarm may have begun while another map was shown, unseen by this item.
    SetAlarmTime(pListener->GetAlarmTime(GetOwnID()));
    // Keeps the present event type if the listener has none for this id.
    SetAlarmEventType(pListener->GetAlarmEventType(GetOwnID()).value_or(GetAlarmEventType()));
    BeginAlarm(CAlarmTextMenu::NewestOf(listTexts, CAlarmTextMenu::Blanks()));
}

void CHotspotNode::ClearAlarm()
{
    ForgetAlarmDetails();
    EndAlarm();
    CHotspotAlarmListener::Instance()->ClearAlarm(GetOwnID());
}

void CHotspotNode::Clear()
{
    ReleaseAlarmOutput();
    CEMapElementNode::Clear();
    SetElementType(ElementType::Camera);
    ForgetAlarmDetails();
}

void CHotspotNode::OnClosePicture()
{
    SetAlarmPixmaps({}, {});
}

void CHotspotNode::ForgetAlarmDetails()
{
    OnClosePicture();
    // An invalid time makes ShowCameraVideo open the live preview instead of playback.
    m_alarmTime = {};
    setZValue(NormalZ);
}

void CHotspotNode::RegisterAlarmOutputObserver()
{
    // Gives back the output of an earlier call first, so that calling this again after the bound
    // id changed neither keeps nor doubles a subscription.
    ReleaseAlarmOutput();
    if (ovraclient::IGroupManager* pGroups = Strativa::ClientController()->GetIGroupManager())
        m_pAlarmOutput = pGroups->GetAlarmOutput(GetBoundID());
    if (m_pAlarmOutput)
        m_pAlarmOutput->RegisterObserver(this);
    // Needed even if no output was found: the one released above may have been on, and its
    // blinking has to stop.
    UpdateBlinking();
}

void CHotspotNode::ReleaseAlarmOutput()
{
    if (!m_pAlarmOutput)
        return;
    // The member is nulled before any call goes out, so HasBadge no longer asks this output.
    // Unregistering comes before the hand-back, after which the pointer must not be used.
    ovraclient::IAlarmOutput* pOutput = std::exchange(m_pAlarmOutput, nullptr);
    pOutput->UnregisterObserver(this);
    if (ovraclient::IGroupManager* pGroups = Strativa::ClientController()->GetIGroupManager())
        pGroups->ReleaseAlarmOutput(pOutput);
}

void CHotspotNode::OnAlarmOutputStateNotify(const Param& param)
{
    // A notice with any other state is dropped.
    if (param.enumState == SwitchedOn || param.enumState == SwitchedOff)
        emit SignalUpdateAlarmOutputState(param.enumState == SwitchedOn);
}

void CHotspotNode::OnAlarmOutputState()
{
    // The output is asked anew: a queued notice may be from one that is no longer watched.
    UpdateBlinking();
}

bool CHotspotNode::HasBadge() const
{
    return IsInAlarm() || (m_pAlarmOutput && m_pAlarmOutput->IsOn());
}

QRectF CHotspotNode::boundingRect() const
{
    QRectF rc = GetFrameRect();
    for (const auto& [pt, pixmap] :
         {std::pair(PictureAPos, &m_pixmapA), {PictureBPos, &m_pixmapB}}) {
        // Null pictures add nothing. Pixels are divided by the device pixel ratio because the
        // painter draws at logical size: 160 pixels at a ratio of 2 cover 80 units.
        if (!pixmap->isNull())
            rc |= QRectF(pt, QSizeF(pixmap->size()) / pixmap->devicePixelRatio());
    }
    return rc;
}

void CHotspotNode::paint(QPainter* pPainter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // First, or they would hide the end of the name.
    if (!IsEditMode() && IsInAlarm()) {
        pPainter->drawPixmap(PictureAPos, m_pixmapA);
        pPainter->drawPixmap(PictureBPos, m_pixmapB);
    }
    PaintElement(*pPainter);
    PaintBadge(*pPainter);
}

void CHotspotNode::EmitPosition()
{
    emit SignalWriteCameraPosToDB(GetID(), x(), y());
}

} // namespace Cartolane
