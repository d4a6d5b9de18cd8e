#pragma once

#include <QByteArray>
#include <QDialog>
#include <QLocale>
#include <QSet>
#include <QString>
#include <memory>
#include <string>
#include <vector>

#include "core/ClockSettings.h"
#include "core/ZoneRules.h"
#include "zones/ZoneCatalog.h"

class QAbstractSpinBox;
class QCheckBox;
class QDialogButtonBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QShowEvent;
class QSpinBox;
class QTimeEdit;
class QTimer;
class QVBoxLayout;
class ZoneFilterModel;
class ZoneListModel;

// The settings file as a form: for each city its name, short name and either a time zone
// picked from a list that filters as one types, or fixed offsets with the US summer-time
// rule, with the city's local time now below it; then the options. The form is read from
// the settings file when the dialog is made. Choosing a zone sets the fixed offsets to the
// zone's own, the fallback should its rules ever be missing. OK stays disabled while a name,
// zone or working hours is invalid, and writes the file; when it cannot be written a warning
// says so and the dialog stays open with everything entered. A number field keeps what was
// typed even when it cannot take it ("-", "3.", a figure out of range); OK then refuses,
// marks the field, says why below it and puts the focus there. The dialog opens at its
// natural size where the screen has room, else as large as the screen allows with the form
// scrolling above the buttons. Texts from the file are shown as plain text.
//
// Tests find the fields by object name: name0, shortName0, nameError0, shortNameError0,
// zoneMode0, search0, zones0, zoneStatus0, fixedMode0, standardOffset0, dstOffset0,
// offsetError0, localTime0, workStart0, workEnd0, workDay0_1 (Monday; 0 Sunday to 6
// Saturday), workError0 (0 and 1 for the two cities), realTime, counters, record, dayStrip,
// interval, sizeLimit, optionsError.
class SettingsDialog : public QDialog {
    Q_OBJECT

  public:
    explicit SettingsDialog(QWidget* parent = nullptr);
    ~SettingsDialog() override;

    // The record as the form now stands.
    ClockSettings Entered() const;
    bool AllValid() const;
    QPushButton* OkButton() const;

    void accept() override;

    // The locale of the dialog's numbers and day names: that of the language its words are
    // in, the user's own when it is of that language.
    static QLocale DialogLocale();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    struct City {
        QLineEdit* name = nullptr;
        QLabel* nameError = nullptr;
        QLineEdit* shortName = nullptr;
        QLabel* shortNameError = nullptr;
        QRadioButton* zoneMode = nullptr;
        QLineEdit* search = nullptr;
        QListView* zones = nullptr;
        ZoneFilterModel* filter = nullptr;
        QLabel* zoneStatus = nullptr;
        QRadioButton* fixedMode = nullptr;
        QDoubleSpinBox* standardOffset = nullptr;
        QDoubleSpinBox* dstOffset = nullptr;
        QLabel* offsetError = nullptr;  // why an offset's text was not taken
        QLabel* localTime = nullptr;
        QTimeEdit* workStart = nullptr;
        QTimeEdit* workEnd = nullptr;  // 0:00 is the midnight that ends the day
        QCheckBox* workDays[7] = {};   // by weekday, 0 = Sunday
        QLabel* workError = nullptr;
        bool hoursWritten = false;  // the file's line carries working hours

        // The offsets read from the file or taken from the zone chosen, and what their boxes
        // showed then: an offset left as it was is written back exactly, not as its box
        // rounds it.
        double loadedStandard = 0.0;
        double loadedDst = 0.0;
        double shownStandard = 0.0;
        double shownDst = 0.0;

        // The bytes read from the file, written back as they were while the field still
        // shows them (a Latin-1 name stays Latin-1).
        std::string loadedName;
        std::string loadedShortName;
        QByteArray zoneId;  // the zone chosen, or the file's; empty: none yet
        std::unique_ptr<ZoneRules> rules;
        // What the last zone chosen suggested; a field that still holds it is the person's
        // to keep only once they have typed something else.
        QString suggestedName;
        QString suggestedShortName;
    };

    QWidget* MakeCity(int c, const ClockSettings& loaded);
    void AddNames(int c, const QString& who, QVBoxLayout* column);
    void AddZonePicker(int c, const QString& who, QVBoxLayout* column);
    void AddFixedOffsets(int c, const QString& who, const CityZone& loadedCity, QGroupBox* box,
                         QVBoxLayout* column);
    void AddWorkingHours(int c, const QString& who, const CityZone& loadedCity,
                         QVBoxLayout* column);
    void ConnectCity(int c);
    QWidget* MakeOptions(const ClockSettings& loaded);
    void SetTabOrder();
    void LoadCity(int c, const CityZone& loaded, const CityZone& programDefault);
    void ChooseZone(int c, const QModelIndex& proxyIndex);
    void SelectZoneRow(int c);
    void UpdateModes(int c);
    void Validate();
    bool FieldsValid() const;
    std::vector<QAbstractSpinBox*> NumberFields() const;
    QString NumberProblem(const QAbstractSpinBox* field) const;
    void ShowNumberProblems();
    bool RefuseUnfinishedNumbers();
    void UpdateLocalTimes();
    std::string NameBytes(const City& city) const;
    std::string ShortNameBytes(const City& city) const;
    bool ZoneValid(const City& city) const;
    WorkingHours HoursEntered(const City& city) const;
    QString HoursProblem(const City& city) const;
    CityZone CityEntered(const City& city) const;
    QString SuggestedName(const QByteArray& zoneId) const;
    void FitToScreen(const QRect& room, const QSize& frame);
    void KeepOnScreen(const QRect& room, const QSize& frame);

    ZoneCatalog catalog;
    ZoneListModel* zoneList = nullptr;
    City cities[2];
    ClockSettings loaded;  // what the file held, for the fields the form does not show
    QCheckBox* realTime = nullptr;
    QCheckBox* counters = nullptr;
    QCheckBox* record = nullptr;
    QCheckBox* dayStrip = nullptr;
    QSpinBox* interval = nullptr;
    QSpinBox* sizeLimit = nullptr;
    QLabel* optionsError = nullptr;         // why the interval's or size limit's text was not taken
    QSet<const QAbstractSpinBox*> refused;  // number fields OK refused, until they are right
    QScrollArea* scroll = nullptr;          // the whole form but the buttons
    QDialogButtonBox* buttons = nullptr;
    QTimer* ticker = nullptr;
    bool selecting = false;  // the list's current row is being set by the form, not chosen
};
