#include "Strativa/ElementListModel.h"

#include "Strativa/CameraNickNameItem.h"
#include "Strativa/LogicModelFactory.h"
#include "Tesselkit/SharedIcon.h"

using namespace ovraclient;
using Tesselkit::ConvertToUnicode;

namespace Strativa {

namespace {

template <class Element>
std::shared_ptr<IElement> Hold(IGroupManager* pManager, Element* pElement,
                               bool (IGroupManager::*release)(Element*))
{
    if (!pElement)
        return nullptr;
    return {pElement, [=](Element* pHeld) { (pManager->*release)(pHeld); }};
}

std::shared_ptr<IElement> HoldElement(IGroupManager* pManager, ElementKind enumKind, ID id)
{
    switch (enumKind) {
    case ElementKind::Camera:
        return Hold(pManager, pManager->GetCamera(id), &IGroupManager::ReleaseCamera);
    case ElementKind::AlarmInput:
        return Hold(pManager, pManager->GetAlarmInput(id), &IGroupManager::ReleaseAlarmInput);
    case ElementKind::Region:
        return Hold(pManager, pManager->GetRegion(id), &IGroupManager::ReleaseRegion);
    case ElementKind::Door:
        return Hold(pManager, pManager->GetDoor(id), &IGroupManager::ReleaseDoor);
    case ElementKind::AlarmOutput:
        return Hold(pManager, pManager->GetAlarmOutput(id), &IGroupManager::ReleaseAlarmOutput);
    }
    return nullptr;
}

} // namespace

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

QModelIndex CElementListModel::GetElementIndex(ID idElement) const
{
    const int iRow = m_hashElements.value(idElement, {nullptr, -1}).iRow;
    return iRow < 0 ? QModelIndex() : index(iRow, 0);
}

IElement* CElementListModel::GetElement(ID idElement) const
{
    return m_hashElements.value(idElement).pElement.get();
}

void CElementListModel::AddElement(ID idElement)
{
    if (m_hashElements.contains(idElement))
        return;
    std::shared_ptr<IElement> pElement = HoldElement(m_pGroupMgr, m_enumKind, idElement);
    if (!pElement)
        return;

    std::unique_ptr<QStandardItem> pItem(CreateItem(pElement.get()));
    const int iRow = static_cast<int>(m_vcRows.size());
    BeginInsertRows({}, iRow, iRow);
    m_vcRows.push_back({idElement, std::move(pItem)});
    m_hashElements.insert(idElement, {std::move(pElement), iRow});
    EndInsertRows();
}

void CElementListModel::RemoveElement(ID idElement)
{
    const auto it = m_hashElements.find(idElement);
    if (it == m_hashElements.end() || it->iRow < 0)
        return;
    const int iRow = it->iRow;
    BeginRemoveRows({}, iRow, iRow);
    // The item and the element are kept until the removal has been announced, so that a look-up
    // is safe meanwhile.
    const Row removed = std::move(m_vcRows[iRow]);
    m_vcRows.erase(m_vcRows.begin() + iRow);
    it->iRow = -1;
    for (int iLater = iRow; iLater < static_cast<int>(m_vcRows.size()); ++iLater)
        m_hashElements[m_vcRows[iLater].idElement].iRow = iLater;
    EndRemoveRows();
    m_hashElements.remove(idElement);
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
