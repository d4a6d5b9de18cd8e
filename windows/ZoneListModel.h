#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QLocale>
#include <QSortFilterProxyModel>
#include <QString>
#include <QStringList>
#include <vector>

#include "core/TimeValue.h"
#include "zones/ZoneCatalog.h"

class QFontMetrics;

// The zone search's folding: compatibility decomposition with the combining marks dropped,
// then case folding, so "São Paulo" and "SAO PAULO" both fold to "sao paulo".
QString FoldForSearch(const QString& text);
// True when every white-space separated word of the query, folded, occurs somewhere in the
// folded key; a query of no words matches everything.
bool SearchMatches(const QString& foldedKey, const QString& query);

// The city a zone id names: its last part, '_' read as a space ("America/Sao_Paulo" gives
// "Sao Paulo").
QString ZoneCity(const QByteArray& id);
// "UTC+09:00", "UTC-03:30"; seconds are shown only where an offset has them.
QString UtcOffsetText(int seconds);
// A zone's text as it fits width pixels: whole when it fits, else the part before its
// offset (a text's end) shortened, so the offset always shows in full.
QString FittedZoneText(const QString& text, const QString& offset, const QFontMetrics& metrics,
                       int width);

struct ZoneEntry {
    QByteArray id;
    // A canonical zone, listed; else an old name (a link such as US/Pacific, or a zone of
    // the database's past), shown only when typed in full or chosen already.
    bool listed = true;
    // The name a zone chosen suggests for the city, from the id as the settings file keeps
    // names, whatever the list's language; an old name: its zone's.
    QString city;
    QString shownCity;       // the city in the list's language ("Wien")
    QString englishCity;     // ICU's English name ("Ho Chi Minh City"), which a search takes
    QString country;         // where the city is, in the list's language; empty for none
    QStringList countries;   // every country the zone serves, the city's first
    QString comment;         // the database's description, translated where it can be, or empty
    QString englishComment;  // the same as the database has it, which a search also takes
    int offsetSeconds = 0;   // at the instant the list was made
    // The city and countries in the list's language and in English, comment, id and old
    // names, folded.
    QString searchKey;

    // "Tokyo — Japan — UTC+09:00", "New York — United States — Eastern (most areas) —
    // UTC-04:00"; an old name first shows itself: "US/Pacific — Los Angeles — ...". The
    // comment of a zone of several countries tells where the others use it: left out.
    QString Text() const;
    // The same without the comment.
    QString ShortText() const;
};

// The zones a city may name, with their offset at one instant, their cities and countries
// named in one language: the canonical zones sorted by city as that language sorts, each old
// name beside the zone it stands for.
class ZoneListModel : public QAbstractListModel {
    Q_OBJECT

  public:
    enum Role { IdRole = Qt::UserRole + 1, SearchKeyRole, ListedRole, OffsetTextRole };

    ZoneListModel(const ZoneCatalog& catalog, TimeValue utc, const QLocale& language,
                  QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    const ZoneEntry& Entry(int row) const { return entries[row]; }
    int RowOf(const QByteArray& id) const;  // -1 for an id not listed

  private:
    std::vector<ZoneEntry> entries;
};

// The rows of a ZoneListModel that match a query as SearchMatches does: the listed zones and
// the pinned one (the city's zone, which may be an old name); any other old name only when
// the query is that id in full (case aside).
class ZoneFilterModel : public QSortFilterProxyModel {
    Q_OBJECT

  public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void SetQuery(const QString& query);
    void SetPinned(const QByteArray& id);

  protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

  private:
    QString query;
    QString foldedQuery;  // the query folded and trimmed, to compare with a whole id
    QByteArray pinned;
};
