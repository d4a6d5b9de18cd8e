#pragma once

#include <QStyledItemDelegate>

// Draws a zone list's rows so that a row too long for its room keeps its UTC offset whole:
// the style would cut the text at its end, which is where the offset stands.
class ZoneItemDelegate : public QStyledItemDelegate {
    Q_OBJECT

  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The text a row shows in option's rectangle.
    QString ShownText(const QStyleOptionViewItem& option, const QModelIndex& index) const;

  protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
