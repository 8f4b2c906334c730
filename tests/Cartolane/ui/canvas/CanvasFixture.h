/*
 * Puts a map canvas on screen and works it with made-up mouse and menu events. A test loads a
 * picture, hangs items on the map node and aims at them through viewport points, which the helpers
 * derive from an item's scene position. Events go straight to the viewport and are handled before
 * the call returns, so results can be checked at once, except for what the canvas itself delays.
 * The host client and both alarm listeners are single instances that outlive a fixture, so the
 * destructor resets them for the next test.
 */
#pragma once

#include "Cartolane/PluginContext.h"
#include "Cartolane/data/EmapInfos.h"
#include "Cartolane/ui/alarm/HotspotAlarmListener.h"
#include "Cartolane/ui/alarm/HotzoneAlarmListener.h"
#include "Cartolane/ui/canvas/EMapNode.h"
#include "Cartolane/ui/canvas/EmapView.h"
#include "Cartolane/ui/canvas/HotspotNode.h"
#include "Cartolane/ui/canvas/HotzoneNode.h"
#include "support/SiteFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGraphicsView>
#include <QMenu>
#include <QMouseEvent>

namespace Test {

/// A canvas of 600 x 500 on show, on a site, and a mouse to work it. Points are the view's.
class CCanvasFixture : public CSiteFixture
{
public:
    explicit CCanvasFixture(const QByteArray& json = DefaultSite()) : CSiteFixture(json)
    {
        Cartolane::CPluginContext::Instance()->SetHostClient(Groups());
        view.resize(600, 500);
        view.show();
    }

    // Runs before the view and the site base are destroyed, so both still exist while the
    // listeners are emptied and the host client is withdrawn.
    ~CCanvasFixture()
    {
        Cartolane::CHotspotAlarmListener::Instance()->Reset();
        Cartolane::CHotzoneAlarmListener::Instance()->Reset();
        Cartolane::CPluginContext::Instance()->SetHostClient(nullptr);
    }

    bool LoadFile(const QString& strPath, double dScale = 1, QPoint ptView = {})
    {
        Cartolane::EmapBriefInfo info;
        info.MapFilePath = strPath.toStdString();
        info.Scale = dScale;
        info.ViewXPos = ptView.x();
        info.ViewYPos = ptView.y();
        return view.LoadMap(&info);
    }

    bool Load(QSize size = {2000, 1000}, double dScale = 1, QPoint ptView = {},
              QColor color = Qt::black)
    {
        // BMP keeps pixels exactly, so tests can compare colours. Each call overwrites the same
        // plan.bmp, so a second load brings new content under a known name.
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(color);
        return picture.save(Path("plan.bmp")) && LoadFile(Path("plan.bmp"), dScale, ptView);
    }

    Cartolane::CEMapNode* Map() const { return view.GetMapNode(); }

    /// Adds an item in view mode, as the page does.
    template <class Node>
    Node* Add(QPointF ptPos)
    {
        auto* pNode = new Node(view.GetGraphicsView(), Map());
        QObject::connect(Map(), &Cartolane::CEMapNode::SizeChanged, pNode,
                         &Node::OnParentItemSizeChanged);
        pNode->SetOwnID(OwnID);
        pNode->SetName("Name");
        pNode->SetEditMode(false);
        pNode->Place(ptPos);
        pNode->SetPositionSaving(true);
        return pNode;
    }

    Cartolane::CHotspotNode* AddHotspot(Cartolane::ElementType enumType, int nBoundID,
                                        QPointF ptPos = {100, 100})
    {
        auto* pNode = Add<Cartolane::CHotspotNode>(ptPos);
        pNode->SetElementType(enumType);
        pNode->SetBoundID(nBoundID);
        return pNode;
    }

    // Takes a scene position for a viewport position, which holds while the scene's origin lies in
    // the viewport's top left corner. The offset is not scaled, as items keep their size at any
    // zoom: an item at (100, 100) with the offset (235, 25) gives (335, 125).
    static QPoint At(const QGraphicsItem* pItem, QPoint ptInItem)
    {
        return pItem->scenePos().toPoint() + ptInItem;
    }

