#include "Tesselkit/WidgetChoosen.h"

#include <QHBoxLayout>

namespace Tesselkit {

CWidgetChoosen::CWidgetChoosen(QWidget* parent) : CScrollStrip(parent)
{
    GetRow()->setSpacing(3);
    GetRow()->addStretch();
}

void CWidgetChoosen::AddWidget(QWidget* widget)
{
    GetRow()->insertWidget(GetRow()->count() - 1, widget);
}

} // namespace Tesselkit
