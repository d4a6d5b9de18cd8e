#include "windows/SettingsDialog.h"

#include <QAbstractSpinBox>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColor>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QShowEvent>
#include <QSpinBox>
#include <QTimeEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <vector>

#include "bands/BandText.h"
#include "bands/ClockBand.h"
#include "canvas/DrawingSurface.h"
#include "core/Clock.h"
#include "core/Warning.h"
#include "windows/ZoneItemDelegate.h"
#include "windows/ZoneListModel.h"
#include "windows/ZoneStatusLabel.h"
#include "zones/ZoneFallback.h"

namespace {

constexpr std::size_t kMaxNameBytes = sizeof CityZone::name - 1;
constexpr std::size_t kMaxShortNameBytes = sizeof CityZone::shortName - 1;
constexpr double kOffsetRange = 24.0;  // hours either way; a file may hold more, kept as read

// Why a name cannot be written, or empty when it can: the file cannot carry a quote or a
// line end, and an empty name leaves a blank band.
QString NameProblem(const std::string& bytes, std::size_t maxBytes) {
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return c == ' ' || c == '\t'; })) {
        return SettingsDialog::tr("may not be empty");
    }
    if (bytes.find('"') != std::string::npos) {
        return SettingsDialog::tr("may not hold a double quote");
    }
    if (bytes.find_first_of("\r\n") != std::string::npos) {
        return SettingsDialog::tr("may not hold a line end");
    }
    if (bytes.size() > maxBytes) {
        return SettingsDialog::tr("too long: %1 bytes, at most %2").arg(bytes.size()).arg(maxBytes);
    }
    return {};
}

// A short name for a city: the initials of a name of several words ("Sao Paulo" gives
// "SP"), else its first two letters ("Tokyo" gives "To").
QString SuggestedShortName(const QString& city) {
    const QStringList words = city.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() < 2) return city.left(2);
    QString initials;
    for (const QString& word : words.mid(0, 4)) initials += word.front().toUpper();
    return initials;
}

// A text from the file cut to a length a label can show, with an ellipsis.
QString Shortened(const QString& text) {
    constexpr int kShown = 48;  // characters
    return text.size() <= kShown ? text : text.left(kShown - 1) + QChar(0x2026);
}

// Sets an offset box to a zone's offset; the exact hours are written while the box still
// shows them (5.75 stays 5.75, though the box shows 5.8).
void SetOffset(QDoubleSpinBox* box, double hours, double& exact, double& shown) {
    box->setValue(hours);
    exact = hours;
    shown = box->value();
}

void CopyBytes(char* to, std::size_t size, const std::string& from) {
    const std::size_t n = std::min(from.size(), size - 1);
    std::memcpy(to, from.data(), n);
    to[n] = '\0';
}

// The label of a field, tied to it for its mnemonic and for screen readers.
QLabel* Label(const QString& text, QWidget* field, const QString& accessibleName) {
    auto* label = new QLabel(text);
    label->setBuddy(field);
    field->setAccessibleName(accessibleName);
    return label;
}

QWidget* Beside(QWidget* field, QLabel* note) {
    auto* row = new QWidget;
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(field, 1);
    layout->addWidget(note);
    return row;
}

// Where the dialog says why a number field's text cannot be saved: empty until OK refuses it.
QLabel* ProblemLabel(const QString& name) {
    auto* label = new QLabel;
    label->setObjectName(name);
    // Cut at the column's edge rather than widening the form; the lines are broken by hand.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    label->hide();  // takes no room in the form while it has nothing to say
    return label;
}

// A scroll area as large as what it holds: the dialog is sized to it, then to the screen.
class FittingScrollArea : public QScrollArea {
  public:
    FittingScrollArea() {
        setFrameShape(QFrame::NoFrame);
        setWidgetResizable(true);
        setFocusPolicy(Qt::NoFocus);  // the fields take the focus; tabbing scrolls to them
    }
    QSize sizeHint() const override {
        if (!widget()) return QScrollArea::sizeHint();
        return widget()->sizeHint() + QSize(2 * frameWidth(), 2 * frameWidth());
    }
};

// A number field that never drops what was typed: text it cannot take ("-", "3.", "25" where
// the range ends at 24) stays as typed when the field loses the focus or takes Enter, where a
// spin box would silently put back its last value, and the dialog's OK then names the field.
template <class Box>
class TypedNumberBox : public Box {
  public:
    QValidator::State validate(QString& text, int& pos) const override {
        const QValidator::State state = Box::validate(text, pos);
        return state == QValidator::Invalid ? QValidator::Intermediate : state;
    }

  protected:
    void focusOutEvent(QFocusEvent* event) override {
        KeepingText([&] { Box::focusOutEvent(event); });
    }
    void keyPressEvent(QKeyEvent* event) override {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (!enter) {
            Box::keyPressEvent(event);
            return;
        }
        // Enter still reaches the dialog afterwards: its OK sees the text as typed.
        KeepingText([&] { Box::keyPressEvent(event); });
    }

