#include "Strativa/DBSchema.h"

#include "Fundix/FileUtil.h"
#include "Migrana/DBUpdate.h"

#include <map>

namespace Strativa::DBSchema {

namespace {

constexpr char Key[] = "INTEGER PRIMARY KEY";
constexpr char Integer[] = "INTEGER";
constexpr char Real[] = "REAL";
constexpr char Text[] = "TEXT";

// Rows are read by column position, so the order is part of the file format.
const std::map<std::string, std::vector<Migrana::TableStruct>> Databases = {
    {"Emap",
     {{"Emap",
       {{"ID", Key},
        {"Name", Text},
        {"GroupID", Integer},
        {"MapFilePath", Text},
        {"ViewXPos", Integer},
        {"ViewYPos", Integer},
        {"IsLockScale", Integer},
        {"Scale", Real},
        {"ParentEmapID", Integer}},
       ""},
      {"HotSpot",
       {{"ID", Key},
        {"Name", Text},
        {"LocationEmapID", Integer},
        {"EntityID", Integer},
        {"XPos", Integer},
        {"YPos", Integer},
        {"Color", Integer},
        {"PicIndex", Integer},
        {"Type", Integer}},
       "LocationEmapID, Type"},
      {"HotZone",
       {{"ID", Key},
        {"Name", Text},
        {"XPos", Integer},
        {"YPos", Integer},
        {"Color", Integer},
        {"PicIndex", Integer},
        {"LocationEMapID", Integer},
        {"AssociatedEMapID", Integer}},
       "LocationEMapID"}}},
};

} // namespace

std::string GetPath(const std::string& strName)
{
    return Fundix::FileUtil::GetCurExeDirUtf8() + strName;
}

bool Prepare(QString& strError, const std::string& strName)
{
    const auto itDatabase = Databases.find(strName);
    if (itDatabase == Databases.end()) {
        strError = QString::fromStdString("unknown database " + strName);
        return false;
    }

    Migrana::CDBUpdate update;
    if (update.CheckTables(GetPath(strName), itDatabase->second))
        return true;
    strError = QString::fromStdString(update.GetLastErrorMsg());
    return false;
}

} // namespace Strativa::DBSchema