    static QPoint IconOf(const QGraphicsItem* pItem)
    {
        return At(pItem, pItem->boundingRect().center().toPoint());
    }

    template <class Widget = QAbstractButton>
    Widget* Child(const char* pName) const
    {
        return view.findChild<Widget*>(pName);
    }

    /// In the graphics view of that name. Answers whether the event was accepted there.
    bool Send(QEvent::Type enumType, QPoint pt, Qt::KeyboardModifiers modifiers = {},
              const char* pView = "m_pViewMap") const
    {
        QWidget* pViewport = Child<QGraphicsView>(pView)->viewport();
        // As in Qt's own events, a move names no button but has the left one held, and a release
        // names the left one but has none held.
        QMouseEvent event(enumType, pt, pViewport->mapToGlobal(pt),
                          enumType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          enumType == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                          modifiers);
        QApplication::sendEvent(pViewport, &event);
        return event.isAccepted();
    }

    void Click(QPoint pt, Qt::KeyboardModifiers modifiers = {}) const
    {
        Send(QEvent::MouseButtonPress, pt, modifiers);
        Send(QEvent::MouseButtonRelease, pt, modifiers);
    }

    // Keeps Qt's order, in which the second press arrives as the double click. The target
    // therefore sees a whole click first.
    void DoubleClick(QPoint pt, Qt::KeyboardModifiers modifiers = {}) const
    {
        Click(pt, modifiers);
        Send(QEvent::MouseButtonDblClick, pt, modifiers);
        Send(QEvent::MouseButtonRelease, pt, modifiers);
    }

    void Drag(QPoint ptFrom, QPoint ptTo, const char* pView = "m_pViewMap") const
    {
        Send(QEvent::MouseButtonPress, ptFrom, {}, pView);
        Send(QEvent::MouseMove, ptTo, {}, pView);
        Send(QEvent::MouseButtonRelease, ptTo, {}, pView);
    }

    // Null if no popup is open or if the popup is not a menu.
    static QMenu* OpenMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

    void AskForMenu(QPoint pt) const
    {
        QWidget* pViewport = view.GetGraphicsView()->viewport();
        // The canvas has to open its menu without blocking, since OpenMenu looks for it only after
        // this event has been handled.
        QContextMenuEvent event(QContextMenuEvent::Mouse, pt, pViewport->mapToGlobal(pt));
        QApplication::sendEvent(pViewport, &event);
    }

    /// Closes the open menu and answers its entries, joined by "|": a separator as "-", a disabled
    /// entry in brackets, one with an icon after "!".
    static QString ReadMenu()
    {
        QMenu* pMenu = OpenMenu();
        if (!pMenu)
            return "no menu";
        QStringList listEntries;
        for (const QAction* pAction : pMenu->actions()) {
            // "!t1||" thus stands for three entries, the last two with neither text nor icon.
            const QString strText = (pAction->icon().isNull() ? "" : "!") + pAction->text();
            listEntries << (pAction->isSeparator() ? "-"
                            : pAction->isEnabled() ? strText
                                                   : '(' + strText + ')');
        }
        pMenu->close();
        return listEntries.join('|');
    }

    void Choose(const QGraphicsItem* pItem, const QString& strEntry) const
    {
        AskForMenu(IconOf(pItem));
        QMenu* pMenu = OpenMenu();
        if (!pMenu)
            return;
        // The actions are still used after this, so closing must not destroy the menu at once.
        pMenu->close();
        for (QAction* pAction : pMenu->actions()) {
            if (pAction->text() == strEntry)
                pAction->trigger();
        }
    }

    QImage Grab() const { return view.GetGraphicsView()->grab().toImage(); }

    // The item's own ID, also the key of a hot zone's record in its alarm listener. It is not the
    // bound ID that AddHotspot sets.
    static constexpr int OwnID = 7;
    Cartolane::CEmapView view;
};

} // namespace Test
