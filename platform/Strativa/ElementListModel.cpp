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
    : CStandardItemModel(0, 1, pParent),
      m_enumKind(enumKind),
      m_pGroupMgr(pGroupMgr),
      m_pCameraFactory(pCameraFactory)
{}

QModelIndex CElementListModel::GetElementIndex(ID idElement) const
{
    return indexFromItem(m_hashRows.value(idElement).pItem);
}

IElement* CElementListModel::GetElement(ID idElement) const
{
    return m_hashRows.value(idElement).pElement.get();
}

void CElementListModel::AddElement(ID idElement)
{
    if (m_hashRows.contains(idElement))
        return;
    const std::shared_ptr<IElement> pElement = HoldElement(m_pGroupMgr, m_enumKind, idElement);
    if (!pElement)
        return;

    const ElementRowStruct& row = ElementRowOf(m_enumKind);
    QStandardItem* pItem = CreateItem(pElement.get());
    pItem->setIcon(Tesselkit::SharedIcon(row.szIcon));
    pItem->setData(static_cast<int>(row.enumNodeType), NodeTypeRole);
    pItem->setData(idElement, row.enumIDRole);
    m_hashRows.insert(idElement, {pElement, pItem});
    appendRow(pItem);
}

void CElementListModel::RemoveElement(ID idElement)
{
    const auto it = m_hashRows.find(idElement);
    if (it == m_hashRows.end())
        return;
    // Taken out rather than deleted, so that a look-up is safe while the removal is announced.
    const QList<QStandardItem*> listItems = takeRow(it->pItem->row());
    m_hashRows.remove(idElement);
    qDeleteAll(listItems);
}

void CElementListModel::UpdateName(ID idElement)
{
    if (const Row row = m_hashRows.value(idElement); row.pItem)
        row.pItem->setText(ConvertToUnicode(row.pElement->GetName()));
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
