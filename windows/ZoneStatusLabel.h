#pragma once

#include <QLabel>

// The line under the zone list that names the chosen zone ("Chosen: Adak — United States —
// UTC-10:00"). In a column too narrow for it the middle gives way, never the UTC offset at its
// end, as in the list's rows; text() keeps the whole line, which a screen reader reads.
class ZoneStatusLabel : public QLabel {
    Q_OBJECT

  public:
    using QLabel::QLabel;

    // The line as it is painted in the label's present width.
    QString ShownText() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
};
