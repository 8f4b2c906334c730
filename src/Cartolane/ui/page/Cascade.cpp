/*
 * Hands out positions one at a time: the constructor sets the first, and Advance moves on by a
 * fixed step, or starts a new column past the view's width or height.
 */
#include "Cartolane/ui/page/Cascade.h"

namespace Cartolane {

namespace {

constexpr int FirstColumnOffset = 45;
constexpr int ColumnWidth = 55;
constexpr int TopOffset = 50;
constexpr QPoint Step(25, 40);
/// How much further down an element goes that would lie off the picture.
constexpr int OffPictureStep = 50;

} // namespace

CCascade::CCascade(const QSize& sizeView, const QPointF& ptMap, double dZoom)
    : m_sizeView(sizeView),
      m_ptQuarter((QPoint(sizeView.width() / 4, sizeView.height() / 4) - ptMap) / dZoom)
{
    StartColumn(FirstColumnOffset);
}

void CCascade::Advance()
{
    m_pt += Step;
    // The count starts at 1 and is raised first, so the second column begins 110 left of the
    // quarter point and the third 165.
    if (m_pt.x() > m_sizeView.width() || m_pt.y() > m_sizeView.height())
        StartColumn(++m_iColumn * ColumnWidth);
    else if (m_pt.x() < 0 || m_pt.y() < 0)
        m_pt = {0, m_pt.y() + OffPictureStep};
}

void CCascade::StartColumn(int iOffset)
{
    m_pt = {int(m_ptQuarter.x() - iOffset), int(m_ptQuarter.y() - TopOffset)};
}

} // namespace Cartolane