  private:
    template <class Handler>
    void KeepingText(const Handler& handler) {
        if (this->hasAcceptableInput()) {
            handler();
            return;
        }
        const QString typed = this->lineEdit()->text();
        handler();  // puts back the last value
        this->lineEdit()->setText(typed);
    }
};

// An offset field that takes both the decimal point and the dialog's own separator: people
// type "3.5" whatever their locale, and a German types "3,5". Both become the locale's
// separator as typed, and Latin digits the locale's own, so the field shows what will be
// saved. A number that ends in its
// separator ("3.") is unfinished, not 3.
class OffsetSpinBox : public TypedNumberBox<QDoubleSpinBox> {
  public:
    QValidator::State validate(QString& text, int& pos) const override {
        text = Normalized(text);
        const QValidator::State state = TypedNumberBox::validate(text, pos);
        QString number = text;
        if (number.endsWith(suffix())) number.chop(suffix().size());
        number = number.trimmed();
        const bool unfinished = !number.isEmpty() && number.back() == locale().decimalPoint();
        return unfinished ? QValidator::Intermediate : state;
    }
    double valueFromText(const QString& text) const override {
        return QDoubleSpinBox::valueFromText(Normalized(text));
    }
    // Arabic locales write the minus with a direction mark before it ("\u200E-"), which the
    // spin box then refuses as its own input; a plain minus it takes, with the locale's digits.
    QString textFromValue(double value) const override {
        QString text = QDoubleSpinBox::textFromValue(value);
        const QString minus = locale().negativeSign();
        if (minus.size() > 1 && minus.endsWith(u'-')) text.replace(minus, QStringLiteral("-"));
        return text;
    }

  private:
    QString Normalized(QString text) const {
        const QString minus = locale().negativeSign();
        if (minus.size() > 1 && minus.endsWith(u'-')) text.replace(minus, QStringLiteral("-"));
        // A locale of other digits (Arabic-Indic ones) takes the Latin digits too: they are on
        // every keyboard. One character for one, so the cursor stays where it was.
        const QString zero = locale().zeroDigit();
        if (zero.size() == 1 && zero.front() != u'0') {
            for (QChar& c : text) {
                if (c >= u'0' && c <= u'9')
                    c = QChar(zero.front().unicode() + (c.unicode() - u'0'));
            }
        }
        const QString point = locale().decimalPoint();
        if (point.size() != 1) return text;  // never shifts the cursor
        text.replace(QLatin1Char('.'), point.front());
        text.replace(QLatin1Char(','), point.front());
        return text;
    }
};

QSpinBox* WholeNumberBox(int minimum, int maximum, const QString& suffix, int value) {
    auto* box = new TypedNumberBox<QSpinBox>;
    box->setRange(minimum, maximum);
    box->setSuffix(suffix);
    box->setValue(value);
    return box;
}

QDoubleSpinBox* OffsetBox(double hours) {
    auto* box = new OffsetSpinBox;
    box->setDecimals(1);  // what the file keeps
    box->setSingleStep(0.5);
    box->setSuffix(SettingsDialog::tr(" h"));
    const bool finite = std::isfinite(hours);
    box->setRange(finite ? std::min(-kOffsetRange, hours) : -kOffsetRange,
                  finite ? std::max(kOffsetRange, hours) : kOffsetRange);
    box->setValue(finite ? hours : 0.0);
    return box;
}

double OffsetEntered(const QDoubleSpinBox* box, double loaded, double shown) {
    return box->value() == shown ? loaded : box->value();
}

}  // namespace

SettingsDialog::SettingsDialog(QWidget* parent) : QDialog(parent), catalog(ZoneCatalog::System()) {
    setLocale(DialogLocale());  // before the fields: they take it from the dialog
    setWindowTitle(tr("ORV Settings"));
    LoadSettings(loaded);  // into the defaults: what the file holds, a hand edit included
    InitDayNames(loaded);
    // Cities and countries in the language of the dialog's words; the files keep zone ids.
    zoneList = new ZoneListModel(catalog, ReadClock().seconds, locale(), this);

    // The form scrolls where the screen is too small for it; the buttons stay in view.
    auto* form = new QWidget;
    auto* formLayout = new QVBoxLayout(form);
    formLayout->setContentsMargins(0, 0, 0, 0);
    auto* cityRow = new QHBoxLayout;
    cityRow->addWidget(MakeCity(0, loaded));
    cityRow->addWidget(MakeCity(1, loaded));
    formLayout->addLayout(cityRow, 1);
    formLayout->addWidget(
        new QLabel(tr("Fixed offsets take summer time by the United States rule: from the second "
                      "Sunday of March to the first Sunday of November.")));
    formLayout->addWidget(MakeOptions(loaded));
    scroll = new FittingScrollArea;
    scroll->setWidget(form);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll, 1);
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &SettingsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &SettingsDialog::reject);
    layout->addWidget(buttons);
    SetTabOrder();
    // Names, zone ids and texts made from them come from the file: never read as markup.
    for (QLabel* label : findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);

    const ClockSettings programDefaults;
    for (int c = 0; c < 2; ++c) LoadCity(c, loaded.city[c], programDefaults.city[c]);
    Validate();
    UpdateLocalTimes();
    ticker = new QTimer(this);  // the local times keep up with the clock
    connect(ticker, &QTimer::timeout, this, &SettingsDialog::UpdateLocalTimes);
    ticker->start(1000);
    cities[0].name->setFocus();
}

