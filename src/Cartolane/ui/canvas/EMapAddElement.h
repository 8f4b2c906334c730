#pragma once

#include "Cartolane/ui/ElementKinds.h"
#include "Tesselkit/BaseDialogWithBottom.h"
#include "Tesselkit/MultiPairData.h"

#include <QColor>
#include <QMap>

#include <memory>

class QAbstractItemModel;
class QStandardItem;
class QStandardItemModel;

namespace Ui {
class CEMapAddElementClass;
}

namespace Cartolane {

struct ElementInfoStruct
{
    /// The host's resource or, for a hot zone, the map to lead to.
    int nElementID = NoID;
    QString strName;
    QColor color;
    int iIconIndex = -1;
};

/// Collects the operator's choices for new elements of one kind or, after `SetModifyElement`, for
/// one that exists. It does not touch the map. Its owner connects the three signals, to show a
/// modification while it is being made.
class CEMapAddElement : public Tesselkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CEMapAddElement(DialogKind enumKind, QWidget* pParent = nullptr);
    ~CEMapAddElement() override;

    /// Lists the free resources of the map tree's group, or the free maps of the other groups, and
    /// `miKeep` even when it is taken. False when there is none.
    bool FillElementTable(const QAbstractItemModel* pModel, const QModelIndex& miGroup,
                          const QModelIndex& miKeep);
    /// Comes before `SetModifyElement`. A colour or a code that is not offered stays until the
    /// operator picks another.
    void SetColorAndIcon(const QColor& color, int iIconIndex);
    /// False when the table has no such row: the modification must then be abandoned.
    [[nodiscard]] bool SetModifyElement(uint uElementID, const QString& strName);

    // The results of a modification.
    /// Not trimmed.
    QString GetName() const;
    QColor GetColor() const { return m_color; }
    int GetIconIndex() const { return m_iIconIndex; }
    /// By element id. Once the dialog is accepted it holds the checked rows: at least one, and for
    /// a modification exactly one.
    QMap<uint, ElementInfoStruct> GetElementInfoMap() const { return m_mapElements; }

    /// Between a colour and its place in the list; what is not in the list counts as the first.
    static void ConvertElementColor(int& iIndex, QColor& color, bool bIndexToColor);

public slots:
    void OnTableClicked(const QModelIndex& index);
    void OnClickedOKBtn();
    void OnColorChanged(int iIndex);
    void OnIconChanged(int iIndex);
    void OnEditingFinished(const QModelIndex& index);
    void OnComboBoxTextChanged(const QModelIndex& index);

signals:
    // `iElementType` is the `DialogKind`. Colour and icon are reported for a modification only.
    void SingalElementColorChange(int iElementType, const QColor& color);
    void SingalElementIconChange(int iElementType, int iIconIndex);
    void SingalElementNameChange(int iElementType, const QString& strName);

private slots:
    void OnElementNameChanged(const QString& strName);

private:
    enum Column { ElementColumn, NameColumn, ColorColumn, IconColumn, ColumnCount };
    /// The element's id in the first column, the code in an icon choice.
    static constexpr int ValueRole = Qt::UserRole + 1;

    struct KindTexts
    {
        QString strElementHeader;
        QString strElementLabel;
        QString strNothingChecked;
    };

    static QColor ColorAt(int iIndex);
    KindTexts GetKindTexts() const;
    void SetUpTexts();
    void SetUpChoices();
    void SetUpTable();
    void ShowModifyWidgets(bool bShown);
    void AppendRow(const QModelIndex& miSource);

    uint GetElementID(int iRow) const;
    bool IsChecked(int iRow) const;
    void OnItemChanged(QStandardItem* pItem);
    bool ConfirmAddition();
    bool ConfirmModification();

    const std::unique_ptr<Ui::CEMapAddElementClass> m_ui;
    const ElementKindInfo& m_kind;
    QStandardItemModel* const m_pTableModel;
    QMap<uint, ElementInfoStruct> m_mapElements;
    QList<Tesselkit::CMultiPairData> m_listColorChoices;
    QList<Tesselkit::CMultiPairData> m_listIconChoices;
    QColor m_color;
    int m_iIconIndex = 0;
    /// The row of the element under modification; none while elements are added.
    std::optional<int> m_modifiedRow;
    QString m_strElementName;
};

} // namespace Cartolane
