#include "windows/ZoneListModel.h"

#include <QDateTime>
#include <QLocale>
#include <QTimeZone>
#include <algorithm>
#include <cstdlib>
#include <map>

QString FoldForSearch(const QString& text) {
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        const QChar::Category category = c.category();
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
            category == QChar::Mark_Enclosing) {
            continue;
        }
        folded += c;
    }
    return folded.toCaseFolded();
}

bool SearchMatches(const QString& foldedKey, const QString& query) {
    const QStringList words =
        FoldForSearch(query).simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return std::all_of(words.begin(), words.end(),
                       [&](const QString& word) { return foldedKey.contains(word); });
}

QString ZoneCity(const QByteArray& id) {
    const QString text = QString::fromLatin1(id);
    return text.section(QLatin1Char('/'), -1).replace(QLatin1Char('_'), QLatin1Char(' '));
}

QString UtcOffsetText(int seconds) {
    const int magnitude = std::abs(seconds);
    QString text = QStringLiteral("UTC%1%2:%3")
                       .arg(seconds < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                       .arg(magnitude / 3600, 2, 10, QLatin1Char('0'))
                       .arg(magnitude / 60 % 60, 2, 10, QLatin1Char('0'));
    if (magnitude % 60 != 0)
        text += QStringLiteral(":%1").arg(magnitude % 60, 2, 10, QLatin1Char('0'));
    return text;
}

namespace {

QString EntryText(const ZoneEntry& e, bool withComment) {
    QStringList parts;
    if (!e.listed) parts << QString::fromLatin1(e.id);
    parts << e.city;
    if (!e.country.isEmpty()) parts << e.country;
    if (withComment && !e.comment.isEmpty() && e.countries.size() == 1) parts << e.comment;
    parts << UtcOffsetText(e.offsetSeconds);
    return parts.join(QStringLiteral(" \u2014 "));
}

}  // namespace

QString ZoneEntry::Text() const {
    return EntryText(*this, true);
}

QString ZoneEntry::ShortText() const {
    return EntryText(*this, false);
}

namespace {

QString CountryName(const std::string& code) {
    const QString text = QString::fromStdString(code);
    const QLocale::Territory territory = QLocale::codeToTerritory(text);
    return territory == QLocale::AnyTerritory ? text : QLocale::territoryToString(territory);
}

// "Europe/Zurich: Switzerland, Germany, Liechtenstein: Büsingen"
QString ToolTip(const ZoneEntry& e) {
    QString text = QString::fromLatin1(e.id);
    if (!e.countries.isEmpty())
        text += QStringLiteral(": ") + e.countries.join(QStringLiteral(", "));
    if (!e.comment.isEmpty()) text += QStringLiteral(": ") + e.comment;
    return text;
}

void SetSearchKey(ZoneEntry& e, const QStringList& oldNames) {
    QStringList words{e.city};
    words << e.countries << e.comment << QString::fromLatin1(e.id) << oldNames;
    e.searchKey = FoldForSearch(words.join(QLatin1Char('\n')));
}

ZoneEntry ListedEntry(const ZonePlace& place, const QDateTime& at) {
    ZoneEntry e;
    e.id = QByteArray::fromStdString(place.id);
    e.city = ZoneCity(e.id);
    for (const std::string& code : place.countries) e.countries << CountryName(code);
    if (!e.countries.isEmpty()) e.country = e.countries.front();
    e.comment = QString::fromStdString(place.comment);
    e.offsetSeconds = QTimeZone(e.id).offsetFromUtc(at);
    return e;
}

// An old name: its own offset, the rest from the listed zone it stands for, if any.
ZoneEntry OldNameEntry(const QByteArray& id, const ZoneEntry* zone, const QDateTime& at) {
    ZoneEntry e;
    e.id = id;
    e.listed = false;
    const QTimeZone qzone(id);
    e.offsetSeconds = qzone.offsetFromUtc(at);
    if (zone) {
        e.city = zone->city;
        e.country = zone->country;
        e.countries = zone->countries;
        e.comment = zone->comment;
    } else {
        e.city = ZoneCity(id);
        if (qzone.territory() != QLocale::AnyTerritory) {
            e.country = QLocale::territoryToString(qzone.territory());
            e.countries << e.country;
        }
    }
    return e;
}

}  // namespace

ZoneListModel::ZoneListModel(const ZoneCatalog& catalog, TimeValue utc, QObject* parent)
    : QAbstractListModel(parent) {
    const QDateTime at = QDateTime::fromSecsSinceEpoch(utc, Qt::UTC);
    std::map<std::string, QStringList> oldNames;  // zone id -> the old names standing for it
    std::vector<ZoneEntry> listed;
    for (const ZonePlace& place : catalog.Places()) listed.push_back(ListedEntry(place, at));
    std::map<std::string, std::size_t> listedRow;
    for (std::size_t i = 0; i < listed.size(); ++i) listedRow[listed[i].id.toStdString()] = i;
    std::vector<ZoneEntry> old;
    for (const std::string& id : catalog.Ids()) {
        if (listedRow.count(id)) continue;
        const auto zone = listedRow.find(catalog.Canonical(id));
        const ZoneEntry* target = zone == listedRow.end() ? nullptr : &listed[zone->second];
        old.push_back(OldNameEntry(QByteArray::fromStdString(id), target, at));
        if (target) oldNames[zone->first] << QString::fromStdString(id);
    }
    for (ZoneEntry& e : listed) SetSearchKey(e, oldNames[e.id.toStdString()]);
    for (ZoneEntry& e : old) SetSearchKey(e, {});
    entries = std::move(listed);
    entries.insert(entries.end(), old.begin(), old.end());
    // By city; an old name after the listed zone of its city.
    std::stable_sort(entries.begin(), entries.end(), [](const ZoneEntry& a, const ZoneEntry& b) {
        const int order = QString::localeAwareCompare(a.city, b.city);
        return order != 0 ? order < 0 : a.listed && !b.listed;
    });
}

int ZoneListModel::rowCount(const QModelIndex& parent) const {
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
            return ToolTip(e);
        case IdRole:
            return e.id;
        case SearchKeyRole:
            return e.searchKey;
        case ListedRole:
            return e.listed;
        default:
            return {};
    }
}

int ZoneListModel::RowOf(const QByteArray& id) const {
    for (std::size_t row = 0; row < entries.size(); ++row) {
        if (entries[row].id == id) return static_cast<int>(row);
    }
    return -1;
}

void ZoneFilterModel::SetQuery(const QString& text) {
    query = text;
    foldedQuery = FoldForSearch(text).trimmed();
    invalidateFilter();
}

void ZoneFilterModel::SetPinned(const QByteArray& id) {
    if (id == pinned) return;
    pinned = id;
    invalidateFilter();
}

bool ZoneFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    const QByteArray id = index.data(ZoneListModel::IdRole).toByteArray();
    if (!index.data(ZoneListModel::ListedRole).toBool() && id != pinned) {
        return !foldedQuery.isEmpty() && FoldForSearch(QString::fromLatin1(id)) == foldedQuery;
    }
    return SearchMatches(index.data(ZoneListModel::SearchKeyRole).toString(), query);
}
