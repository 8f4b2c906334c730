#include "Strativa/CameraRemoval.h"

#include "Strativa/LogicModel.h"
#include "Strativa/LogicRoles.h"
#include "Strativa/PublicClientController.h"

namespace Strativa {

namespace {

void CollectCameras(const QAbstractItemModel& model, const QModelIndex& miParent, int iFirst,
                    int iLast, std::vector<ID>& vcCameraIDs)
{
    for (int iRow = iFirst; iRow <= iLast; ++iRow) {
        const QModelIndex miRow = model.index(iRow, 0, miParent);
        if (!miRow.isValid())
            continue;
        if (const QVariant id = miRow.data(CameraIDRole); id.isValid())
            vcCameraIDs.push_back(id.toUInt());
        CollectCameras(model, miRow, 0, model.rowCount(miRow) - 1, vcCameraIDs);
    }
}

} // namespace

void ConnectCameraRemoval(QObject* pReceiver, std::function<void(ID idCamera)> handler)
{
    const CLogicModel* pModel = ClientController()->GetEncodeGroupMgrModel();
    if (!pModel)
        return;
    QObject::connect(
        pModel, &QAbstractItemModel::rowsAboutToBeRemoved, pReceiver,
        [pModel, handler = std::move(handler)](const QModelIndex& miParent, int iFirst, int iLast) {
            std::vector<ID> vcCameraIDs;
            CollectCameras(*pModel, miParent, iFirst, iLast, vcCameraIDs);
            for (ID idCamera : vcCameraIDs)
                handler(idCamera);
        });
}

} // namespace Strativa
