#include "OvraPlayWindow/ui/Bar/LiveViewEventTip.h"

namespace {

constexpr int MinimumHeight = 24;
constexpr int TextMargin = 3;

} // namespace

CLiveViewEventTip::CLiveViewEventTip(int iMargin, QWidget* pParent)
    : CLabel(pParent), m_iMargin(iMargin)
{
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    setMinimumHeight(MinimumHeight);
    setAlignment(Qt::AlignCenter);
    setMargin(TextMargin);
    hide();
}

void CLiveViewEventTip::SetEventText(const QString& strText)
{
    m_strEventText = strText;
    if (!HasText())
        return;
    setToolTip(strText);
    AdjustGeometry();
}

void CLiveViewEventTip::ClearText()
{
    m_strEventText.clear();
    clear();
    setToolTip(QString());
    hide();
}

void CLiveViewEventTip::AdjustGeometry()
{
    ensurePolished();
    if (const QWidget* pParent = parentWidget())
        setGeometry(pParent->rect().adjusted(m_iMargin, m_iMargin, -m_iMargin, -m_iMargin));
    setText(fontMetrics().elidedText(m_strEventText, Qt::ElideRight, width() - 2 * TextMargin));
    if (!HasText())
        hide();
}
