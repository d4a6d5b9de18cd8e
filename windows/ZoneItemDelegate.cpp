#include "windows/ZoneItemDelegate.h"

#include <QApplication>
#include <QStyle>

#include "windows/ZoneListModel.h"

QString ZoneItemDelegate::ShownText(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    QStyleOptionViewItem shown = option;
    initStyleOption(&shown, index);
    return shown.text;
}

void ZoneItemDelegate::initStyleOption(QStyleOptionViewItem* option,
                                       const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const QString offset = index.data(ZoneListModel::OffsetTextRole).toString();
    if (offset.isEmpty() || option->rect.isEmpty()) return;
    const QWidget* widget = option->widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    // The room the style leaves the text: its rectangle less the focus frame's margins.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const int width =
        style->subElementRect(QStyle::SE_ItemViewItemText, option, widget).width() - 2 * margin;
    option->text = FittedZoneText(option->text, offset, option->fontMetrics, width);
    // Whatever still overflows (a room narrower than the offset) goes at the start.
    option->textElideMode = Qt::ElideLeft;
}
