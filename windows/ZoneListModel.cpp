/*
 * Builds the rows of a time zone list, words them for display and narrows them by a typed query.
 * The model's constructor does the work once: it makes an entry for each catalog place, then one
 * for each remaining id, folds their names into search keys and sorts the lot. After that the
 * entries stay as they are, so offsets are those of the instant passed in. Keys and queries both
 * go through FoldForSearch and would stop matching if only one side changed. The text helpers
 * share one separator and one offset format, which is what lets a row be shortened around its
 * offset.
 */
#include "windows/ZoneListModel.h"

#include <QCollator>
#include <QDateTime>
#include <QFontMetrics>
#include <QLocale>
#include <QTimeZone>
#include <algorithm>
#include <cstdlib>
#include <map>

#include "windows/ZoneNames.h"

QString FoldForSearch(const QString& text) {
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        // Decomposition has split "ü" into "u" and a combining mark, so skipping marks leaves the
        // bare letter. A letter that has no decomposition, such as "ø", stays itself. Halves of
        // surrogate pairs have a category of their own and pass through.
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
    // Words may match in any order and in different fields of the key. The key is taken as already
    // folded; only the query is folded here.
    return std::all_of(words.begin(), words.end(),
                       [&](const QString& word) { return foldedKey.contains(word); });
}

QString ZoneCity(const QByteArray& id) {
    const QString text = QString::fromLatin1(id);
    // Section -1 is whatever follows the last slash: "America/Argentina/Buenos_Aires" gives
    // "Buenos Aires", and an id without a slash gives the whole id.
    return text.section(QLatin1Char('/'), -1).replace(QLatin1Char('_'), QLatin1Char(' '));
}

QString UtcOffsetText(int seconds) {
    // The sign is taken from the seconds, not from the hours, which are 0 for offsets under an
    // hour: -1800 gives "UTC-00:30".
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

const QString kSeparator = QStringLiteral(" \u2014 ");

}  // namespace

QString FittedZoneText(const QString& text, const QString& offset, const QFontMetrics& metrics,
                       int width) {
    if (metrics.horizontalAdvance(text) <= width || !text.endsWith(offset)) return text;
    // The separator before the offset is cut off too and comes back with the tail, so the ellipsis
    // falls in the names and not in the separator.
    QString head = text.left(text.size() - offset.size());
    if (head.endsWith(kSeparator)) head.chop(kSeparator.size());
    const QString tail = kSeparator + offset;
    // The city comes first and is what a person looks for: the end of the rest gives way.
    // Measured apart, the parts may come out a pixel or two narrower than together.
    QString fitted;
    // Starts with the room the tail leaves and gives up a pixel at a time until the joined text
    // measures within width. With width 200 and a tail of 80, the first try has 120 pixels; if the
    // whole then measures 201, the next has 119.
    for (int room = width - metrics.horizontalAdvance(tail); room >= 0; --room) {
        fitted = metrics.elidedText(head, Qt::ElideRight, room) + tail;
        if (metrics.horizontalAdvance(fitted) <= width) return fitted;
    }
    // Empty means the tail alone is wider than width, so the loop never ran. The result may then
    // still overflow, and ZoneItemDelegate elides it at the start.
    return fitted.isEmpty() ? tail : fitted;
}

namespace {

QString EntryText(const ZoneEntry& e, bool withComment) {
    QStringList parts;
    if (!e.listed) parts << QString::fromLatin1(e.id);
    parts << e.shownCity;
    if (!e.country.isEmpty()) parts << e.country;
    // An entry with no country at all leaves its comment out as well.
    if (withComment && !e.comment.isEmpty() && e.countries.size() == 1) parts << e.comment;
    parts << UtcOffsetText(e.offsetSeconds);
    return parts.join(kSeparator);
}

}  // namespace

QString ZoneEntry::Text() const {
    return EntryText(*this, true);
}

QString ZoneEntry::ShortText() const {
    return EntryText(*this, false);
}

