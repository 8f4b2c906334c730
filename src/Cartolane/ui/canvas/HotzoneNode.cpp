/*
 * Shows the alarms of a linked map on its link element and turns a click or menu choice into
 * SignalGotoLinkMap. UpdateAlarmDisplay edits the entries already listed, while SyncAlarmState
 * rebuilds them from the listener; both hand the result to the base class.
 */
#include "Cartolane/ui/canvas/HotzoneNode.h"

#include "Cartolane/ui/alarm/HotzoneAlarmListener.h"
#include "Cartolane/ui/canvas/ElementIcons.h"

#include <QMenu>
#include <QPainter>

namespace Cartolane {

const CEMapElementNode::Look& CHotzoneNode::GetLook()
{
    constexpr int Width = 90;
    constexpr int Height = 80;
    // At 90 by 80 this is 22 by 20 at (67, 0), fractions dropped, and the badge lands at (60, 1).
    constexpr QRect TopRightCorner(3 * Width / 4, 0, Width / 4, Height / 4);
    constexpr QPoint BadgePos = TopRightCorner.topLeft() + QPoint(-7, 1);
    static constexpr Look s_look{
        QSize(Width, Height),
        QRect(0, Height - TextHeight, Width, TextHeight),
        BadgePos,
        TopRightCorner,
        Width,
        &HotzoneIconPath,
        IconCode::HotzoneA,
    };
    return s_look;
}

CHotzoneNode::CHotzoneNode(QGraphicsView* pView, QGraphicsItem* pParent)
    : CEMapElementNode(GetLook(), ElementType::Hotzone, pView, pParent)
{}

void CHotzoneNode::UpdateAlarmDisplay(const QList<QString>& listTexts)
{
    if (listTexts.isEmpty()) {
        EndAlarm();
        return;
    }

    CAlarmTextMenu::Entries entries = GetAlarmEntries();
    QList<QString> listShown;
    for (CAlarmTextMenu::Entry& entry : entries) {
        const QString strText = entry.strText.trimmed();
        // Blank entries are only padding. Prepending reverses the entries into the oldest-first
        // order that NewestOf is given.
        if (!strText.isEmpty())
            listShown.prepend(strText);
        // If B and A are listed and only A remains in `listTexts`, B stays visible but turns
        // inactive.
        if (!listTexts.contains(strText))
            entry.bActive = false;
    }
    const QString& strNewest = listTexts.last();
    // A newest text that is not yet listed goes to the end, the place of the newest, and the
    // entries are built anew.
    BeginAlarm(listShown.contains(strNewest) ? entries
                                             : CAlarmTextMenu::NewestOf(listShown << strNewest));
}

void CHotzoneNode::SyncAlarmState()
{
    QList<QString> listTexts;
    CHotzoneAlarmListener::Instance()->GetAlarmTexts(GetOwnID(), &listTexts);
    const auto entries = CAlarmTextMenu::NewestOf(listTexts, CAlarmTextMenu::Blanks());
    // An empty list ends the alarm here, so a zone whose alarms stopped unseen does not go on
    // showing one.
    if (listTexts.isEmpty())
        EndAlarm(entries);
    else
        BeginAlarm(entries);
}

void CHotzoneNode::ClearAlarm()
{
    EndAlarm();
    CHotzoneAlarmListener::Instance()->ClearAlarm(GetOwnID());
}

void CHotzoneNode::paint(QPainter* pPainter, const QStyleOptionGraphicsItem*, QWidget*)
{
    // The badge is painted first, so the element's own drawing lies over it.
    PaintBadge(*pPainter);
    PaintElement(*pPainter);
}

void CHotzoneNode::EmitPosition()
{
    emit SignalWriteHotRegionPosToDB(GetID(), x(), y());
}

void CHotzoneNode::FillViewMenu(QMenu& menu)
{
    menu.addAction(tr("Go to map"), this, &CHotzoneNode::SignalGotoLinkMap);
    AddClearAlarmAction(menu);
}

void CHotzoneNode::OnViewClicked()
{
    emit SignalGotoLinkMap();
}

} // namespace Cartolane
