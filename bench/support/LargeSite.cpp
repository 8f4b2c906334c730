/*
 * Produces the same site in two forms: a JSON file for the host to load, and a plain tree, already
 * filled and shown, to compare it with. Both number the cameras onwards from group to group and
 * take their names from the same helpers, so that the rows of the two carry equal texts.
 */
#include "support/LargeSite.h"

#include "Strativa/LogicRoles.h"
#include "support/Report.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardItemModel>
#include <QTreeView>

namespace Bench {

namespace {

QString GroupName(int iGroup)
{
    return QString("Group %1").arg(iGroup);
}

QString CameraName(int iCamera)
{
    return QString("Camera %1").arg(iCamera);
}

// The new item has no owner until the caller appends it to a parent or a model. The role for the
// id differs between groups and cameras, hence the parameter.
QStandardItem* CreateRow(const QString& strText, const QIcon& icon, Strativa::NodeType enumType,
                         Strativa::LogicRole enumIDRole, uint uID)
{
    auto* pItem = new QStandardItem(icon, strText);
    pItem->setEditable(false);
    pItem->setData(static_cast<int>(enumType), Strativa::NodeTypeRole);
    pItem->setData(uID, enumIDRole);
    return pItem;
}

QByteArray MakeSite(const SiteShape& shape)
{
    QJsonArray cameras;
    QJsonArray groups;
    for (int iGroup = 1; iGroup <= shape.nGroups; ++iGroup) {
        QJsonArray members;
        for (int i = 0; i < shape.nCamerasPerGroup; ++i) {
            // Counts on across groups: with two cameras each, group 3 lists 5 and 6.
            const int iID = cameras.size() + 1;
            cameras.append(QJsonObject{{"id", iID}, {"name", CameraName(iID)}, {"device", 1}});
            members.append(iID);
        }
        groups.append(
            QJsonObject{{"id", iGroup}, {"name", GroupName(iGroup)}, {"cameras", members}});
    }
    // The device that each camera above refers to by its id.
    const QJsonArray devices{QJsonObject{{"id", 1}, {"name", "Recorder"}}};
    return QJsonDocument({{"devices", devices}, {"cameras", cameras}, {"groups", groups}})
        .toJson(QJsonDocument::Compact);
}

} // namespace

QString WriteSite(const QString& strFolder, const SiteShape& shape)
{
    QFile file(QDir(strFolder).filePath("site.json"));
    // Even a site without groups has bytes to write, because of the recorder. The file is closed
    // on return, so a reader sees it complete.
    Require(file.open(QIODevice::WriteOnly) && file.write(MakeSite(shape)) > 0,
            "the site was not written");
    return file.fileName();
}

std::unique_ptr<QTreeView> ShowBareTree(const SiteShape& shape)
{
    using namespace Strativa;
    const QIcon groupIcon(QPixmap(":/OvraClient/Tree/Images/Public/Control/Tree/Group.png"));
    const ElementRowStruct& cameraRow = ElementRowOf(ovraclient::ElementKind::Camera);
    const QIcon cameraIcon{QPixmap(cameraRow.szIcon)};
    // A picture that fails to load gives a null icon, and rows without icons would make the
    // comparison cheaper than it should be.
    Require(!groupIcon.isNull() && !cameraIcon.isNull(), "the tree's icons were not found");

    auto pView = std::make_unique<QTreeView>();
    // Setting a model on a view does not pass ownership; the parent given here does.
    auto* pModel = new QStandardItemModel(0, 1, pView.get());
    int iCamera = 0;
    for (int iGroup = 1; iGroup <= shape.nGroups; ++iGroup) {
        QStandardItem* pGroup = CreateRow(GroupName(iGroup), groupIcon, AreaNode, AreaIDRole,
                                          static_cast<uint>(iGroup));
        for (int i = 0; i < shape.nCamerasPerGroup; ++i) {
            ++iCamera;
            pGroup->appendRow(CreateRow(CameraName(iCamera), cameraIcon, cameraRow.enumNodeType,
                                        cameraRow.enumIDRole, static_cast<uint>(iCamera)));
        }
        // Groups are appended with their cameras already in them, and the view gets the model only
        // after the last one, so it handles no insertions row by row.
        pModel->appendRow(pGroup);
    }
    pView->setModel(pModel);
    pView->show();
    // Showing only queues work, and handling it can queue more. The host's start in
    // StartupBench.cpp gets the same three passes.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    return pView;
}

} // namespace Bench
