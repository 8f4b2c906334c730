#pragma once

#include "Cartolane/ui/canvas/HotspotNode.h"
#include "Cartolane/ui/canvas/HotzoneNode.h"
#include "Cartolane/ui/page/ElectronicMap.h"
#include "Cartolane/ui/page/tree/EmapMgrModel.h"
#include "Strativa/PublicClientController.h"
#include "support/MapTreeFixture.h"

#include <QGraphicsView>
#include <QTreeView>
#include <QVBoxLayout>

namespace Test {

/// The map page in a main window, for alarms to arrive at. Add the maps first, then `Open`.
class CAlarmPageFixture : public CMapTreeFixture
{
public:
    explicit CAlarmPageFixture(const QByteArray& json = DefaultSite()) : CMapTreeFixture(json)
    {
        QImage plan(800, 600, QImage::Format_RGB32);
        plan.fill(Qt::gray);
        plan.save(Path("plan.png"));
        m_window.resize(1200, 800);
        m_window.setLayout(new QVBoxLayout);
        Strativa::ClientController()->SetMainWindow(&m_window);
    }

    int AddPlan(ID idGroup, const std::string& strName = "Map")
    {
        return AddEmap(idGroup, strName, Path("plan.png").toStdString());
    }

    /// Shows a new page, on the first group's map.
    void Open()
    {
        Settle();
        m_pPage.reset();
        m_pPage = std::make_unique<Cartolane::CElectronicMap>();
        m_pPage->SetTreeModel(new Cartolane::CEmapMgrModel(Groups(), m_pPage.get()));
        m_window.layout()->addWidget(m_pPage.get());
        m_window.show();
        m_pPage->show();
    }

    void ShowGroup(int iRow)
    {
        auto* pTree = Find<QTreeView>("m_pGroupsTree");
        pTree->setCurrentIndex(pTree->model()->index(iRow, 0));
    }

    QWidget& Window() { return m_window; }
    Cartolane::CElectronicMap& Page() { return *m_pPage; }

    template <class Widget>
    Widget* Find(const QString& strName = {})
    {
        return m_window.findChild<Widget*>(strName);
    }

    /// The item of a hotspot or a hot zone on the shown map, or null.
    template <class Node = Cartolane::CHotspotNode>
    Node* Item(int nID)
    {
        for (QGraphicsItem* pItem : Find<QGraphicsView>("m_pViewMap")->items()) {
            if (auto* pNode = qgraphicsitem_cast<Node*>(pItem); pNode && pNode->GetOwnID() == nID)
                return pNode;
        }
        return nullptr;
    }

private:
    QWidget m_window;
    std::unique_ptr<Cartolane::CElectronicMap> m_pPage;
};

} // namespace Test
