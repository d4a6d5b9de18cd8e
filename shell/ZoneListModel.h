#pragma once

#include <QAbstractListModel>
#include <QByteArray>
#include <QSortFilterProxyModel>
#include <QString>
#include <QStringList>
#include <vector>

#include "core/TimeValue.h"
#include "zones/ZoneCatalog.h"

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

struct ZoneEntry {
    QByteArray id;
    QString city;
    QString country;        // empty where the zone belongs to no country (Etc/UTC)
    QString comment;        // the database's description, often empty
    int offsetSeconds = 0;  // at the instant the list was made
    QString searchKey;      // city, country, comment and id, folded

    // "Tokyo — Japan — UTC+09:00"
    QString Text() const;
};

// The zones a city may name, with their offset at one instant, sorted by city.
class ZoneListModel : public QAbstractListModel {
    Q_OBJECT

  public:
    enum Role { IdRole = Qt::UserRole + 1, SearchKeyRole };

    ZoneListModel(const ZoneCatalog& catalog, TimeValue utc, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    const ZoneEntry& Entry(int row) const { return entries[row]; }
    int RowOf(const QByteArray& id) const;  // -1 for an id not listed

  private:
    std::vector<ZoneEntry> entries;
};

// The rows of a ZoneListModel that match a query as SearchMatches does.
class ZoneFilterModel : public QSortFilterProxyModel {
    Q_OBJECT

  public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void SetQuery(const QString& query);

  protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

  private:
    QString query;
};
