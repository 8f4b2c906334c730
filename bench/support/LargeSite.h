#pragma once

#include <QString>

#include <memory>

class QTreeView;

namespace Bench {

/// A site of groups that each list the same number of simulated cameras, and nothing else.
struct SiteShape
{
    int nGroups;
    int nCamerasPerGroup;
};

/// Writes the site file as "site.json" in the folder, and returns its path. It has one recorder,
/// then cameras and groups numbered from 1, named "Camera N" and "Group N".
QString WriteSite(const QString& strFolder, const SiteShape& shape);

/// What the map tree would show of that site, built as a plain model would be: one
/// `QStandardItemModel` with a row for each group and its cameras below it, each row with its
/// name, the tree's icon for its kind (one icon a kind, shared by the rows) and its node type and
/// id in the tree's roles. The view owns the model, and is shown and painted.
std::unique_ptr<QTreeView> ShowBareTree(const SiteShape& shape);

} // namespace Bench
