#pragma once

#include <QList>
#include <QString>

#include <array>
#include <memory>

class QMenu;
class QPoint;

namespace Cartolane {

/// The three lines in which an item lists its alarms, newest first. The widget is made only when
/// the operator asks to see them.
class CAlarmTextMenu
{
public:
    struct Entry
    {
        QString strText;
        /// Drawn with the alarm icon.
        bool bActive = false;
    };
    using Entries = std::array<Entry, 3>;

    /// The filling of an unused line that keeps the menu from shrinking to nothing.
    static QString Blanks();
    /// The newest of `listTexts`, which come oldest first; lines left over show `strUnused`.
    static Entries NewestOf(const QList<QString>& listTexts, const QString& strUnused = {});

    CAlarmTextMenu();
    ~CAlarmTextMenu();

    const Entries& GetEntries() const { return m_entries; }
    /// An open menu follows at once.
    void SetEntries(const Entries& entries);
    void PopUp(const QPoint& ptGlobal);
    void Hide();

private:
    void UpdateActions();

    Entries m_entries;
    std::unique_ptr<QMenu> m_pMenu;
};

} // namespace Cartolane
