#include "windows/CAboutDlg.h"

#include <QLabel>
#include <QPushButton>

#include "resources/Resources.h"
#include "windows/MainIcon.h"

namespace {

constexpr int kBaseX = 6;   // pixels per 4 horizontal dialog units
constexpr int kBaseY = 13;  // pixels per 8 vertical dialog units

// The dialog's words come from its resource; marked here for the translation tools. The
// product's name and its version are shown as they are.
[[maybe_unused]] constexpr const char* kShownWords[] = {
    QT_TRANSLATE_NOOP("CAboutDlg", "About ORV"),
    QT_TRANSLATE_NOOP("CAboutDlg", "OK"),
};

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
        const QString text = QString::fromUtf8(item.text);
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
