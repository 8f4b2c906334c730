#pragma once

#include "Tesselkit/BaseDialogWithBottom.h"

#include <memory>

namespace Ui {
class CEMapInputInfo;
}

namespace Cartolane {

/// Asks for a map's name and picture, and on "OK" copies the picture into the map folder. It does
/// not touch the map data.
class CEMapAddMap : public Tesselkit::CBaseDialogWithBottom
{
    Q_OBJECT

public:
    explicit CEMapAddMap(QWidget* pParent = nullptr);
    ~CEMapAddMap() override;

    void SetMapName(const QString& strName);
    void SetFilePath(const QString& strPath);

    /// Trimmed.
    QString GetMapName() const;
    /// Once accepted: the path of a new copy, also when the picture was left unchanged.
    QString GetFilePath() const { return m_strFilePath; }

protected:
    void keyPressEvent(QKeyEvent* pEvent) override;

private:
    void ClickedOKBtn();

    std::unique_ptr<Ui::CEMapInputInfo> m_ui;
    QString m_strFilePath;
};

} // namespace Cartolane
