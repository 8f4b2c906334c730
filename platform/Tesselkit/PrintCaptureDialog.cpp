#include "Tesselkit/PrintCaptureDialog.h"

#include "Tesselkit/InformationDlg.h"
#include "Tesselkit/Label.h"

#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QVBoxLayout>

namespace Tesselkit {

namespace {

constexpr QSize PreviewSize(566, 400);
constexpr int PreviewMargin = 20;
constexpr int LinesPerPage = 20;

} // namespace

CPrintCaptureDialog::CPrintCaptureDialog(QWidget* parent)
    : CBaseDialogWithBottom(parent), m_pPreviewLabel(new CLabel)
{
    SetTitle(tr("Print Snapshot"));
    SetCloseBtnVisible(true);

    m_pPreviewLabel->setObjectName("m_pPreviewLabel");
    m_pPreviewLabel->setFixedSize(PreviewSize);
    m_pPreviewLabel->setAlignment(Qt::AlignCenter);
    (new QVBoxLayout(GetSetUpUiWidget()))->addWidget(m_pPreviewLabel, 0, Qt::AlignCenter);

    GetConfirmBtn()->setText(tr("Print"));
    GetConfirmBtn()->setEnabled(false);
    ReConnect(GetConfirmBtn(), this, &CPrintCaptureDialog::OnPrint);
}

void CPrintCaptureDialog::LoadPrint()
{
    m_picture = QImage(m_strPath);
    GetConfirmBtn()->setEnabled(!m_picture.isNull());
    if (m_picture.isNull()) {
        m_pPreviewLabel->setText(tr("The picture cannot be read."));
        return;
    }

    QPixmap paper(PreviewSize);
    paper.fill(Qt::white);
    QPainter painter(&paper);
    PaintPage(painter, paper.rect() - (QMargins() + PreviewMargin));
    painter.end();
    m_pPreviewLabel->setPixmap(paper);
}

bool CPrintCaptureDialog::Print(QPagedPaintDevice& device) const
{
    QPainter painter;
    if (m_picture.isNull() || !painter.begin(&device))
        return false;
    PaintPage(painter, painter.viewport());
    return painter.end();
}

void CPrintCaptureDialog::OnPrint()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    // Not on the stack: this dialog may be deleted while the printer is being chosen.
    const QPointer<QPrintDialog> chooser = new QPrintDialog(&printer, this);
    const bool chosen = chooser->exec() == Accepted;
    delete chooser;
    if (!chosen)
        return;
    if (Print(printer))
        accept();
    else
        CInformationDlg::ShowInformationAtScreenRightBottom(tr("Printing failed."), this);
}

void CPrintCaptureDialog::PaintPage(QPainter& painter, const QRect& page) const
{
    const int lineHeight = page.height() / LinesPerPage;
    QFont captionFont = font();
    captionFont.setPixelSize(lineHeight * 3 / 4);
    painter.setFont(captionFont);
    painter.setPen(Qt::black);
    painter.drawText(page, Qt::AlignLeft | Qt::AlignTop,
                     tr("Camera: %1\nTime: %2").arg(m_strName, m_strTime));

    const QRect room = page.adjusted(0, lineHeight * 5 / 2, 0, 0);
    QRect target(QPoint(), m_picture.size().scaled(room.size(), Qt::KeepAspectRatio));
    target.moveCenter(room.center());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_picture);
}

} // namespace Tesselkit
