#include "resources/Resources.h"

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QIcon>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>

namespace Resources {
namespace {

// The forms fix their widgets' sizes in pixels, for a narrow face of this size.
constexpr char FontFamily[] = "Liberation Sans";
constexpr int FontPixels = 12;
constexpr int DisabledAlpha = 110;

struct RoleColour
{
    QPalette::ColorRole role;
    QRgb enabled;
    QRgb disabled;
};

constexpr RoleColour Colours[] = {
    {QPalette::Window, 0x232932, 0x232932},
    {QPalette::WindowText, 0xdde3ea, 0x808b99},
    {QPalette::Base, 0x191e25, 0x20252d},
    {QPalette::AlternateBase, 0x1f252d, 0x1f252d},
    {QPalette::Text, 0xdde3ea, 0x808b99},
    {QPalette::PlaceholderText, 0x8d98a6, 0x66707d},
    {QPalette::Button, 0x343d49, 0x2a313b},
    {QPalette::ButtonText, 0xdde3ea, 0x808b99},
    {QPalette::BrightText, 0xffffff, 0xffffff},
    {QPalette::Highlight, 0x2f6fb7, 0x3a4451},
    {QPalette::HighlightedText, 0xffffff, 0xaab3bf},
    {QPalette::ToolTipBase, 0x11151a, 0x11151a},
    {QPalette::ToolTipText, 0xdde3ea, 0xdde3ea},
    {QPalette::Link, 0x6db3ff, 0x808b99},
    {QPalette::LinkVisited, 0xb79cff, 0x808b99},
    {QPalette::Light, 0x465160, 0x232932},
    {QPalette::Midlight, 0x3a4451, 0x3a4451},
    {QPalette::Mid, 0x2c333e, 0x2c333e},
    {QPalette::Dark, 0x14181d, 0x14181d},
    {QPalette::Shadow, 0x0b0d10, 0x0b0d10},
};

QPalette DarkPalette()
{
    QPalette palette;
    for (const RoleColour& colour : Colours) {
        palette.setColor(colour.role, QColor(colour.enabled));
        palette.setColor(QPalette::Disabled, colour.role, QColor(colour.disabled));
    }
    return palette;
}

/// Fusion with our warning sign. Disabled icons fade, since greying leaves a white glyph as it is.
class CSkinStyle : public QProxyStyle
{
public:
    CSkinStyle() : QProxyStyle("Fusion") {}

    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap,
                                const QStyleOption* option) const override
    {
        if (mode != QIcon::Disabled)
            return pixmap;
        QPixmap faded = QProxyStyle::generatedIconPixmap(mode, pixmap, option);
        QPainter painter(&faded);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        painter.fillRect(faded.rect(), QColor(0, 0, 0, DisabledAlpha));
        painter.end();
        return faded;
    }

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override
    {
        return icon == SP_MessageBoxWarning ? QIcon(":/Tesselkit/Skin/Warning.png")
                                            : QProxyStyle::standardIcon(icon, option, widget);
    }
};

QString ReadSheet(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

void ApplySkin(QApplication& application)
{
    QApplication::setStyle(new CSkinStyle);
    QApplication::setPalette(DarkPalette());
    QFont font(FontFamily);
    font.setPixelSize(FontPixels);
    QApplication::setFont(font);
    // The PTZ panel's form asks for a face that is rarely installed.
    QFont::insertSubstitution("宋体", FontFamily);
    QApplication::setWindowIcon(QIcon(":/OvraClient/Host/Application.png"));
    // Play windows turn up in dialogs that load no sheet of their own.
    application.setStyleSheet(
        ReadSheet(":/OvraClient/Qss/Qss/Host/Skin.qss")
        + ReadSheet(":/OvraClient/Qss/Qss/OvraPlayWindow/OvraPlayWindow.qss"));
}

} // namespace Resources