namespace {

QString QtCountryName(const QString& code) {
    const QLocale::Territory territory = QLocale::codeToTerritory(code);
    // An unknown code adds an empty word to the search key instead of a name for "any territory".
    return territory == QLocale::AnyTerritory ? QString() : QLocale::territoryToString(territory);
}

void SetCity(ZoneEntry& e, const ZoneNames& names) {
    const ZoneNames::Names city = names.City(e.id);
    // ICU may have no city for the id; its last part then stands in, so shownCity is not left
    // blank by a missing name.
    e.shownCity = city.shown.isEmpty() ? ZoneCity(e.id) : city.shown;
    e.englishCity = city.english;
}

// "Europe/Zurich: Switzerland, Germany, Liechtenstein: Büsingen"
QString ToolTip(const ZoneEntry& e) {
    QString text = QString::fromLatin1(e.id);
    if (!e.countries.isEmpty())
        text += QStringLiteral(": ") + e.countries.join(QStringLiteral(", "));
    if (!e.comment.isEmpty()) text += QStringLiteral(": ") + e.comment;
    return text;
}

// codes: the zone's countries, the city's first. The search takes the names in the list's
// language, in English (ICU's and Qt's, which differ: "Bosnia & Herzegovina", "Bosnia And
// Herzegovina") and from the id.
void SetSearchKey(ZoneEntry& e, const std::vector<std::string>& codes, const ZoneNames& names,
                  const QStringList& oldNames) {
    QStringList words{e.shownCity, e.city, e.englishCity};
    words << e.countries;
    for (const std::string& code : codes) {
        words << names.Country(code).english << QtCountryName(QString::fromStdString(code));
    }
    words << e.comment << e.englishComment << QString::fromLatin1(e.id) << oldNames;
    // Words of a query hold no white space, so the line breaks keep one from matching across the
    // end of one field and the start of the next.
    e.searchKey = FoldForSearch(words.join(QLatin1Char('\n')));
}

// Leaves searchKey empty: the key also takes the zone's old names, which the constructor knows
// only after going through all ids.
ZoneEntry ListedEntry(const ZonePlace& place, const ZoneNames& names, const QDateTime& at) {
    ZoneEntry e;
    e.id = QByteArray::fromStdString(place.id);
    e.city = ZoneCity(e.id);
    SetCity(e, names);
    for (const std::string& code : place.countries) e.countries << names.Country(code).shown;
    if (!e.countries.isEmpty()) e.country = e.countries.front();
    const ZoneNames::Names comment = ZoneNames::Comment(place.comment);
    e.comment = comment.shown;
    e.englishComment = comment.english;
    e.offsetSeconds = QTimeZone(e.id).offsetFromUtc(at);
    return e;
}

// An old name: its own offset, the rest from the listed zone it stands for, if any.
// codes: set to the countries it serves.
ZoneEntry OldNameEntry(const QByteArray& id, const ZoneEntry* zone, const ZonePlace* place,
                       const ZoneNames& names, const QDateTime& at,
                       std::vector<std::string>& codes) {
    ZoneEntry e;
    e.id = id;
    e.listed = false;
    const QTimeZone qzone(id);
    e.offsetSeconds = qzone.offsetFromUtc(at);
    // The caller reuses one vector for every old name, so the countries of the previous one must
    // go first.
    codes.clear();
    if (zone && place) {
        e.city = zone->city;
        e.shownCity = zone->shownCity;
        e.country = zone->country;
        e.countries = zone->countries;
        e.comment = zone->comment;
        e.englishComment = zone->englishComment;
        e.englishCity = zone->englishCity;
        codes = place->countries;
    } else {
        e.city = ZoneCity(id);
        SetCity(e, names);
        // With no listed zone to copy from, the country comes from Qt's data. Where Qt has none,
        // codes and country stay empty and the row shows no country.
        if (qzone.territory() != QLocale::AnyTerritory) {
            codes.push_back(QLocale::territoryToCode(qzone.territory()).toStdString());
            e.country = names.Country(codes.front()).shown;
            e.countries << e.country;
        }
    }
    return e;
}

}  // namespace

