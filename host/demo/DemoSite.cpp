#include "host/demo/DemoSite.h"

#include "Fundix/FileUtil.h"
#include "Strativa/DBSchema.h"
#include "Tablyx/SQLite3Conn.h"
#include "host/site/Site.h"

#include <QDir>
#include <QPainter>
#include <QSvgRenderer>
#include <QUuid>

static void InitDemoResources()
{
    Q_INIT_RESOURCE(demo);
}

namespace Host::Demo {

namespace {

constexpr char Folder[] = ":/Host/Demo/";
constexpr char Database[] = "Emap";
/// Only hot zones link the plans: a map with a parent would be deleted together with it.
constexpr int NoParent = -1;

/// The plans fit the window at this zoom.
constexpr double Zoom = 0.65;
/// From an item's stored corner to the centre of its icon, in pixels of the screen.
constexpr QPointF HotspotCentre(201, 81);
constexpr QPointF HotZoneCentre(46, 38);
constexpr int HotZoneIcon = 201;
/// The "White" that the element dialogs offer.
constexpr QRgb LabelColor = qRgb(240, 240, 240);
/// The map database's user version once the folder has had the demo's rows, stored in the
/// transaction that adds them. Nothing else uses the user version of this file.
constexpr int SeededVersion = 1;

struct Icon
{
    const char* pName;
    int iCode;
    /// Its value is the hotspot's stored type.
    ElementKind enumKind;
};

constexpr Icon Icons[] = {
    {"camera", 0, ElementKind::Camera},       {"dome", 1, ElementKind::Camera},
    {"input", 100, ElementKind::AlarmInput},  {"motion", 101, ElementKind::AlarmInput},
    {"region", 300, ElementKind::Region},     {"door", 400, ElementKind::Door},
    {"siren", 500, ElementKind::AlarmOutput}, {"horn", 501, ElementKind::AlarmOutput},
};

void SetUnlessGiven(const char* pVariable, const QByteArray& value)
{
    if (!qEnvironmentVariableIsSet(pVariable))
        qputenv(pVariable, value);
}

/// A null value lets the database choose the id.
void Insert(Tablyx::CSQLite3Conn& database, const std::string& strTable, const QVariantList& values)
{
    std::string strValues;
    for (const QVariant& value : values) {
        strValues += strValues.empty() ? "" : ", ";
        strValues += value.isNull()
                         ? "NULL"
                         : '\'' + Tablyx::EscapeText(value.toString().toStdString()) + '\'';
    }
    database.Execute("INSERT INTO " + strTable + " VALUES (" + strValues + ");");
}

QPoint ReadCorner(const CJsonNode& item, const QPointF& centre)
{
    return (QPointF(item["x"].ToInt(), item["y"].ToInt()) - centre / Zoom).toPoint();
}

QString RenderPlan(const QString& strPlan)
{
    QSvgRenderer renderer(Folder + strPlan + ".svg");
    QImage picture(renderer.defaultSize(), QImage::Format_RGB32);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    renderer.render(&painter);
    painter.end();

    const QDir folder(QString::fromStdString(Fundix::FileUtil::GetCurExeDirUtf8()) + "map");
    QString strPath = folder.filePath(strPlan + ".png");
    if (!folder.mkpath(".") || !picture.save(strPath))
        throw CInputError(QuoteInput(strPath) + ": cannot write the floor plan");
    return strPath;
}

/// A map has the id and the name of its group.
void InsertMap(Tablyx::CSQLite3Conn& database, CSite& site, const CJsonNode& map)
{
    const auto groupName = [&](int iGroup) {
        return QString::fromStdString(site.Groups().FindGroup(iGroup)->GetName());
    };
    const int iMap = map["group"].ToInt();
    const int iColor = static_cast<int>(LabelColor);
    const CJsonNode link = map["link"];
    Insert(database, "Emap",
           {iMap, groupName(iMap), iMap, RenderPlan(map["plan"].ToQString()), 0, 0, 1, Zoom,
            NoParent});
    if (link.Exists()) {
        const QPoint corner = ReadCorner(link, HotZoneCentre);
        Insert(database, "HotZone",
               {QVariant(), groupName(iMap), corner.x(), corner.y(), iColor, HotZoneIcon,
                link["from"].ToInt(), iMap});
    }
    for (const CJsonNode& hotspot : map["hotspots"].ToList()) {
        const Icon& icon = hotspot["icon"].ToRow(Icons);
        const ovraclient::IElement& element =
            site.Groups().Get(icon.enumKind, hotspot["id"]).GetView();
        const QPoint corner = ReadCorner(hotspot, HotspotCentre);
        Insert(database, "HotSpot",
               {QVariant(), QString::fromStdString(element.GetName()), iMap, element.GetID(),
                corner.x(), corner.y(), iColor, icon.iCode, static_cast<int>(icon.enumKind)});
    }
}

int QueryNumber(Tablyx::CSQLite3Conn& database, const std::string& strQuery)
{
    Tablyx::CSQLite3Recordset records;
    database.Execute(strQuery, records);
    return records.IsEOF() ? 0 : records.GetInt(0);
}

bool HoldsMaps(Tablyx::CSQLite3Conn& database)
{
    return QueryNumber(database, "SELECT EXISTS (SELECT ID FROM Emap) OR EXISTS (SELECT ID FROM "
                                 "HotSpot) OR EXISTS (SELECT ID FROM HotZone);");
}

} // namespace

std::unique_ptr<CSite> LoadSite()
{
    InitDemoResources();
    SetUnlessGiven("CARTOLANE_DEMO_PASSWORD", QUuid::createUuid().toByteArray(QUuid::Id128));
    // The operator is asked for this one, so it cannot be random. It guards a simulated picture.
    SetUnlessGiven("CARTOLANE_DEMO_KEY", "demo12");
    // Built in, so it needs none of the checks of an operator's file.
    QFile file(QString(Folder) + "site.json");
    file.open(QIODevice::ReadOnly);
    return std::make_unique<CSite>(file.readAll(), file.fileName());
}

void SeedMaps(CSite& site)
{
    const std::string strPath = Strativa::DBSchema::GetPath(Database);
    const QString strFile = QString::fromStdString(strPath);
    const bool bExisted = QFile::exists(strFile);
    if (QString strError; !Strativa::DBSchema::Prepare(strError, Database)) {
        // The plug-in's own check of the file tells the operator what is wrong with it.
        if (bExisted)
            return;
        throw CInputError(QuoteInput(strFile) + ": cannot add the demo maps: " + strError);
    }

    QFile maps(QString(Folder) + "maps.json");
    maps.open(QIODevice::ReadOnly);
    const CJsonNode root = CJsonNode::Parse(maps.readAll(), maps.fileName());
    Tablyx::CSQLite3Conn database;
    try {
        database.Open(strPath, false);
        // A first start that ended before the commit has left neither rows nor the mark. Once
        // marked, a folder keeps what the operator made of it, even no map at all.
        database.Begin();
        if (QueryNumber(database, "PRAGMA user_version;") != SeededVersion) {
            // Older hosts seeded without the mark: rows are theirs or the operator's.
            if (!HoldsMaps(database)) {
                for (const CJsonNode& map : root["maps"].ToList())
                    InsertMap(database, site, map);
            }
            database.Execute("PRAGMA user_version = " + std::to_string(SeededVersion) + ";");
        }
        database.Commit();
    } catch (const std::runtime_error& error) {
        database.Rollback();
        throw CInputError(QuoteInput(strFile) + ": cannot add the demo maps: " + error.what());
    }
}

} // namespace Host::Demo
