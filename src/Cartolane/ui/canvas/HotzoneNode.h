#pragma once

#include "Cartolane/ui/canvas/EMapElementNode.h"

namespace Cartolane {

/// A link to another map. A click follows it, and it blinks for that map's alarms.
class CHotzoneNode : public CEMapElementNode
{
    Q_OBJECT

public:
    enum { Type = HotzoneItemType };

    CHotzoneNode(QGraphicsView* pView, QGraphicsItem* pParent);

    /// For when an alarm ends: `listTexts` are those that remain, oldest first. While any remain,
    /// the ended ones stay listed without their icon.
    void UpdateAlarmDisplay(const QList<QString>& listTexts);
    void SyncAlarmState() override;
    void ClearAlarm() override;

    void paint(QPainter* pPainter, const QStyleOptionGraphicsItem*, QWidget*) override;
    int type() const override { return Type; }

signals:
    void SignalWriteHotRegionPosToDB(int iNO, double dX, double dY);
    void SignalGotoLinkMap();

private:
    static const Look& GetLook();

    void EmitPosition() override;
    void FillViewMenu(QMenu& menu) override;
    void OnViewClicked() override;
};

} // namespace Cartolane
