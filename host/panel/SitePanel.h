#pragma once

#include <QTimer>
#include <QWidget>

#include <memory>

class QPushButton;

namespace Ui {
class SitePanel;
}

namespace Host {

class CCommandTable;
class CSite;

/// Stands for the rest of the surveillance system: buttons for what the selected element can
/// report, a line for every command of the table, and what has happened lately.
class CSitePanel : public QWidget
{
    Q_OBJECT

public:
    CSitePanel(CSite& site, CCommandTable& commands, QWidget* pParent = nullptr);
    ~CSitePanel() override;

protected:
    void showEvent(QShowEvent* pEvent) override;
    void hideEvent(QHideEvent* pEvent) override;

private:
    void OnRefresh();
    void OnCurrentElementChanged();
    void OnCommandPicked(int iIndex);
    void OnCommandEntered();
    void RunOnCurrentElement(const QString& strPattern);
    bool Run(const QString& strLine);
    void ShowHint(const QString& strText, bool bError);

    CSite& m_site;
    CCommandTable& m_commands;
    std::unique_ptr<Ui::SitePanel> m_pUi;
    /// One for each shortcut, in their order.
    QList<QPushButton*> m_listButtons;
    QTimer m_refreshTimer;
};

} // namespace Host
