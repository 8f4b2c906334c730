#include "Cartolane/ui/canvas/AlarmTextMenu.h"

#include "Cartolane/ui/canvas/ElementIcons.h"
#include "Tesselkit/Menu.h"

#include <QFontMetrics>
#include <QTextDocument>

namespace Cartolane {

namespace {

/// An alarm name may run to hundreds of characters; the menu must not cover the whole screen.
constexpr int MaxTextWidth = 480;

} // namespace

QString CAlarmTextMenu::Blanks()
{
    return QStringLiteral("               ");
}

CAlarmTextMenu::Entries CAlarmTextMenu::NewestOf(const QList<QString>& listTexts,
                                                 const QString& strUnused)
{
    Entries entries;
    auto itText = listTexts.crbegin();
    for (Entry& entry : entries)
        entry = itText != listTexts.crend() ? Entry{*itText++, true} : Entry{strUnused, false};
    return entries;
}

CAlarmTextMenu::CAlarmTextMenu()
{
    m_entries.front().strText = Blanks();
}

CAlarmTextMenu::~CAlarmTextMenu() = default;

void CAlarmTextMenu::SetEntries(const Entries& entries)
{
    m_entries = entries;
    if (m_pMenu && m_pMenu->isVisible())
        UpdateActions();
}

void CAlarmTextMenu::PopUp(const QPoint& ptGlobal)
{
    if (!m_pMenu) {
        m_pMenu = std::make_unique<Tesselkit::CMenu>();
        m_pMenu->setToolTipsVisible(true);
        for (std::size_t i = 0; i < m_entries.size(); ++i)
            m_pMenu->addAction(QString());
    }
    UpdateActions();
    m_pMenu->popup(ptGlobal);
}

void CAlarmTextMenu::Hide()
{
    if (m_pMenu)
        m_pMenu->hide();
}

void CAlarmTextMenu::UpdateActions()
{
    // The style sheet's font, also before the menu was first shown.
    m_pMenu->ensurePolished();
    const QFontMetrics metrics(m_pMenu->font());
    auto itEntry = m_entries.cbegin();
    for (QAction* pAction : m_pMenu->actions()) {
        const QString strShown = metrics.elidedText(itEntry->strText, Qt::ElideRight, MaxTextWidth);
        // A single ampersand would be taken for a shortcut mark.
        pAction->setText(QString(strShown).replace('&', "&&"));
        // A cut text is read in full from its tool tip.
        pAction->setToolTip(strShown == itEntry->strText
                                ? QString()
                                : Qt::convertFromPlainText(itEntry->strText, Qt::WhiteSpaceNormal));
        pAction->setIcon(itEntry->bActive ? QIcon(AlarmBadge(false)) : QIcon());
        ++itEntry;
    }
}

} // namespace Cartolane