ZoneListModel::ZoneListModel(const ZoneCatalog& catalog, TimeValue utc, const QLocale& language,
                             QObject* parent)
    : QAbstractListModel(parent) {
    const QDateTime at = QDateTime::fromSecsSinceEpoch(utc, Qt::UTC);
    const ZoneNames names(language);
    const std::vector<ZonePlace>& places = catalog.Places();
    std::map<std::string, QStringList> oldNames;  // zone id -> the old names standing for it
    std::vector<ZoneEntry> listed;
    for (const ZonePlace& place : places) listed.push_back(ListedEntry(place, names, at));
    std::map<std::string, std::size_t> listedRow;
    // Row i of listed is place i, and the loops below index both with the same number. Keep listed
    // unsorted and at its size until the search keys are set; OldNameEntry is also handed pointers
    // into it.
    for (std::size_t i = 0; i < listed.size(); ++i) listedRow[listed[i].id.toStdString()] = i;
    std::vector<ZoneEntry> old;
    std::vector<std::string> codes;
    for (const std::string& id : catalog.Ids()) {
        if (listedRow.count(id)) continue;
        const auto zone = listedRow.find(catalog.Canonical(id));
        const bool known = zone != listedRow.end();
        old.push_back(OldNameEntry(QByteArray::fromStdString(id),
                                   known ? &listed[zone->second] : nullptr,
                                   known ? &places[zone->second] : nullptr, names, at, codes));
        // An old name needs a key of its own because, once pinned, it is searched like a listed
        // zone.
        SetSearchKey(old.back(), codes, names, {});
        if (known) oldNames[zone->first] << QString::fromStdString(id);
    }
    // Runs after the loop over the ids, when each zone's old names are complete; a zone without
    // any gets an empty list. This is how typing part of an old name finds the zone it stands for.
    for (std::size_t i = 0; i < listed.size(); ++i) {
        SetSearchKey(listed[i], places[i].countries, names, oldNames[places[i].id]);
    }
    entries = std::move(listed);
    entries.insert(entries.end(), old.begin(), old.end());
    // By city as the language sorts its words; an old name after the listed zone of its city.
    QCollator collator(language);
    // Entries of equal city and equal kind compare as equivalent, and the stable sort leaves them
    // in the order the catalog gave them.
    std::stable_sort(entries.begin(), entries.end(), [&](const ZoneEntry& a, const ZoneEntry& b) {
        const int order = collator.compare(a.shownCity, b.shownCity);
        return order != 0 ? order < 0 : a.listed && !b.listed;
    });
}

int ZoneListModel::rowCount(const QModelIndex& parent) const {
    // A flat list: rows have no children, so a valid parent reports none.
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
        // Must be the very text that ends the display text, since FittedZoneText returns a row
        // unshortened when it does not end with this offset.
        case OffsetTextRole:
            return UtcOffsetText(e.offsetSeconds);
        default:
            return {};
    }
}

// Compares ids exactly, case included, by walking the rows, which are sorted by city and not by
// id.
int ZoneListModel::RowOf(const QByteArray& id) const {
    for (std::size_t row = 0; row < entries.size(); ++row) {
        if (entries[row].id == id) return static_cast<int>(row);
    }
    return -1;
}

void ZoneFilterModel::SetQuery(const QString& text) {
    query = text;
    // Both forms are kept: SearchMatches folds the raw query itself, while this one is compared
    // with a whole folded id, where a stray space at either end would spoil the match.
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
    // Old names that are not pinned leave here: "us/pacific" lets US/Pacific through, "us/pac"
    // does not. Being pinned only admits a row to the ordinary search below, so a query that does
    // not match its key still hides it.
    if (!index.data(ZoneListModel::ListedRole).toBool() && id != pinned) {
        return !foldedQuery.isEmpty() && FoldForSearch(QString::fromLatin1(id)) == foldedQuery;
    }
    return SearchMatches(index.data(ZoneListModel::SearchKeyRole).toString(), query);
}
