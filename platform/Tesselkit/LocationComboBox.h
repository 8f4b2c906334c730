#pragma once

#include "Tesselkit/ComboBox.h"

#include <QPointer>

namespace Tesselkit {

class CFilterViewContainer;

/// A combo box whose pop-up shows a separate model, the location model, in a view container. What
/// is chosen there, and what the box's own list shows, is up to the subclass.
class CLocationComboBox : public CComboBox
{
    Q_OBJECT

public:
    using CComboBox::CComboBox;

    /// `container` should be a child of the box.
    void SetViewContainer(CFilterViewContainer* container);
    /// A negative width or height stands for the box's width or the container's own height.
    void SetViewSize(int width, int height) { m_viewSize = QSize(width, height); }

    /// Not owned. Connects the model to the three slots below.
    void SetLocationModel(QAbstractItemModel* model);
    QAbstractItemModel* GetLocationModel() const { return m_pLocationModel; }

    void showPopup() override;
    void hidePopup() override;

protected:
    virtual void OnRowsInserted(const QModelIndex& /*parent*/, int /*first*/, int /*last*/) {}
    virtual void OnRowsRemoved(const QModelIndex& /*parent*/, int /*first*/, int /*last*/) {}
    virtual void OnDataChanged(const QModelIndex& /*topLeft*/, const QModelIndex& /*bottomRight*/)
    {}

private:
    CFilterViewContainer* m_pContainer = nullptr;
    QPointer<QAbstractItemModel> m_pLocationModel;
    QSize m_viewSize;
};

} // namespace Tesselkit
