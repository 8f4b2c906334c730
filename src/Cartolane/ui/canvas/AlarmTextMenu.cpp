#include "Cartolane/ui/canvas/AlarmTextMenu.h"

#include "Cartolane/ui/canvas/ElementIcons.h"
#include "Tesselkit/Menu.h"

namespace Cartolane {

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
    auto itEntry = m_entries.cbegin();
    for (QAction* pAction : m_pMenu->actions()) {
        // A single ampersand would be taken for a shortcut mark.
        pAction->setText(QString(itEntry->strText).replace('&', "&&"));
        pAction->setIcon(itEntry->bActive ? QIcon(AlarmBadge(false)) : QIcon());
        ++itEntry;
    }
}

} // namespace Cartolane
