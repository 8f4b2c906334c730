#pragma once

#include "support/ModalAnswer.h"

#include <QPoint>
#include <QStringList>
#include <QWidget>

class QGraphicsItem;
class QModelIndex;

namespace Test {

/// Works the map page as an operator does. It knows the page's widgets by name only, so it also
/// serves a page that comes from the plug-in library. Items and rows are named by their texts.
class CMapPageDriver
{
public:
    explicit CMapPageDriver(QWidget* pPage) : m_pPage(pPage) {}

    template <class Widget = QWidget>
    Widget* Child(const char* pName) const
    {
        return m_pPage->findChild<Widget*>(pName);
    }

    /// Whether the button is on show and enabled.
    bool CanPress(const char* pButton) const;
    /// Fails the test unless it can be pressed.
    void Press(const char* pButton) const;
    /// Answers the dialog that opens, and gives its texts; fails the test if none does.
    QString Press(const char* pButton, const CModalAnswer::Handler& handler) const;
    void ToggleMode() const { Press("m_EditPreviewCheckBox"); }
    bool IsEditing() const;

    QModelIndex Row(const QString& strText) const;
    void ClickRow(const QString& strText) const;
    /// As "Group/Row".
    QString CurrentRow() const;

    QList<QGraphicsItem*> VisibleItems() const;
    /// The names of the items on show, sorted.
    QStringList Items() const;
    QGraphicsItem* Item(const QString& strName) const;
    void ClickItem(const QString& strName, Qt::KeyboardModifiers modifiers = {}) const;
    void DoubleClickItem(const QString& strName) const;
    void DragItem(const QString& strName, const QPoint& ptBy) const;

private:
    void MoveMouse(const QString& strItem, const QPoint& ptBy,
                   Qt::KeyboardModifiers modifiers) const;

    QWidget* m_pPage;
};

// Answers to the page's dialogs; each ends with "OK".
/// An empty text leaves that field as it is.
CModalAnswer::Handler EnterMap(const QString& strName, const QString& strPath = {});
/// Ticks the rows with these texts; all rows when there is none.
CModalAnswer::Handler ChooseElements(const QStringList& listRows = {});
CModalAnswer::Handler RenameElement(const QString& strName);

} // namespace Test
