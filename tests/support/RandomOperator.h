#pragma once

#include "support/InputQueue.h"
#include "support/Random.h"

class QAbstractItemView;
class QMenu;

namespace Test {

/// An operator who works the map page, its menus, dialogs and previews at random. Chance alone
/// would seldom get through a dialog, so some of the moves are aimed; none is kept out.
class CRandomOperator
{
public:
    /// `strPicture` is the file that new maps are given.
    CRandomOperator(CRandom& random, CInputQueue& input, QString strPicture);

    /// Queues one gesture that suits what is on the screen.
    void Act(QWidget* pPage);

private:
    void UseMenu(QWidget* pPopup);
    void UseDialog(QWidget* pDialog);
    void UsePreview(QWidget* pDialog);
    void UsePage(QWidget* pPage);
    void UseCanvas(QWidget* pPage, bool bEditing);

    void UseAnythingIn(QWidget* pParent);
    void UseAnyhow(QWidget* pWidget, const QPoint& pt);
    void ClickRow(QAbstractItemView* pView, int iX);
    /// False when it is missing, hidden or disabled.
    bool Press(QWidget* pButton);

    QPoint PointIn(const QRect& rect);
    QPoint Offset();

    CRandom& m_random;
    CInputQueue& m_input;
    QString m_strPicture;
    /// Where the last gesture went; an operator stays with one window for a while.
    QPointer<QWidget> m_pPreview;
};

} // namespace Test
