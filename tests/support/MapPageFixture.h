#pragma once

#include "Cartolane/ui/canvas/EMapElementNode.h"
#include "Cartolane/ui/canvas/EMapNode.h"
#include "Cartolane/ui/canvas/EmapView.h"
#include "Cartolane/ui/page/EmapUIInterface.h"
#include "support/MapPageDriver.h"
#include "support/MapTreeFixture.h"

#include <QDir>
#include <QImage>
#include <QModelIndex>

namespace Test {

/// The map page on a site. Put the maps in place, then `Open` it.
class CMapPageFixture : public CMapTreeFixture, public CMapPageDriver
{
public:
    explicit CMapPageFixture(const QByteArray& json = DefaultSite())
        : CMapTreeFixture(json), CMapPageDriver(nullptr)
    {}

    /// Makes a new page and shows it.
    void Open(const QSize& size = {1200, 800})
    {
        Close();
        Settle();
        m_pComponent = std::make_unique<Cartolane::CEmapUIInterface>(Groups());
        m_pComponent->CreatePage();
        QWidget* pPage = m_pComponent->GetPageWidget();
        static_cast<CMapPageDriver&>(*this) = CMapPageDriver(pPage);
        pPage->resize(size);
        pPage->show();
        Settle();
    }

    void Close() { m_pComponent.reset(); }
    ovraclient::IAbstractWidget& Component() const { return *m_pComponent; }
    Cartolane::CEmapView* View() const { return Child<Cartolane::CEmapView>("m_pEmapView"); }

    /// Until the canvas shows all changes so far.
    void Settle()
    {
        CMapTreeFixture::Settle();
        QCoreApplication::processEvents();
    }

    /// Writes a picture into the data folder and answers its path.
    QString Picture(const QString& strName, const QSize& size = {800, 600}) const
    {
        QDir().mkpath(QFileInfo(Path(strName)).path());
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(Qt::darkGray);
        picture.save(Path(strName), "bmp");
        return Path(strName);
    }

    /// The default site's "Office" gets map 1 with "Gate", "Lobby" (cameras), "Entrance" (a door)
    /// and the hot zone "To depot"; "Warehouse" gets map 2 with the camera "Dock".
    void AddTwoMaps()
    {
        using Cartolane::HotSpotKind;
        AddEmap(1, "Floor", Picture("map/floor.bmp").toStdString());
        AddEmap(2, "Depot", Picture("map/depot.bmp").toStdString());
        AddHotspot(1, HotSpotKind::Camera, 1, {"Gate", 0, 50});
        AddHotspot(1, HotSpotKind::Camera, 2, {"Lobby", 300, 50});
        AddHotspot(1, HotSpotKind::Door, 1, {"Entrance", 0, 300, Cartolane::NoColor, 400});
        AddHotspot(2, HotSpotKind::Camera, 4, {"Dock", 100, 100});
        AddHotZone(1, 2, {"To depot", 500, 350, Cartolane::NoColor, 200});
    }

    Cartolane::CEMapElementNode* Node(const QString& strName) const
    {
        return static_cast<Cartolane::CEMapElementNode*>(Item(strName));
    }

    /// The names of the highlighted items, sorted and joined by commas.
    QString Selected() const
    {
        QStringList listNames;
        for (const QString& strName : Items()) {
            if (Node(strName)->IsHighlighted())
                listNames << strName;
        }
        return listNames.join(',');
    }

    /// Drops a row of the tree on a pixel of the picture.
    void Drop(const QString& strRow, const QPoint& pt) const
    {
        const QModelIndex miRow = Row(strRow);
        emit View()->GetMapNode()->SignalDroptoAdd(miRow.parent().row(), miRow.row(), pt.x(),
                                                   pt.y());
    }

private:
    std::unique_ptr<Cartolane::CEmapUIInterface> m_pComponent;
};

} // namespace Test
