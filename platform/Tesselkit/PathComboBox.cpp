#include "Tesselkit/PathComboBox.h"

#include <QFileInfo>

namespace Tesselkit {

CPathComboBox::CPathComboBox(QWidget* parent) : CComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(NoInsert);
    setCompleter(nullptr);
    setToolTip(tr("Type a path, or click the arrow to browse."));
}

void CPathComboBox::showPopup()
{
    auto* chooser = new QFileDialog(this, m_strTitle, QFileInfo(currentText()).path(), m_strFilter);
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    chooser->setFileMode(m_fileMode);
    connect(chooser, &QFileDialog::fileSelected, this, &QComboBox::setEditText);
    chooser->open();
    // Releases the arrow, which the combo box keeps pressed until its list closes.
    hidePopup();
}

} // namespace Tesselkit
