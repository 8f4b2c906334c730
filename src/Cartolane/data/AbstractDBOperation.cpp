#include "Cartolane/data/AbstractDBOperation.h"

#include "Cartolane/PluginContext.h"
#include "Cartolane/data/EmapDatabase.h"
#include "Cartolane/data/EmapMgr.h"
#include "Fundix/StringUtil.h"

#include <charconv>

namespace Cartolane {

namespace {

using Fundix::StringUtil::MaxQuotedCharacters;
using Fundix::StringUtil::QuoteInput;

// A group has one map of its own, beside those below it; a second one would never be shown, or
// after a restart hide the first. Rows that the database has already are passed over by the
// import, and others of their ids refuse it anyway.
const Migrana::ImportRuleStruct OneMapPerGroup{
    "WITH Maps AS (SELECT ID, GroupID, ParentEmapID, 0 AS IsNew FROM main.Emap UNION ALL "
    "SELECT ID, GroupID, ParentEmapID, 1 FROM source.Emap "
    "WHERE ID NOT IN (SELECT ID FROM main.Emap)), "
    "Roots AS (SELECT * FROM Maps WHERE IFNULL(ParentEmapID, -1) NOT IN (SELECT ID FROM Maps)) "
    "SELECT GroupID FROM Roots AS Root WHERE IsNew = 1 "
    "AND (SELECT COUNT(*) FROM Roots WHERE GroupID = Root.GroupID) > 1;",
    [](const std::string& strGroupID) {
        // The column may hold anything that an older client wrote, and the reason reaches the
        // log and the operator's terminal.
        ID idGroup = ovraclient::InvalidID;
        const char* pEnd = strGroupID.data() + strGroupID.size();
        const auto [pParsed, error] = std::from_chars(strGroupID.data(), pEnd, idGroup);
        const bool bNumber = error == std::errc() && pParsed == pEnd;
        ovraclient::GroupStruct group;
        const ovraclient::IGroupManager* pHost = CPluginContext::Instance()->GetHostClient();
        const std::string strGroup = bNumber && pHost && pHost->GetGroupStruct(idGroup, group)
                                         ? group.strName + " (group " + strGroupID + ")"
                                         : "group " + QuoteInput(strGroupID, MaxQuotedCharacters);
        return strGroup + " would get a second map";
    }};

} // namespace

bool CAbstractDBOperation::ImportDatabase(const QString& strFilePath)
{
    if (!strFilePath.endsWith(EmapDatabaseName, Qt::CaseSensitive))
        return false;

    const auto editLock = LockEdits();
    QString strErrorText;
    if (!ImportSingleDB2x(strErrorText, strFilePath, EmapDatabaseName, {OneMapPerGroup})) {
        LogDataError(strErrorText.toStdString());
        return false;
    }
    CEmapMgr::Instance()->LoadImported();
    return true;
}

void CAbstractDBOperation::GetDatabaseNames(std::vector<std::string>& vcNames) const
{
    vcNames.assign(1, EmapDatabaseName);
}

} // namespace Cartolane
