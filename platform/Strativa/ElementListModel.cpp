#include "Strativa/ElementListModel.h"

#include "Strativa/CameraNickNameItem.h"
#include "Strativa/LogicModelFactory.h"
#include "Tesselkit/SharedIcon.h"

#include <algorithm>

using namespace ovraclient;
using Tesselkit::ConvertToUnicode;

namespace Strativa {

namespace {

IElement* HandOut(IGroupManager* pManager, ElementKind enumKind, ID id)
{
    switch (enumKind) {
    case ElementKind::Camera:
        return pManager->GetCamera(id);
    case ElementKind::AlarmInput:
        return pManager->GetAlarmInput(id);
    case ElementKind::Region:
        return pManager->GetRegion(id);
    case ElementKind::Door:
        return pManager->GetDoor(id);
    case ElementKind::AlarmOutput:
        return pManager->GetAlarmOutput(id);
    }
    return nullptr;
}

} // namespace

void CElementListModel::Release::operator()(IElement* pElement) const
{
    switch (enumKind) {
    case ElementKind::Camera:
        pGroupMgr->ReleaseCamera(static_cast<ICamera*>(pElement));
        break;
    case ElementKind::AlarmInput:
        pGroupMgr->ReleaseAlarmInput(static_cast<IAlarmInput*>(pElement));
        break;
    case ElementKind::Region:
        pGroupMgr->ReleaseRegion(static_cast<IRegion*>(pElement));
        break;
    case ElementKind::Door:
        pGroupMgr->ReleaseDoor(static_cast<IDoor*>(pElement));
        break;
    case ElementKind::AlarmOutput:
        pGroupMgr->ReleaseAlarmOutput(static_cast<IAlarmOutput*>(pElement));
        break;
    }
}

CElementListModel::CElementListModel(ElementKind enumKind, IGroupManager* pGroupMgr,
                                     CCameraModelFactory* pCameraFactory, QObject* pParent)
    : CFollowedModel(pParent),
      m_enumKind(enumKind),
      m_pGroupMgr(pGroupMgr),
      m_pCameraFactory(pCameraFactory)
{}

CElementListModel::~CElementListModel()
{
    ForgetFollowers();
}

int CElementListModel::FindRow(ID idElement) const
{
    if (!m_hashRows.isEmpty())
        return m_hashRows.value(idElement, -1);
    const auto it = std::find_if(m_vcRows.begin(), m_vcRows.end(), [idElement](const Row& row) {
        return row.idElement == idElement;
    });
    return it == m_vcRows.end() ? -1 : static_cast<int>(it - m_vcRows.begin());
}

QModelIndex CElementListModel::GetElementIndex(ID idElement) const
{
    const int iRow = FindRow(idElement);
    return iRow < 0 ? QModelIndex() : index(iRow, 0);
}

IElement* CElementListModel::GetElement(ID idElement) const
{
    if (const int iRow = FindRow(idElement); iRow >= 0)
        return m_vcRows[iRow].pElement.get();
    return m_pRemoving && m_idRemoving == idElement ? m_pRemoving : nullptr;
}

void CElementListModel::AddElement(ID idElement)
{
    if (FindRow(idElement) >= 0)
        return;
    HeldElement pElement(HandOut(m_pGroupMgr, m_enumKind, idElement),
                         Release{m_pGroupMgr, m_enumKind});
    if (!pElement)
        return;

    std::unique_ptr<QStandardItem> pItem(CreateItem(pElement.get()));
    const int iRow = static_cast<int>(m_vcRows.size());
    BeginInsertRows({}, iRow, iRow);
    m_vcRows.push_back({idElement, std::move(pElement), std::move(pItem)});
    if (!m_hashRows.isEmpty()) {
        m_hashRows.insert(idElement, iRow);
    } else if (m_vcRows.size() > RowsWithoutHash) {
        for (int iEach = 0; iEach <= iRow; ++iEach)
            m_hashRows.insert(m_vcRows[iEach].idElement, iEach);
    }
    EndInsertRows();
}

void CElementListModel::RemoveElement(ID idElement)
{
    const int iRow = FindRow(idElement);
    if (iRow < 0)
        return;
    BeginRemoveRows({}, iRow, iRow);
    // The item and the element are kept until the removal has been announced, so that a look-up
    // is safe meanwhile.
    const Row removed = std::move(m_vcRows[iRow]);
    m_pRemoving = removed.pElement.get();
    m_idRemoving = idElement;
    m_vcRows.erase(m_vcRows.begin() + iRow);
    if (!m_hashRows.isEmpty()) {
        m_hashRows.remove(idElement);
        for (int iLater = iRow; iLater < static_cast<int>(m_vcRows.size()); ++iLater)
            m_hashRows[m_vcRows[iLater].idElement] = iLater;
    }
    EndRemoveRows();
    m_pRemoving = nullptr;
}

void CElementListModel::UpdateName(ID idElement)
{
    if (const QModelIndex miRow = GetElementIndex(idElement); miRow.isValid())
        setData(miRow, ConvertToUnicode(GetElement(idElement)->GetName()), Qt::DisplayRole);
}

QModelIndex CElementListModel::index(int row, int column, const QModelIndex& parent) const
{
    return hasIndex(row, column, parent) ? createIndex(row, column) : QModelIndex();
}

int CElementListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_vcRows.size());
}

QVariant CElementListModel::data(const QModelIndex& index, int role) const
{
    const QStandardItem* pItem = GetItem(index);
    if (!pItem)
        return {};
    if (QVariant value = pItem->data(role); value.isValid())
        return value;
    // What every row of the kind shows is not kept in each item.
    const ElementRowStruct& row = ElementRowOf(m_enumKind);
    if (role == Qt::DecorationRole)
        return Tesselkit::SharedIcon(row.szIcon);
    if (role == NodeTypeRole)
        return static_cast<int>(row.enumNodeType);
    if (role == row.enumIDRole)
        return m_vcRows[index.row()].idElement;
    return {};
}

bool CElementListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    QStandardItem* pItem = GetItem(index);
    if (!pItem)
        return false;
    if (const QVector<int> roles = Tesselkit::SetItemData(*pItem, value, role); !roles.isEmpty())
        ChangeData(index, index, roles);
    return true;
}

Qt::ItemFlags CElementListModel::flags(const QModelIndex& index) const
{
    const QStandardItem* pItem = GetItem(index);
    return pItem ? pItem->flags() : Qt::NoItemFlags;
}

QStandardItem* CElementListModel::GetItem(const QModelIndex& index) const
{
    return checkIndex(index, CheckIndexOption::IndexIsValid) ? m_vcRows[index.row()].pItem.get()
                                                             : nullptr;
}

QStandardItem* CElementListModel::CreateItem(IElement* pElement) const
{
    if (m_enumKind != ElementKind::Camera)
        return new Tesselkit::CStandardItem(ConvertToUnicode(pElement->GetName()));
    auto* pCamera = static_cast<ICamera*>(pElement);
    QStandardItem* pItem = m_pCameraFactory ? m_pCameraFactory->CreateCameraItem(pCamera) : nullptr;
    return pItem ? pItem : new CCameraNickNameItem(pCamera);
}

} // namespace Strativa
