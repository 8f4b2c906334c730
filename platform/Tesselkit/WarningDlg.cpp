#include "Tesselkit/WarningDlg.h"

#include "Fundix/Journal.h"
#include "Tesselkit/Label.h"
#include "Tesselkit/ScopedDialog.h"

#include <QHBoxLayout>
#include <QStyle>

namespace Tesselkit {

namespace {

constexpr int SignSize = 32;
constexpr int TextWidth = 300;

} // namespace

CWarningDlg::CWarningDlg(const QString& title, const QString& text, QWidget* parent,
                         const QPixmap& picture)
    : CBaseDialogWithBottom(parent)
{
    SetTitle(title);
    SetCloseBtnVisible(true);

    auto* sign = new QLabel;
    sign->setObjectName("m_pSignLabel");
    sign->setPixmap(picture.isNull()
                        ? style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(SignSize)
                        : picture);

    auto* message = new CLabel(text);
    message->setObjectName("m_pMessageLabel");
    message->setWordWrap(true);
    message->setMinimumWidth(TextWidth);

    auto* layout = new QHBoxLayout(GetSetUpUiWidget());
    layout->setContentsMargins(16, 16, 16, 10);
    layout->setSpacing(14);
    layout->addWidget(sign);
    layout->addWidget(message, 1);
}

void CWarningDlg::ShowMessageInfo(const QString& title, const QString& text, QWidget* parent)
{
    Fundix::Journal::Write(Fundix::Journal::Kind::Message, {{"place", "box"}, {"text", text}});

    auto* dialog = new CWarningDlg(title, text, parent, QPixmap());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->GetCancelBtn()->hide();
    dialog->show();
}

int CWarningDlg::CheckMessageInfo(const QString& title, const QString& text, QWidget* parent,
                                  const QPixmap& picture)
{
    const CScopedDialog dialog(new CWarningDlg(title, text, parent, picture));
    const bool bConfirmed = dialog.Run();
    Fundix::Journal::Write(Fundix::Journal::Kind::Client,
                           {{"command", "ask"}, {"question", text}, {"confirmed", bConfirmed}});
    return bConfirmed ? Confirmed : Declined;
}

} // namespace Tesselkit