SettingsDialog::~SettingsDialog() = default;

QWidget* SettingsDialog::MakeCity(int c, const ClockSettings& from) {
    const QString who = tr("City %1").arg(c + 1);
    auto* box = new QGroupBox(tr("City &%1").arg(c + 1));
    auto* column = new QVBoxLayout(box);
    AddNames(c, who, column);
    AddZonePicker(c, who, column);
    AddFixedOffsets(c, who, from.city[c], box, column);
    AddWorkingHours(c, who, from.city[c], column);
    ConnectCity(c);
    return box;
}

void SettingsDialog::AddNames(int c, const QString& who, QVBoxLayout* column) {
    City& city = cities[c];
    const QString n = QString::number(c);
    auto* names = new QFormLayout;
    city.name = new QLineEdit;
    city.name->setObjectName("name" + n);
    city.nameError = new QLabel;
    city.nameError->setObjectName("nameError" + n);
    names->addRow(Label(tr("&Name:"), city.name, tr("%1 name").arg(who)),
                  Beside(city.name, city.nameError));
    city.shortName = new QLineEdit;
    city.shortName->setObjectName("shortName" + n);
    city.shortNameError = new QLabel;
    city.shortNameError->setObjectName("shortNameError" + n);
    names->addRow(Label(tr("S&hort name:"), city.shortName, tr("%1 short name").arg(who)),
                  Beside(city.shortName, city.shortNameError));
    column->addLayout(names);
}

void SettingsDialog::AddZonePicker(int c, const QString& who, QVBoxLayout* column) {
    City& city = cities[c];
    const QString n = QString::number(c);
    city.zoneMode = new QRadioButton(tr("&Time zone"));
    city.zoneMode->setObjectName("zoneMode" + n);
    city.zoneMode->setAccessibleName(tr("%1 follows a time zone").arg(who));
    city.search = new QLineEdit;
    city.search->setObjectName("search" + n);
    city.search->setPlaceholderText(tr("city, country or zone"));
    city.search->setClearButtonEnabled(true);
    city.search->installEventFilter(this);
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(city.zoneMode);
    searchRow->addSpacing(city.zoneMode->fontMetrics().averageCharWidth() * 2);
    searchRow->addWidget(Label(tr("&Search:"), city.search, tr("%1 time zone search").arg(who)));
    searchRow->addWidget(city.search, 1);
    column->addLayout(searchRow);
    city.filter = new ZoneFilterModel(this);
    city.filter->setSourceModel(zoneList);
    city.zones = new QListView;
    city.zones->setObjectName("zones" + n);
    city.zones->setAccessibleName(tr("%1 time zones").arg(who));
    city.zones->setModel(city.filter);
    city.zones->setItemDelegate(new ZoneItemDelegate(city.zones));
    city.zones->setUniformItemSizes(true);
    city.zones->setEditTriggers(QAbstractItemView::NoEditTriggers);
    const QFontMetrics metrics = city.zones->fontMetrics();
    city.zones->setMinimumSize(40 * metrics.averageCharWidth(),
                               5 * metrics.height() + 2 * city.zones->frameWidth());
    city.zones->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    column->addWidget(city.zones, 1);
    city.zoneStatus = new ZoneStatusLabel;
    city.zoneStatus->setObjectName("zoneStatus" + n);
    // Lines broken by hand: a label that wraps itself can make the form overlap.
    city.zoneStatus->setMinimumHeight(city.zoneStatus->fontMetrics().lineSpacing());
    // A long zone text is cut at the column's edge rather than widening the form.
    city.zoneStatus->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    column->addWidget(city.zoneStatus);
}

