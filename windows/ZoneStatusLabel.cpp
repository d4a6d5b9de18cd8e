/*
 * Each paint works the fitted line out afresh from the label's text, font and width, so no
 * shortened copy can go stale; a line that comes back unchanged is left to QLabel's own painting.
 */
#include "windows/ZoneStatusLabel.h"

#include <QPainter>
#include <QRegularExpression>
#include <QStyle>

#include "windows/ZoneListModel.h"

namespace {

// The UtcOffsetText a line ends with; empty when it ends otherwise.
QString TrailingOffset(const QString& text) {
    // Needs sign, hours and minutes at the end: "UTC-10:00" matches, a bare "UTC" does not.
    static const QRegularExpression offset(QStringLiteral("UTC[+-]\\d\\d:\\d\\d(:\\d\\d)?$"));
    const QRegularExpressionMatch m = offset.match(text);
    return m.hasMatch() ? m.captured() : QString();
}

}  // namespace

QString ZoneStatusLabel::ShownText() const {
    const QString whole = text();
    const QString offset = TrailingOffset(whole);
    // Fitting handles one line with an offset to protect; other text stays whole.
    if (offset.isEmpty() || whole.contains(u'\n')) return whole;
    return FittedZoneText(whole, offset, fontMetrics(), contentsRect().width());
}

void ZoneStatusLabel::paintEvent(QPaintEvent* event) {
    const QString shown = ShownText();
    if (shown == text()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    // drawItemText takes left and right literally, so they are swapped here for right-to-left
    // layouts.
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    style()->drawItemText(&painter, contentsRect(), static_cast<int>(align), palette(), isEnabled(),
                          shown, foregroundRole());
}
