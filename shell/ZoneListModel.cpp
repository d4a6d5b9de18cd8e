/*
 * Turns the catalog's zone ids into a list sorted by city that can be searched. The list model's
 * constructor builds its entries once, each with its offset at the given instant and a folded
 * search key, and data() then hands them out by role. The filter model reads the key back through
 * SearchKeyRole and gives it to SearchMatches, which folds the query with the same FoldForSearch,
 * so key and query must keep sharing that folding.
 */
#include "shell/ZoneListModel.h"

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>
#include <algorithm>
#include <cstdlib>

QString FoldForSearch(const QString& text) {
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        const QChar::Category category = c.category();
        // Decomposition has already split "ã" into "a" and a combining tilde, so skipping the
        // marks leaves the bare letter.
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
            category == QChar::Mark_Enclosing) {
            continue;
        }
        folded += c;
    }
    return folded.toCaseFolded();
}

bool SearchMatches(const QString& foldedKey, const QString& query) {
    // simplified() turns tabs and line breaks into single spaces, so splitting at a space is
    // enough.
    const QStringList words =
        FoldForSearch(query).simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return std::all_of(words.begin(), words.end(),
                       [&](const QString& word) { return foldedKey.contains(word); });
}

QString ZoneCity(const QByteArray& id) {
    const QString text = QString::fromLatin1(id);
    // An id without a slash is its own last part: "UTC" stays "UTC".
    return text.section(QLatin1Char('/'), -1).replace(QLatin1Char('_'), QLatin1Char(' '));
}

QString UtcOffsetText(int seconds) {
    // The sign is written separately, so the figures come from the magnitude: -12600 gives 12600 /
    // 3600 = 3 and 12600 / 60 % 60 = 30, hence "UTC-03:30".
    const int magnitude = std::abs(seconds);
    QString text = QStringLiteral("UTC%1%2:%3")
                       .arg(seconds < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                       .arg(magnitude / 3600, 2, 10, QLatin1Char('0'))
                       .arg(magnitude / 60 % 60, 2, 10, QLatin1Char('0'));
    if (magnitude % 60 != 0)
        text += QStringLiteral(":%1").arg(magnitude % 60, 2, 10, QLatin1Char('0'));
    return text;
}

QString ZoneEntry::Text() const {
    const QString dash = QStringLiteral(" \u2014 ");
    return country.isEmpty() ? city + dash + UtcOffsetText(offsetSeconds)
                             : city + dash + country + dash + UtcOffsetText(offsetSeconds);
}

namespace {

ZoneEntry MakeEntry(const QByteArray& id, const QDateTime& at) {
    const QTimeZone zone(id);
    ZoneEntry e;
    e.id = id;
    e.city = ZoneCity(id);
    if (zone.country() != QLocale::AnyCountry) e.country = QLocale::countryToString(zone.country());
    e.comment = zone.comment();
    e.offsetSeconds = zone.offsetFromUtc(at);
    // The line breaks keep a query word from matching across two fields, as no query word holds
    // white space.
    e.searchKey = FoldForSearch(e.city + QLatin1Char('\n') + e.country + QLatin1Char('\n') +
                                e.comment + QLatin1Char('\n') + QString::fromLatin1(id));
    return e;
}

}  // namespace

ZoneListModel::ZoneListModel(const ZoneCatalog& catalog, TimeValue utc, QObject* parent)
    : QAbstractListModel(parent) {
    const QDateTime at = QDateTime::fromSecsSinceEpoch(utc, Qt::UTC);
    entries.reserve(catalog.Size());
    for (const std::string& id : catalog.Ids()) {
        entries.push_back(MakeEntry(QByteArray::fromStdString(id), at));
    }
    // Cities that compare equal keep the catalog's order.
    std::stable_sort(entries.begin(), entries.end(), [](const ZoneEntry& a, const ZoneEntry& b) {
        return QString::localeAwareCompare(a.city, b.city) < 0;
    });
}

int ZoneListModel::rowCount(const QModelIndex& parent) const {
    // The list is flat, so a valid parent, being a row itself, has no children.
    return parent.isValid() ? 0 : static_cast<int>(entries.size());
}

QVariant ZoneListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const ZoneEntry& e = entries[index.row()];
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            return e.Text();
        case Qt::ToolTipRole:
            return e.comment.isEmpty()
                       ? QString::fromLatin1(e.id)
                       : QString::fromLatin1(e.id) + QStringLiteral(": ") + e.comment;
        case IdRole:
            return e.id;
        case SearchKeyRole:
            return e.searchKey;
        default:
            return {};
    }
}

int ZoneListModel::RowOf(const QByteArray& id) const {
    // The rows are ordered by city, not by id, so the search is linear.
    for (std::size_t row = 0; row < entries.size(); ++row) {
        if (entries[row].id == id) return static_cast<int>(row);
    }
    return -1;
}

void ZoneFilterModel::SetQuery(const QString& text) {
    query = text;
    // Makes the proxy test its rows again; the new query must be stored first.
    invalidateFilter();
}

bool ZoneFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    return SearchMatches(index.data(ZoneListModel::SearchKeyRole).toString(), query);
}