void SettingsDialog::AddFixedOffsets(int c, const QString& who, const CityZone& loadedCity,
                                     QGroupBox* box, QVBoxLayout* column) {
    City& city = cities[c];
    const QString n = QString::number(c);
    city.fixedMode = new QRadioButton(tr("&Fixed offsets"));
    city.fixedMode->setObjectName("fixedMode" + n);
    city.fixedMode->setAccessibleName(tr("%1 uses fixed offsets").arg(who));
    column->addWidget(city.fixedMode);
    auto* modes = new QButtonGroup(box);
    modes->addButton(city.zoneMode);
    modes->addButton(city.fixedMode);
    city.standardOffset = OffsetBox(loadedCity.standardOffsetHours);
    city.standardOffset->setObjectName("standardOffset" + n);
    city.dstOffset = OffsetBox(loadedCity.dstOffsetHours);
    city.dstOffset->setObjectName("dstOffset" + n);
    auto* offsets = new QHBoxLayout;
    offsets->addWidget(Label(tr("Standard &offset:"), city.standardOffset,
                             tr("%1 standard offset in hours").arg(who)));
    offsets->addWidget(city.standardOffset, 1);
    offsets->addSpacing(city.fixedMode->fontMetrics().averageCharWidth() * 2);
    offsets->addWidget(
        Label(tr("S&ummer offset:"), city.dstOffset, tr("%1 summer offset in hours").arg(who)));
    offsets->addWidget(city.dstOffset, 1);
    column->addLayout(offsets);
    city.offsetError = ProblemLabel("offsetError" + n);
    column->addWidget(city.offsetError);
    for (QDoubleSpinBox* offset : {city.standardOffset, city.dstOffset}) {
        connect(offset, &QDoubleSpinBox::textChanged, this, &SettingsDialog::ShowNumberProblems);
    }
    city.localTime = new QLabel;
    city.localTime->setObjectName("localTime" + n);
    column->addWidget(city.localTime);
}

// The hours the day strip shades as the city's working hours: from, to (0:00 for the end of
// the day) and the working days, Monday first.
void SettingsDialog::AddWorkingHours(int c, const QString& who, const CityZone& loadedCity,
                                     QVBoxLayout* column) {
    City& city = cities[c];
    const QString n = QString::number(c);
    const WorkingHours& hours = loadedCity.workingHours;
    city.hoursWritten = hours.written;
    auto makeTime = [&](const char* name, int minutes) {
        auto* edit = new QTimeEdit(QTime((minutes / 60) % 24, minutes % 60));
        edit->setObjectName(name + n);
        edit->setDisplayFormat(QStringLiteral("HH:mm"));
        return edit;
    };
    city.workStart = makeTime("workStart", hours.startMinute);
    city.workEnd = makeTime("workEnd", hours.endMinute);
    auto* times = new QHBoxLayout;
    times->addWidget(
        Label(tr("Wor&king hours:"), city.workStart, tr("%1 working hours from").arg(who)));
    times->addWidget(city.workStart, 1);
    times->addWidget(Label(tr("to"), city.workEnd, tr("%1 working hours to").arg(who)));
    times->addWidget(city.workEnd, 1);
    column->addLayout(times);
    auto* days = new QHBoxLayout;
    days->setSpacing(2);
    for (int i = 0; i < 7; ++i) {
        const int weekday = (i + 1) % 7;  // Monday first
        const int qtDay = weekday == 0 ? 7 : weekday;
        auto* box = new QCheckBox(locale().dayName(qtDay, QLocale::ShortFormat));
        box->setObjectName(QStringLiteral("workDay%1_%2").arg(c).arg(weekday));
        box->setAccessibleName(tr("%1 works on %2").arg(who, locale().dayName(qtDay)));
        box->setChecked(hours.IsWorkingDay(weekday));
        city.workDays[weekday] = box;
        days->addWidget(box);
    }
    days->addStretch(1);
    column->addLayout(days);
    city.workError = new QLabel;
    city.workError->setObjectName("workError" + n);
    column->addWidget(city.workError);
    connect(city.workStart, &QTimeEdit::timeChanged, this, &SettingsDialog::Validate);
    connect(city.workEnd, &QTimeEdit::timeChanged, this, &SettingsDialog::Validate);
    for (QCheckBox* box : city.workDays) {
        connect(box, &QCheckBox::toggled, this, &SettingsDialog::Validate);
    }
}

WorkingHours SettingsDialog::HoursEntered(const City& city) const {
    WorkingHours hours;
    const QTime from = city.workStart->time(), to = city.workEnd->time();
    hours.startMinute = from.hour() * 60 + from.minute();
    hours.endMinute = to.hour() * 60 + to.minute();
    if (hours.endMinute == 0) hours.endMinute = 24 * 60;
    hours.days = 0;
    for (int d = 0; d < 7; ++d) {
        if (city.workDays[d]->isChecked()) hours.days |= static_cast<std::uint8_t>(1 << d);
    }
    // A line that had no hours gets them only when they differ from the defaults.
    hours.written = city.hoursWritten || !(hours == WorkingHours());
    return hours;
}

QString SettingsDialog::HoursProblem(const City& city) const {
    const WorkingHours hours = HoursEntered(city);
    if (hours.endMinute <= hours.startMinute) return tr("working hours must end after they start");
    if (hours.days == 0) return tr("choose at least one working day");
    return {};
}

