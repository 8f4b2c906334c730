#include "Cartolane/ui/canvas/EMapAddElement.h"

#include "Cartolane/ui/canvas/EMapElementNode.h"
#include "Cartolane/ui/canvas/EditValidateTableDelegate.h"
#include "Tesselkit/RegExpValidator.h"
#include "Tesselkit/StandardItem.h"
#include "ui_EMapAddElement.h"

#include <QHeaderView>
#include <QStandardItemModel>

using Tesselkit::CMultiPairData;

namespace Cartolane {

namespace {

constexpr QSize DialogSize(540, 480);
constexpr int ColumnWidths[] = {175, 150, 85};

struct NamedColor
{
    const char* szName;
    QRgb rgb;
};

constexpr NamedColor Colors[] = {
    {QT_TRANSLATE_NOOP("Cartolane::CEMapAddElement", "Green"), CEMapElementNode::DefaultColor},
    {QT_TRANSLATE_NOOP("Cartolane::CEMapAddElement", "White"), qRgb(240, 240, 240)},
    {QT_TRANSLATE_NOOP("Cartolane::CEMapAddElement", "Red"), qRgb(240, 60, 60)},
    {QT_TRANSLATE_NOOP("Cartolane::CEMapAddElement", "Yellow"), qRgb(250, 250, 70)},
    {QT_TRANSLATE_NOOP("Cartolane::CEMapAddElement", "Gray"), qRgb(140, 140, 140)},
    {QT_TRANSLATE_NOOP("Cartolane::CEMapAddElement", "Blue"), qRgb(55, 85, 240)},
    {QT_TRANSLATE_NOOP("Cartolane::CEMapAddElement", "Black"), qRgb(50, 50, 50)},
};
constexpr int ColorCount = std::size(Colors);

/// A cell that shows the first of its choices.
QStandardItem* CreateChoiceItem(const QList<CMultiPairData>& listChoices)
{
    auto* pItem = new QStandardItem(listChoices.first().GetData(Qt::DisplayRole).toString());
    pItem->setData(listChoices.first().GetData(Qt::DecorationRole), Qt::DecorationRole);
    pItem->setData(QVariant::fromValue(listChoices), Tesselkit::ChoicesRole);
    return pItem;
}

} // namespace

CEMapAddElement::CEMapAddElement(DialogKind enumKind, QWidget* pParent)
    : CBaseDialogWithBottom(pParent),
      m_ui(std::make_unique<Ui::CEMapAddElementClass>()),
      m_kind(KindOfDialog(enumKind)),
      m_pTableModel(new QStandardItemModel(0, ColumnCount, this)),
      m_color(ColorAt(0)),
      m_iIconIndex(m_kind.vcIcons.front().iCode)
{
    m_ui->setupUi(GetSetUpUiWidget());
    SetCloseBtnVisible(true);
    SetUpTexts();
    SetUpChoices();
    SetUpTable();
    ShowModifyWidgets(false);
    resize(DialogSize);
    m_ui->m_pEditName->setValidator(new Tesselkit::CRegExpValidator(MaxNameBytes, this));

    using Self = CEMapAddElement;
    using Tesselkit::CTableView;
    const auto currentIndexChanged = qOverload<int>(&QComboBox::currentIndexChanged);
    ReConnect(GetConfirmBtn(), this, &Self::OnClickedOKBtn);
    connect(m_ui->m_pTable, &CTableView::SignalClicked, this, &Self::OnTableClicked);
    connect(m_ui->m_pTable, &CTableView::SignalEditingFinished, this, &Self::OnEditingFinished);
    connect(m_ui->m_pTable, &CTableView::SignalComboBoxTextChanged, this,
            &Self::OnComboBoxTextChanged);
    connect(m_pTableModel, &QStandardItemModel::itemChanged, this, &Self::OnItemChanged);
    connect(m_ui->m_pcomboBoxColor, currentIndexChanged, this, &Self::OnColorChanged);
    connect(m_ui->m_pComboBoxIcon, currentIndexChanged, this, &Self::OnIconChanged);
    connect(m_ui->m_pEditName, &Tesselkit::CValidateLineEdit::SignalTextChanged, this,
            &Self::OnElementNameChanged);
}

CEMapAddElement::~CEMapAddElement()
{
    // An editor that is still open would report its text while the widgets are torn down.
    m_ui->m_pTable->disconnect(this);
    m_pTableModel->disconnect(this);
}

QColor CEMapAddElement::ColorAt(int iIndex)
{
    return Colors[iIndex >= 0 && iIndex < ColorCount ? iIndex : 0].rgb;
}

void CEMapAddElement::ConvertElementColor(int& iIndex, QColor& color, bool bIndexToColor)
{
    if (bIndexToColor) {
        color = ColorAt(iIndex);
        return;
    }
    iIndex = ColorCount - 1;
    while (iIndex > 0 && ColorAt(iIndex) != color)
        --iIndex;
}

CEMapAddElement::KindTexts CEMapAddElement::GetKindTexts() const
{
    switch (m_kind.enumDialogKind) {
    case CameraDialog:
        return {tr("Associated Camera"), tr("Associated Camera:"),
                tr("Please select the cameras to be added as hot spot.")};
    case HotRegionDialog:
        return {tr("Associated Map"), tr("Associated Map:"),
                tr("Please select the maps to be added as hot zone.")};
    case AlarmInputDialog:
        return {tr("Associated Alarm"), tr("Associated Alarm:"),
                tr("Please select the alarmIns to be added as hot spot.")};
    case RegionDialog:
        return {tr("Associated Region"), tr("Associated Region") + ':',
                tr("Please select the regions to be added as hot spot.")};
    case DoorDialog:
        return {tr("Associated Door"), tr("Associated Door") + ':',
                tr("Please select the doors to be added as hot spot.")};
    case AlarmOutputDialog:
        return {tr("Associated Alarm Output"), tr("Associated Alarm Output:"),
                tr("Please select the alarm outputs to be added as hot spot.")};
    }
    return {};
}

void CEMapAddElement::SetUpTexts()
{
    const KindTexts texts = GetKindTexts();
    const bool bZone = m_kind.enumDialogKind == HotRegionDialog;
    m_ui->m_pLabelInfo->setText(texts.strElementLabel);
    m_ui->m_pLabelName->setText(bZone ? tr("HotRegion Name:") : tr("Hotspot Name:"));
    m_ui->m_plabelColor->setText(bZone ? tr("HotRegion Color:") : tr("Hotspot Color:"));
    m_ui->m_plabelIcon->setText(bZone ? tr("HotRegion Icon:") : tr("Hotspot Icon:"));
    m_pTableModel->setHorizontalHeaderLabels({
        texts.strElementHeader,
        bZone ? tr("HotRegion Name") : tr("Hotspot Name"),
        bZone ? tr("HotRegion Color") : tr("Hotspot Color"),
        bZone ? tr("HotRegion Icon") : tr("Hotspot Icon"),
    });
}

void CEMapAddElement::SetUpChoices()
{
    for (const NamedColor& color : Colors) {
        const QString strText = "  " + tr(color.szName);
        const QIcon icon(QString(":/OvraClient/eMap/Images/eMap/Camera") + color.szName + ".png");
        CMultiPairData choice;
        choice.SetData(Qt::DisplayRole, strText);
        choice.SetData(Qt::DecorationRole, icon);
        m_listColorChoices.append(choice);
        m_ui->m_pcomboBoxColor->addItem(icon, strText);
    }
    for (const auto& [iCode, szSmallPicture] : m_kind.vcIcons) {
        const QIcon icon(szSmallPicture);
        CMultiPairData choice;
        choice.SetData(Qt::DecorationRole, icon);
        choice.SetData(ValueRole, iCode);
        m_listIconChoices.append(choice);
        m_ui->m_pComboBoxIcon->addItem(icon, QString(), iCode);
    }
}

void CEMapAddElement::SetUpTable()
{
    for (int iColumn = 0; iColumn < ColumnCount; ++iColumn) {
        m_pTableModel->horizontalHeaderItem(iColumn)->setTextAlignment(Qt::AlignLeft
                                                                       | Qt::AlignVCenter);
    }
    QStandardItem* pElementHeader = m_pTableModel->horizontalHeaderItem(ElementColumn);
    pElementHeader->setCheckState(Qt::Unchecked);
    pElementHeader->setData(true, Tesselkit::HeaderCheckBoxRole);

    Tesselkit::CTableView* pTable = m_ui->m_pTable;
    pTable->setItemDelegate(new CEditValidateTableDelegate(pTable));
    pTable->setModel(m_pTableModel);
    for (int iColumn = 0; iColumn < IconColumn; ++iColumn) {
        pTable->setColumnWidth(
            iColumn, std::max(ColumnWidths[iColumn], pTable->header()->sectionSizeHint(iColumn)));
    }
    // The first column gives way to long headers, so that no scroll bar is needed.
    pTable->header()->setStretchLastSection(false);
    pTable->header()->setSectionResizeMode(ElementColumn, QHeaderView::Stretch);
    pTable->setColumnWidth(IconColumn, pTable->header()->sectionSizeHint(IconColumn));
}

void CEMapAddElement::ShowModifyWidgets(bool bShown)
{
    for (QWidget* pWidget : std::initializer_list<QWidget*>{
             m_ui->m_pLabelName, m_ui->m_pEditName, m_ui->m_pLabelInfo, m_ui->m_plabelColor,
             m_ui->m_pcomboBoxColor, m_ui->m_plabelIcon, m_ui->m_pComboBoxIcon})
        pWidget->setVisible(bShown);
    m_ui->m_pTable->setHeaderHidden(bShown);
    for (int iColumn = NameColumn; iColumn < ColumnCount; ++iColumn)
        m_ui->m_pTable->setColumnHidden(iColumn, bShown);
}

void CEMapAddElement::AppendRow(const QModelIndex& miSource)
{
    const uint uID = miSource.data(m_kind.iIDRole).toUInt();
    const QString strName = miSource.data().toString();
    m_mapElements[uID] = {static_cast<int>(uID), strName, ColorAt(0), m_kind.vcIcons.front().iCode};

    auto* pElementItem = new Tesselkit::CStandardItem(strName);
    pElementItem->setCheckable(true);
    pElementItem->setData(uID, ValueRole);
    auto* pNameItem = new QStandardItem(strName);
    pNameItem->setData(static_cast<int>(MaxNameBytes), Tesselkit::EditLengthRole);
    pNameItem->setData(true, CEditValidateTableDelegate::ValidatedEditRole);
    m_pTableModel->appendRow({pElementItem, pNameItem, CreateChoiceItem(m_listColorChoices),
                              CreateChoiceItem(m_listIconChoices)});
}

} // namespace Cartolane
