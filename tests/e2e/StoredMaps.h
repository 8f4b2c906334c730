#pragma once

#include "Cartolane/ui/EmapRoles.h"
#include "host/site/Site.h"
#include "support/DatabaseFile.h"
#include "support/MapPageDriver.h"

#include <QGraphicsItem>
#include <QTextDocument>
#include <QTreeView>

// The plug-in exports nothing of its data layer, so what it has in memory is read off its page.
// Each side is told as sorted lines, which are equal when the two agree.
namespace Test::StoredMaps {

/// Rows that refer to what is not there, or that stand twice.
inline QStringList Orphans()
{
    return QueryFile(
        "SELECT 'hotspot', ID FROM HotSpot WHERE LocationEmapID NOT IN (SELECT ID FROM Emap) "
        "UNION SELECT 'hot zone', ID FROM HotZone WHERE LocationEMapID NOT IN (SELECT ID FROM Emap)"
        " OR AssociatedEMapID NOT IN (SELECT ID FROM Emap) "
        "UNION SELECT 'hotspot twice', ID FROM HotSpot GROUP BY LocationEmapID, Type, EntityID"
        " HAVING COUNT(*) > 1;");
}

/// Every map with its group, and every hotspot with its element. A camera, input or output
/// hotspot that was added while the host deleted its element stands without it, and the tree has
/// no row to mark; the group's elements tell those apart.
inline QStringList InDatabase(const Host::CGroupManager& groups)
{
    constexpr ovraclient::ElementKind MayLackElement[] = {ovraclient::ElementKind::Camera,
                                                          ovraclient::ElementKind::AlarmInput,
                                                          ovraclient::ElementKind::AlarmOutput};
    const auto canBeMarked = [&](const QString& strLine) {
        const auto enumKind = ovraclient::ElementKind(strLine.section('|', 3, 3).toInt());
        const Host::CGroup* pGroup = groups.FindGroup(strLine.section('|', 0, 0).toUInt());
        const std::vector<ID> vcIDs = pGroup ? pGroup->GetElementIDs(enumKind) : std::vector<ID>();
        return std::find(std::begin(MayLackElement), std::end(MayLackElement), enumKind)
                   == std::end(MayLackElement)
               || std::count(vcIDs.begin(), vcIDs.end(), strLine.section('|', 4, 4).toUInt());
    };
    QStringList listLines = QueryFile("SELECT GroupID, 'map', ID, Name, MapFilePath FROM Emap;");
    for (const QString& strLine :
         QueryFile("SELECT GroupID, 'hotspot', HotSpot.ID, Type, EntityID FROM HotSpot "
                   "JOIN Emap ON Emap.ID = LocationEmapID;")) {
        if (canBeMarked(strLine))
            listLines << strLine;
    }
    listLines.sort();
    return listLines;
}

/// The same from the marks of the page's tree.
inline QStringList InTree(const CMapPageDriver& page)
{
    using namespace Cartolane;
    const QAbstractItemModel& model = *page.Child<QTreeView>("m_pGroupsTree")->model();
    QStringList listLines;
    for (int iGroup = 0; iGroup < model.rowCount(); ++iGroup) {
        const QModelIndex miGroup = model.index(iGroup, 0);
        const QString strGroup = miGroup.data(Strativa::AreaIDRole).toString();
        for (int iRow = 0; iRow < model.rowCount(miGroup); ++iRow) {
            const auto text = [miRow = model.index(iRow, 0, miGroup)](int iRole) {
                return miRow.data(iRole).toString();
            };
            if (text(Strativa::NodeTypeRole).toInt() == Strativa::EmapNode) {
                listLines << QStringList{strGroup, "map", text(EmapIDRole), text(Qt::DisplayRole),
                                         text(EmapPathRole)}
                                 .join('|');
            }
            for (const Host::ElementKindInfo& kind : Host::ElementKinds) {
                const QString strElement = text(Strativa::ElementRowOf(kind.enumKind).enumIDRole);
                if (strElement.isEmpty() || text(HotspotIDRole).isEmpty())
                    continue;
                listLines << QStringList{strGroup, "hotspot", text(HotspotIDRole),
                                         QString::number(int(kind.enumKind)), strElement}
                                 .join('|');
            }
        }
    }
    listLines.sort();
    return listLines;
}

inline QString Describe(const QString& strName, const QPointF& pt)
{
    return QString("%1 at %2, %3").arg(strName).arg(pt.x()).arg(pt.y());
}

/// Where the items on the canvas differ in name or place from the rows of the group's map. The
/// canvas must have been loaded since an item was last moved.
inline QStringList CanvasDifferences(const CMapPageDriver& page, int iGroupID)
{
    const std::string strOnMap = " WHERE LocationEmapID IN (SELECT ID FROM Emap WHERE GroupID = "
                                 + std::to_string(iGroupID) + ")";
    QList<QGraphicsItem*> listItems = page.VisibleItems();
    QStringList listDifferences;
    for (const QString& strRow :
         QueryFile("SELECT XPos, YPos, Name FROM HotSpot" + strOnMap
                   + " UNION ALL SELECT XPos, YPos, Name FROM HotZone" + strOnMap)) {
        const QPointF ptStored(strRow.section('|', 0, 0).toInt(),
                               strRow.section('|', 1, 1).toInt());
        const QString strName = strRow.section('|', 2);
        const auto it = std::find_if(listItems.begin(), listItems.end(), [&](QGraphicsItem* pItem) {
            // An item's centre is kept on the picture. Its frame runs from its corner to the
            // far corner of its shape: the alarm pictures may hang below it.
            const QGraphicsItem* pMap = pItem->parentItem();
            const QPointF ptCentre =
                QRectF(QPointF(), pItem->shape().boundingRect().bottomRight()).center();
            const QRectF room = pMap->boundingRect().translated(-ptCentre / pMap->scale());
            return (pItem->toolTip() == strName
                    || pItem->toolTip() == Qt::convertFromPlainText(strName))
                   && pItem->pos()
                          == QPointF(qBound(room.left(), ptStored.x(), room.right()),
                                     qBound(room.top(), ptStored.y(), room.bottom()));
        });
        if (it == listItems.end())
            listDifferences << "stored: " + Describe(strName, ptStored);
        else
            listItems.erase(it);
    }
    for (const QGraphicsItem* pItem : listItems)
        listDifferences << "shown: " + Describe(pItem->toolTip(), pItem->pos());
    return listDifferences;
}

} // namespace Test::StoredMaps