void SettingsDialog::ConnectCity(int c) {
    const City& city = cities[c];
    connect(city.name, &QLineEdit::textChanged, this, &SettingsDialog::Validate);
    connect(city.shortName, &QLineEdit::textChanged, this, &SettingsDialog::Validate);
    connect(city.search, &QLineEdit::textChanged, this, [this, c](const QString& text) {
        selecting = true;  // rows leaving the list move the current row: nobody chose that
        cities[c].filter->SetQuery(text);
        selecting = false;
        SelectZoneRow(c);
    });
    // A row selected (a click, the arrow keys) is chosen; the current row alone is not: the
    // list makes its first row current when it takes the focus.
    connect(city.zones->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this, c](const QItemSelection& selected) {
                if (!selecting && !selected.indexes().isEmpty()) {
                    ChooseZone(c, selected.indexes().first());
                }
            });
    connect(city.zones, &QListView::clicked, this,
            [this, c](const QModelIndex& index) { ChooseZone(c, index); });
    connect(city.zoneMode, &QRadioButton::toggled, this, [this, c] { UpdateModes(c); });
    for (QDoubleSpinBox* offset : {city.standardOffset, city.dstOffset}) {
        connect(offset, &QDoubleSpinBox::valueChanged, this, &SettingsDialog::UpdateLocalTimes);
    }
}

