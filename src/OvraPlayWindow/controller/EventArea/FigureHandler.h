#pragma once

#include "OvraPlayWindow/controller/EventArea/AreaDrawer.h"
#include "Sonavi/Sharp.h"

#include <QVector>

#include <mutex>

/// Holds copies of the editor's regions or lines for the engine's thread, which draws the current
/// one. Everything but `Draw` belongs to the GUI thread.
template <class Figure>
class CFigureHandler
{
public:
    virtual ~CFigureHandler() = default;

    void SetFrameSize(const QSize& sizeFrame)
    {
        const std::lock_guard locker(m_mutex);
        m_geometry = CAreaGeometry(sizeFrame);
    }

    /// -1 is ignored; at any other index that holds no figure, none is current.
    void SetCurrentIndex(int iIndex)
    {
        const std::lock_guard locker(m_mutex);
        if (iIndex != NoIndex)
            m_iCurrentIndex = iIndex;
    }

    void SetFigures(const QVector<Figure>& vcFigures)
    {
        const std::lock_guard locker(m_mutex);
        m_vcFigures = vcFigures;
    }

    void Draw(HDC hDC) const
    {
        const std::lock_guard locker(m_mutex);
        Gdi::SelectObject(hDC, FigurePen);
        Gdi::SetTextColor(hDC, Sonavi::Sharp::Red);
        Gdi::SetBkMode(hDC, Gdi::BkMode::Transparent);
        DrawFigure(CAreaDrawer(hDC, m_geometry), m_vcFigures.value(m_iCurrentIndex));
    }

protected:
    /// Called with the lock held, and with an empty figure when none is current.
    virtual void DrawFigure(const CAreaDrawer& drawer, const Figure& figure) const = 0;

    mutable std::mutex m_mutex;
    CAreaGeometry m_geometry;

private:
    static constexpr int NoIndex = -1;
    static constexpr Gdi::Pen FigurePen{Sonavi::Sharp::Green, 2};

    QVector<Figure> m_vcFigures;
    int m_iCurrentIndex = NoIndex;
};
