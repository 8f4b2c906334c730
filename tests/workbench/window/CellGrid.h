#pragma once

#include "ovraclient/Types.h"

#include <QVector>
#include <QWidget>

class CStreamPlayWindow;

namespace Workbench {

/// Four play windows with every live-view and playback action, of which one is selected.
class CCellGrid : public QWidget
{
    Q_OBJECT

public:
    explicit CCellGrid(QWidget* pParent = nullptr);

    /// In the order of their making, wherever they have been dragged since.
    const QVector<CStreamPlayWindow*>& Cells() const { return m_vecCells; }
    CStreamPlayWindow* Selected() const { return m_pSelected; }

    /// In the selected cell; a cycle goes on afterwards.
    void ShowCamera(ID idCamera);

signals:
    /// A cell asked for something that a full client would do, such as a configuration page.
    void SignalRequest(const QString& strText);

private:
    void ConnectCell(CStreamPlayWindow* pCell);
    void ConnectRequests(CStreamPlayWindow* pCell);
    void OnCellSelected(CStreamPlayWindow* pCell);
    void OnExchange(int iFrom, int iTo);

    QVector<CStreamPlayWindow*> m_vecCells;
    CStreamPlayWindow* m_pSelected = nullptr;
};

} // namespace Workbench