QWidget* SettingsDialog::MakeOptions(const ClockSettings& from) {
    auto* box = new QGroupBox(tr("Options"));
    auto* grid = new QGridLayout(box);
    realTime = new QCheckBox(tr("&Real-time mode: repaint everything every 100 ms"));
    realTime->setObjectName("realTime");
    realTime->setChecked(from.realTimeMode);
    grid->addWidget(realTime, 0, 0);
    counters = new QCheckBox(tr("Show the paint &counters"));
    counters->setObjectName("counters");
    counters->setChecked(from.showCounters);
    grid->addWidget(counters, 1, 0);
    record = new QCheckBox(tr("&Write the record log"));
    record->setObjectName("record");
    record->setChecked(from.recordEnabled);
    grid->addWidget(record, 2, 0);
    dayStrip = new QCheckBox(tr("Show the &day strip"));
    dayStrip->setObjectName("dayStrip");
    dayStrip->setChecked(from.showDayStrip);
    grid->addWidget(dayStrip, 3, 0);
    auto* numbers = new QFormLayout;
    interval = WholeNumberBox(kMinRecordIntervalSeconds, kMaxRecordIntervalSeconds, tr(" s"),
                              from.recordIntervalMs / 1000);
    interval->setObjectName("interval");
    numbers->addRow(Label(tr("Record &interval:"), interval, tr("Record interval in seconds")),
                    interval);
    sizeLimit = WholeNumberBox(kMinRecordLimitKilobytes, kMaxRecordLimitKilobytes, tr(" KB"),
                               from.recordSizeLimit / 1024);
    sizeLimit->setObjectName("sizeLimit");
    numbers->addRow(
        Label(tr("Log size &limit:"), sizeLimit, tr("Record log size limit in kilobytes")),
        sizeLimit);
    grid->addLayout(numbers, 0, 1, 4, 1);
    optionsError = ProblemLabel("optionsError");
    grid->addWidget(optionsError, 4, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    for (QSpinBox* field : {interval, sizeLimit}) {
        connect(field, &QSpinBox::textChanged, this, &SettingsDialog::ShowNumberProblems);
    }
    return box;
}

void SettingsDialog::SetTabOrder() {
    std::vector<QWidget*> order;
    for (const City& city : cities) {
        order.insert(order.end(), {city.name, city.shortName, city.zoneMode, city.search,
                                   city.zones, city.fixedMode, city.standardOffset, city.dstOffset,
                                   city.workStart, city.workEnd});
        for (int i = 0; i < 7; ++i) order.push_back(city.workDays[(i + 1) % 7]);
    }
    order.insert(order.end(), {realTime, counters, record, dayStrip, interval, sizeLimit,
                               buttons->button(QDialogButtonBox::Ok),
                               buttons->button(QDialogButtonBox::Cancel)});
    for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void SettingsDialog::LoadCity(int c, const CityZone& from, const CityZone& programDefault) {
    City& city = cities[c];
    city.loadedName = FieldText(from.name);
    city.loadedShortName = FieldText(from.shortName);
    city.name->setText(ShownText(city.loadedName));
    city.shortName->setText(ShownText(city.loadedShortName));
    city.loadedStandard = from.standardOffsetHours;
    city.loadedDst = from.dstOffsetHours;
    city.shownStandard = city.standardOffset->value();
    city.shownDst = city.dstOffset->value();
    city.zoneId = QByteArray::fromStdString(std::string(FieldText(from.zoneId)));
    if (city.zoneId.isEmpty()) {
        // Nobody typed the program's own names: a zone chosen may replace them.
        city.suggestedName = ShownText(FieldText(programDefault.name));
        city.suggestedShortName = ShownText(FieldText(programDefault.shortName));
        city.fixedMode->setChecked(true);
    } else {
        city.rules = catalog.Find(city.zoneId.toStdString());
        city.suggestedName = SuggestedName(city.zoneId);
        city.suggestedShortName = SuggestedShortName(city.suggestedName);
        city.zoneMode->setChecked(true);
        SelectZoneRow(c);
    }
    UpdateModes(c);
}

void SettingsDialog::ChooseZone(int c, const QModelIndex& proxyIndex) {
    const QByteArray id = proxyIndex.data(ZoneListModel::IdRole).toByteArray();
    if (id.isEmpty()) return;
    City& city = cities[c];
    if (id != city.zoneId || !city.rules) {
        city.zoneId = id;
        city.rules = catalog.Find(id.toStdString());
    }
    // The offsets follow the zone, as the fallback should its rules ever be missing.
    if (const std::optional<FixedOffsets> fallback =
            FallbackOffsets(id.toStdString(), ReadClock().seconds)) {
        SetOffset(city.standardOffset, fallback->standardHours, city.loadedStandard,
                  city.shownStandard);
        SetOffset(city.dstOffset, fallback->dstHours, city.loadedDst, city.shownDst);
    }
    const QString name = SuggestedName(id);
    const QString shortName = SuggestedShortName(name);
    // Only a field that still holds the previous suggestion (or nothing) takes the new one.
    if (city.name->text() == city.suggestedName || city.name->text().trimmed().isEmpty()) {
        city.name->setText(name);
    }
    if (city.shortName->text() == city.suggestedShortName ||
        city.shortName->text().trimmed().isEmpty()) {
        city.shortName->setText(shortName);
    }
    city.suggestedName = name;
    city.suggestedShortName = shortName;
    selecting = true;
    city.filter->SetPinned(id);
    selecting = false;
    city.zoneMode->setChecked(true);
    Validate();
    UpdateLocalTimes();
}

// Makes the chosen zone the list's current row where the filter shows it, without choosing.
void SettingsDialog::SelectZoneRow(int c) {
    City& city = cities[c];
    selecting = true;
    city.filter->SetPinned(city.zoneId);  // an old name chosen stays in view
    selecting = false;
    const int row = zoneList->RowOf(city.zoneId);
    const QModelIndex index =
        row < 0 ? QModelIndex() : city.filter->mapFromSource(zoneList->index(row));
    selecting = true;
    city.zones->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    selecting = false;
    if (index.isValid()) city.zones->scrollTo(index);
}

void SettingsDialog::UpdateModes(int c) {
    City& city = cities[c];
    const bool fixed = city.fixedMode->isChecked();
    for (QDoubleSpinBox* offset : {city.standardOffset, city.dstOffset}) {
        // A field that cannot be reached any more shows the offset it keeps, the one saved.
        if (!fixed && !offset->hasAcceptableInput()) offset->setValue(offset->value());
        offset->setEnabled(fixed);
    }
    Validate();
    UpdateLocalTimes();
}

std::string SettingsDialog::NameBytes(const City& city) const {
    const QString text = city.name->text();
    return text == ShownText(city.loadedName) ? city.loadedName : text.toUtf8().toStdString();
}

std::string SettingsDialog::ShortNameBytes(const City& city) const {
    const QString text = city.shortName->text();
    return text == ShownText(city.loadedShortName) ? city.loadedShortName
                                                   : text.toUtf8().toStdString();
}

bool SettingsDialog::ZoneValid(const City& city) const {
    return !city.zoneMode->isChecked() ||
           (!city.zoneId.isEmpty() && catalog.Knows(city.zoneId.toStdString()));
}

QLocale SettingsDialog::DialogLocale() {
    //: The language of this translation as a locale name ("de", "zh_CN"): the dialog's
    //: numbers and day names follow it, so they are in the same language as its words.
    const QLocale own(tr("en"));
    const QLocale user;
    // The user's own locale where it is of the dialog's language (de_CH keeps its point). A
    // system locale can be of a language by name only: under LANGUAGE=de and LANG=C.UTF-8 it
    // is "de_DE" with the C locale's day names and decimal point, so its data must be that
    // language's too.
    const QLocale named(user.name());
    const bool ownData =
        user.dayName(1, QLocale::ShortFormat) == named.dayName(1, QLocale::ShortFormat) &&
        user.decimalPoint() == named.decimalPoint();
    return user.language() == own.language() && ownData ? user : own;
}

bool SettingsDialog::AllValid() const {
    const std::vector<QAbstractSpinBox*> numbers = NumberFields();
    return FieldsValid() && std::all_of(numbers.begin(), numbers.end(), [](const auto* field) {
               return field->hasAcceptableInput();
           });
}

bool SettingsDialog::FieldsValid() const {
    return std::all_of(std::begin(cities), std::end(cities), [this](const City& city) {
        return NameProblem(NameBytes(city), kMaxNameBytes).isEmpty() &&
               NameProblem(ShortNameBytes(city), kMaxShortNameBytes).isEmpty() && ZoneValid(city) &&
               HoursProblem(city).isEmpty();
    });
}

// In the order of the form, the one OK puts the focus on first.
std::vector<QAbstractSpinBox*> SettingsDialog::NumberFields() const {
    return {cities[0].standardOffset,
            cities[0].dstOffset,
            cities[1].standardOffset,
            cities[1].dstOffset,
            interval,
            sizeLimit};
}

// Why a number field's text cannot be saved, or empty when it can.
QString SettingsDialog::NumberProblem(const QAbstractSpinBox* field) const {
    if (field->hasAcceptableInput()) return {};
    const QLocale l = locale();
    for (const City& city : cities) {
        if (field != city.standardOffset && field != city.dstOffset) continue;
        const auto* offset = static_cast<const QDoubleSpinBox*>(field);
        const QString from = l.toString(offset->minimum(), 'g', 6);
        const QString to = l.toString(offset->maximum(), 'g', 6);
        const QString example = l.toString(5.5, 'f', 1);
        return field == city.standardOffset
                   ? tr("Standard offset:\ntype hours from %1 to %2, such as %3")
                         .arg(from, to, example)
                   : tr("Summer offset:\ntype hours from %1 to %2, such as %3")
                         .arg(from, to, example);
    }
    const auto* whole = static_cast<const QSpinBox*>(field);
    const QString from = l.toString(whole->minimum()), to = l.toString(whole->maximum());
    return field == interval
               ? tr("Record interval:\ntype whole seconds from %1 to %2").arg(from, to)
               : tr("Log size limit:\ntype whole kilobytes from %1 to %2").arg(from, to);
}

// Marks every field OK refused whose text still cannot be saved, and forgets those that can.
void SettingsDialog::ShowNumberProblems() {
    QStringList problems[3];  // under city 0's offsets, city 1's, the options
    for (QAbstractSpinBox* field : NumberFields()) {
        const QString problem = refused.contains(field) ? NumberProblem(field) : QString();
        field->setAccessibleDescription(problem);
        QPalette marked;  // empty: the field's own colours but the text's
        if (problem.isEmpty()) {
            refused.remove(field);
        } else {
            marked.setColor(QPalette::Text, QColor(0xc0, 0, 0));
        }
        field->setPalette(marked);
        const int place = field == cities[0].standardOffset || field == cities[0].dstOffset   ? 0
                          : field == cities[1].standardOffset || field == cities[1].dstOffset ? 1
                                                                                              : 2;
        if (!problem.isEmpty()) problems[place] << problem;
    }
    QLabel* const labels[] = {cities[0].offsetError, cities[1].offsetError, optionsError};
    for (int i = 0; i < 3; ++i) {
        labels[i]->setText(problems[i].join(u'\n'));
        labels[i]->setVisible(!problems[i].isEmpty());
    }
}

// OK with a number field that cannot take its text: the text stays as typed, the field is
// marked and says why, and it takes the focus. Returns whether OK was refused.
bool SettingsDialog::RefuseUnfinishedNumbers() {
    QAbstractSpinBox* first = nullptr;
    for (QAbstractSpinBox* field : NumberFields()) {
        if (field->hasAcceptableInput()) continue;
        refused.insert(field);
        if (!first) first = field;
    }
    if (!first) return false;
    ShowNumberProblems();
    scroll->ensureWidgetVisible(first);
    first->setFocus(Qt::OtherFocusReason);
    first->selectAll();
    return true;
}

void SettingsDialog::Validate() {
    for (City& city : cities) {
        if (!city.zoneMode || !city.fixedMode) return;  // still being built
        const QString nameProblem = NameProblem(NameBytes(city), kMaxNameBytes);
        city.nameError->setText(nameProblem);
        city.name->setAccessibleDescription(nameProblem);
        const QString shortProblem = NameProblem(ShortNameBytes(city), kMaxShortNameBytes);
        city.shortNameError->setText(shortProblem);
        city.shortName->setAccessibleDescription(shortProblem);
        const int row = zoneList->RowOf(city.zoneId);
        QString status;
        if (city.zoneMode->isChecked()) {
            if (city.zoneId.isEmpty()) {
                status = tr("Choose a time zone from the list.");
            } else if (!ZoneValid(city) || row < 0) {
                status = tr("The time zone \"%1\" is unknown:\nchoose one from the list.")
                             .arg(Shortened(QString::fromUtf8(city.zoneId)));
            } else {
                status = tr("Chosen: %1").arg(zoneList->Entry(row).ShortText());
            }
        }
        city.zoneStatus->setText(status);
        if (city.workError) city.workError->setText(HoursProblem(city));
    }
    // A number field is checked only when OK is pressed: "-" is how "-3" starts.
    if (buttons) OkButton()->setEnabled(FieldsValid());
}

CityZone SettingsDialog::CityEntered(const City& city) const {
    CityZone zone;
    CopyBytes(zone.name, sizeof zone.name, NameBytes(city));
    CopyBytes(zone.shortName, sizeof zone.shortName, ShortNameBytes(city));
    zone.standardOffsetHours =
        OffsetEntered(city.standardOffset, city.loadedStandard, city.shownStandard);
    zone.dstOffsetHours = OffsetEntered(city.dstOffset, city.loadedDst, city.shownDst);
    if (city.zoneMode->isChecked()) {
        CopyBytes(zone.zoneId, sizeof zone.zoneId, city.zoneId.toStdString());
    }
    zone.workingHours = HoursEntered(city);
    return zone;
}

ClockSettings SettingsDialog::Entered() const {
    ClockSettings s = loaded;
    for (int c = 0; c < 2; ++c) s.city[c] = CityEntered(cities[c]);
    s.realTimeMode = realTime->isChecked();
    s.showCounters = counters->isChecked();
    s.recordEnabled = record->isChecked();
    s.showDayStrip = dayStrip->isChecked();
    s.recordIntervalMs = interval->value() * 1000;
    s.recordSizeLimit = sizeLimit->value() * 1024;
    return s;
}

void SettingsDialog::UpdateLocalTimes() {
    if (!buttons) return;  // still being built
    const TimeValue now = ReadClock().seconds;
    for (City& city : cities) {
        CityZone zone = CityEntered(city);
        zone.zone = city.zoneMode->isChecked() ? city.rules.get() : nullptr;
        const BrokenDownTime t = CityTimeOf(zone, now).fields;
        city.localTime->setText(
            tr("Local time now: %1:%2  %3/%4  %5  %6")
                .arg(t.hour)
                .arg(t.minute, 2, 10, QLatin1Char('0'))
                .arg(t.month + 1)
                .arg(t.monthDay)
                .arg(QString::fromStdString(TranslatedWord(loaded.dayNames[t.weekday])))
                .arg(t.year + 1900));
    }
}

QString SettingsDialog::SuggestedName(const QByteArray& id) const {
    const int row = zoneList->RowOf(id);
    return row < 0 ? ZoneCity(id) : zoneList->Entry(row).city;
}

void SettingsDialog::showEvent(QShowEvent* event) {
    if (event->spontaneous()) {
        QDialog::showEvent(event);
        return;
    }
    const QWidget* over = parentWidget() ? parentWidget()->window() : nullptr;
    QScreen* screen = over ? over->screen() : this->screen();
    // The window manager frames the dialog as it frames the window it opens over.
    const QSize frame =
        over && over->isVisible() ? over->frameGeometry().size() - over->size() : QSize(0, 0);
    if (screen) FitToScreen(screen->availableGeometry(), frame);
    QDialog::showEvent(event);  // placed over the parent
    if (screen) KeepOnScreen(screen->availableGeometry(), frame);
}

// The dialog at its natural size where the screen has room for it, else as large as the
// screen's free area allows, the form scrolling inside.
void SettingsDialog::FitToScreen(const QRect& room, const QSize& frame) {
    scroll->updateGeometry();  // the form's size changed with the texts put into it
    layout()->activate();
    resize(sizeHint().boundedTo(room.size() - frame).expandedTo(minimumSizeHint()));
}

// Moves the framed dialog inside the free area where its placement over the parent left it
// partly outside.
void SettingsDialog::KeepOnScreen(const QRect& room, const QSize& frame) {
    const QSize framed = size() + frame;
    const QPoint at(
        std::clamp(x(), room.left(), std::max(room.left(), room.right() + 1 - framed.width())),
        std::clamp(y(), room.top(), std::max(room.top(), room.bottom() + 1 - framed.height())));
    if (at == pos()) return;
    move(at);
    setAttribute(Qt::WA_Moved, false);  // placed again over the parent when shown again
}

QPushButton* SettingsDialog::OkButton() const {
    return buttons->button(QDialogButtonBox::Ok);
}

void SettingsDialog::accept() {
    if (RefuseUnfinishedNumbers() || !AllValid()) return;
    errno = 0;
    std::string failedName = kSettingsFileName;
    if (!SaveSettings(Entered(), &failedName)) {
        const int reason = errno;
        // The old file is as it was; everything entered stays for another try. The detail names
        // the file that failed: the temporary beside the file, or a link's target.
        ShowWarning(std::string("the settings file ") + kSettingsFileName + " can't be written",
                    reason != 0 ? FileErrorDetail(failedName, reason) : std::string());
        return;
    }
    QDialog::accept();
}

// Down in a search field moves into its list, choosing the first zone if none is selected.
bool SettingsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down) {
        for (City& city : cities) {
            if (watched != city.search) continue;
            // Selected before the list takes the focus, which makes its first row current
            // without selecting it.
            if (!city.zones->selectionModel()->hasSelection() && city.filter->rowCount() > 0) {
                city.zones->setCurrentIndex(city.filter->index(0, 0));
            }
            city.zones->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
