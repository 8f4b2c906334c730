#pragma once

#include <QVector>
#include <QWidget>

#include <memory>

class CPlayWindowsPtzMgr;
class CPTZControlWnd;
class CStreamPlayWindow;

namespace Ui {
class PtzBox;
}

namespace Workbench {

/// A PTZ panel of each kind, and the floating one. They all follow the selected cell.
class CPtzBox : public QWidget
{
    Q_OBJECT

public:
    explicit CPtzBox(QWidget* pParent = nullptr);
    ~CPtzBox() override;

    /// To be called once, before a cell is selected.
    void SetCells(const QVector<CStreamPlayWindow*>& vecCells);

private:
    CPlayWindowsPtzMgr* Bind(CPTZControlWnd* pPanel, const char* pName);
    template <class... Arguments>
    void TakeOverOn(CPTZControlWnd* pPanel, void (CPTZControlWnd::*signal)(Arguments...));
    void MirrorModes(const CPTZControlWnd* pSource);
    /// A cell listens to one panel at a time. False when that already was this one.
    bool HandToCells(CPTZControlWnd* pPanel);

    std::unique_ptr<Ui::PtzBox> m_ui;
    QVector<CStreamPlayWindow*> m_vecCells;
    QVector<CPTZControlWnd*> m_vecPanels;
    CStreamPlayWindow* m_pSelected = nullptr;
    CPTZControlWnd* m_pCellsPanel = nullptr;
};

} // namespace Workbench
