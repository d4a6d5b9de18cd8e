#include "windows/CAboutDlg.h"

#include <QByteArray>
#include <QLabel>
#include <QPushButton>

#include "resources/Resources.h"
#include "windows/MainIcon.h"

namespace {

constexpr int kBaseX = 6;   // pixels per 4 horizontal dialog units
constexpr int kBaseY = 13;  // pixels per 8 vertical dialog units

// The dialog's words come from its resource; marked here for the translation tools.
[[maybe_unused]] constexpr const char* kShownWords[] = {
    QT_TRANSLATE_NOOP("CAboutDlg", "About ORV"),
    QT_TRANSLATE_NOOP("CAboutDlg", "OK"),
};

//: The product and its version (%1) in the About box, as the help names the product: the two
//: cities' names stay as they are, only "Clock" is the language's word. At most 204 pixels
//: wide in the dialog's 8-point font.
constexpr const char* kProductLine = QT_TRANSLATE_NOOP("CAboutDlg", "Veldor & Mar Tesa Clock %1");

// The resource's line of product and version, in the user's language; any other text as it is.
QString StaticText(const char* text) {
    const VersionResource& version = Version();
    if (QByteArray(text) != QByteArray(version.productName) + ' ' + version.fileVersion)
        return QString::fromUtf8(text);
    return CAboutDlg::tr(kProductLine).arg(QString::fromLatin1(version.fileVersion));
}

int Scale(int units, int base, int divisor) {
    return (units * base * 2 + divisor) / (2 * divisor);
}

}  // namespace

QRect CAboutDlg::ToPixels(int x, int y, int width, int height) {
    return QRect(Scale(x, kBaseX, 4), Scale(y, kBaseY, 8), Scale(width, kBaseX, 4),
                 Scale(height, kBaseY, 8));
}

CAboutDlg::CAboutDlg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    const DialogResource& t = AboutDialog();
    setWindowTitle(tr(t.caption));
    setFont(QFont(QString::fromLatin1(t.fontFace), t.pointSize));
    setFixedSize(ToPixels(0, 0, t.width, t.height).size());  // a modal frame: not resizable
    for (const DialogItemResource& item : t.items) {
        const QRect r = ToPixels(item.x, item.y, item.width, item.height);
        const QString text = StaticText(item.text);
        if (item.kind == DialogItemKind::Icon) {
            auto* icon = new QLabel(this);
            const QPixmap pixmap = MainIcon().pixmap(32, 32);
            icon->setPixmap(pixmap);
            icon->setGeometry(QRect(r.topLeft(), pixmap.size()));  // sized to the icon
        } else if (item.kind == DialogItemKind::StaticText) {
            auto* label = new QLabel(text, this);
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            label->setGeometry(r);
        } else {
            auto* button = new QPushButton(tr(item.text), this);
            button->setDefault(true);
            button->setGeometry(r);
            connect(button, &QPushButton::clicked, this, &QDialog::accept);
        }
    }
}
