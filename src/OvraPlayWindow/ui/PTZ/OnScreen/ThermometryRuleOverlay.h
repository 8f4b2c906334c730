#pragma once

#include "OvraPlayWindow/controller/Draw/Shapes.h"
#include "Sarnic/Records.h"

#include <QMap>
#include <QPolygon>

/// The manual thermometry rules of one picture, each a cross or a frame with its temperature.
class CThermometryRuleOverlay
{
public:
    static constexpr Gdi::Pen RedPen{0x4141D5, 1};

    /// Rules that are neither a point nor four corners are not shown.
    void SetRules(const std::vector<SARNIC_MANUAL_THERMOMETRY>& vcRules, const QSize& sizeVideo);

    OvraPlayWindow::Shapes MakeShapes() const;
    void Draw(HDC hDC) const;

private:
    struct Mark
    {
        QPolygon polygon;
        QString strLabel;
    };

    void AddThermometryRule(const SARNIC_MANUAL_THERMOMETRY& rule, const QString& strLabel);

    /// By rule id.
    QMap<int, Mark> m_mapMarks;
    QSize m_sizeVideo;
};
