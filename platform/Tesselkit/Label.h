#pragma once

#include <QLabel>

namespace Tesselkit {

/// A label for texts that come from outside: neither its text nor its tool tip is read as markup.
class CLabel : public QLabel
{
    Q_OBJECT

public:
    explicit CLabel(QWidget* parent = nullptr);
    explicit CLabel(const QString& text, QWidget* parent = nullptr);

protected:
    bool event(QEvent* event) override;
};

} // namespace Tesselkit
