#pragma once

#include "Tesselkit/ComboBox.h"

#include <QFileDialog>

namespace Tesselkit {

/// A path that is typed, or picked with the file chooser that opens in place of a list.
/// `currentText` is the path and `setEditText` sets it.
class CPathComboBox : public CComboBox
{
    Q_OBJECT

public:
    explicit CPathComboBox(QWidget* parent = nullptr);

    void SetFileMode(QFileDialog::FileMode mode) { m_fileMode = mode; }
    void SetTitle(const QString& title) { m_strTitle = title; }
    void SetFilter(const QString& filter) { m_strFilter = filter; }

    void showPopup() override;

private:
    QFileDialog::FileMode m_fileMode = QFileDialog::AnyFile;
    QString m_strTitle;
    QString m_strFilter;
};

} // namespace Tesselkit
