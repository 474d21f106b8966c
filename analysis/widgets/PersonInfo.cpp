// The person details pane: its controls placed as designed (in twips), their
// key rules and change handling, the 200 ms refresh that recomputes the
// person's reference values after a burst of edits, the binding to the
// document's "PersonInfo" and to the database's reference-values source.
#include "analysis/widgets/PersonInfo.h"

#include "analysis/widgets/SelectActivityProfilesFrm.h"

#include "common/FilesAndPaths.h"
#include "common/InputFilters.h"
#include "common/ProductVariant.h"
#include "common/ProgramFolders.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/TextBoxCommands.h"
#include "dbcontrol/DBCC.h"
#include "document/widgets/DocumentControl.h"
#include "session/DBClass.h"
#include "session/DatabaseControls.h"
#include "ui/grid/widgets/GridKeys.h"
#include "values/NutValText.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QTimer>

namespace {

// In milliseconds. InputChanged restarts the timer on each edit, so edits at 0, 100 and 250 ms
// lead to a single recompute at about 450 ms.
constexpr int kRefreshInterval = 200;

// The Select Activity Level dialog, unless a test puts another in its place.
QString askActivityLevel(DBClass *session, const QString &sex, const QString &current, QWidget *owner)
{
    SelectActivityProfilesFrm dialog(owner);
    // The level starts as the pane's current one and is handed to the dialog. An empty result
    // stands for Cancel, which ShowActivityDialog takes as "leave the list alone".
    QString level = current;
    dialog.ShowFrm(session, sex, level, owner);
    return dialog.IsCancelled() ? QString() : level;
}

// One hook shared by every pane in the process, held in a function-local static so that it is
// built on first use.
PersonInfo::ActivityDialog &activityDialog()
{
    static PersonInfo::ActivityDialog dialog = askActivityLevel;
    return dialog;
}

// The file the database names, when it is not in the Data folder and so no
// source could be made of it: the session's answer.
QString missingReferenceFileOf(DatabaseControl *control)
{
    // Without a control or a session the answer is an empty name, which keeps the missing-file
    // label hidden.
    DBClass *session = control ? control->DBClass() : nullptr;
    return session ? session->MissingReferenceFile() : QString();
}

// Empty until SetMissingReferenceFinder puts something in it; while it is empty,
// LoadReferenceValues asks missingReferenceFileOf instead.
PersonInfo::MissingReferenceFinder &missingReferenceFinder()
{
    static PersonInfo::MissingReferenceFinder finder;
    return finder;
}

// Hands the widget back so that creation and naming fit in one expression. The names matter:
// ApplyInterviewLayout finds controls by them.
template <class W>
W *named(W *widget, const char *name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

} // namespace

PersonInfo::PersonInfo(QWidget *parent) : UserControl(QStringLiteral("PersonInfo"), parent)
{
    // The controls must exist before they are connected, and both steps must be done before the
    // properties are read, because that leads to code which touches the lists and labels.
    buildControls();
    connectControls();
    // The host's stored properties are read now, so that a later first show
    // does not refill the lists over a loaded document.
    LoadProperties(PropertyBag());
}

PersonInfo::~PersonInfo() = default;

// The lambdas below create each control as a direct child of the pane, name it and place it from
// twips. ApplyInterviewLayout relies on both the names and the direct parentage.
void PersonInfo::buildControls()
{
    auto place = [this](QWidget *w, int left, int top, int width, int height) {
        w->setGeometry(GlobalX::TwipsRectInPixels(this, QRect(left, top, width, height)));
    };
    auto box = [&](const char *name, int maxLength, const QRect &twips, const char *tip) {
        auto *b = named(new QLineEdit(this), name);
        // A length of 0 means no limit of the pane's own, as for the RMR box and the result boxes.
        if (maxLength > 0)
            b->setMaxLength(maxLength);
        place(b, twips.x(), twips.y(), twips.width(), twips.height());
        if (*tip)
            b->setToolTip(QString::fromUtf8(tip));
        return b;
    };
    auto list = [&](const char *name, const QRect &twips, const char *tip) {
        auto *l = named(new QComboBox(this), name);
        place(l, twips.x(), twips.y(), twips.width(), twips.height());
        if (*tip)
            l->setToolTip(QString::fromUtf8(tip));
        return l;
    };
    // A result box is read-only and takes focus by click but not by Tab, so its text can still be
    // selected and copied. The white base is set explicitly, until setBackColor paints these boxes
    // in the pane's colour.
    auto result = [&](const char *name, const QRect &twips, const char *tip) {
        auto *b = box(name, 0, twips, tip);
        b->setReadOnly(true);
        b->setFocusPolicy(Qt::ClickFocus);
        QPalette white = b->palette();
        white.setColor(QPalette::Base, Qt::white);
        b->setPalette(white);
        return b;
    };
    auto label = [&](const char *name, const char *text, const QRect &twips, const char *tip = "") {
        auto *l = named(new QLabel(QString::fromUtf8(text), this), name);
        place(l, twips.x(), twips.y(), twips.width(), twips.height());
        if (*tip)
            l->setToolTip(QString::fromUtf8(tip));
        return l;
    };
    // A rule is a frameless widget filled with the palette's dark shade. Its height is fixed at
    // one pixel whatever the twips convert to, and ApplyInterviewLayout uses that height when it
    // sizes the pane.
    auto line = [&](const char *name, int x1, int y, int x2) {
        auto *l = named(new QFrame(this), name);
        l->setFrameShape(QFrame::NoFrame);
        l->setAutoFillBackground(true);
        QPalette shadow = l->palette();
        shadow.setColor(QPalette::Window, shadow.color(QPalette::Dark));
        l->setPalette(shadow);
        const QRect r = GlobalX::TwipsRectInPixels(this, QRect(x1, y, x2 - x1, 15));
        l->setGeometry(r.x(), r.y(), r.width(), 1);
        return l;
    };

    // Ten characters hold a date such as 01/02/1990. The position given here is provisional:
    // Layout lays this box over the age box, and ApplyAgeOrDOB shows one of the two.
    dob_ = box("DOB", 10, QRect(5760, 180, 1005, 288), "Date of Birth (dd/mm/yyyy)");
    age_ = box("Age", 3, QRect(1200, 192, 1005, 288), "Age in years (used for calculating NRVs).");
    sex_ = list("Sex", QRect(1200, 528, 1008, 315), "Gender (used for calculating NRVs).");
    weight_ = box("Weight", 5, QRect(1200, 912, 1005, 288), "Weight (used for calculating NRVs).");
    height_ = box("PHeight", 5, QRect(1200, 1272, 1005, 288), "Height (used for calculating NRVs).");
    activity_ = list("EENAme", QRect(3525, 192, 1680, 315),
                     "Level of activity (used for calculating estimated energy requirements).");
    activityCmd_ = named(new QPushButton(QStringLiteral("..."), this), "ActivityCmd");
    place(activityCmd_, 5220, 192, 285, 285);
    pregnancy_ = list("Pregnancy", QRect(3525, 864, 1680, 315), "Stage of pregnancy (used for calculating NRVs).");
    lactating_ = named(new QCheckBox(QStringLiteral("&Lactating"), this), "IsLactating");
    // Only wide enough for the tick square; the visible caption is the separate label LLabel. The
    // button's own text still supplies the Alt+L shortcut.
    place(lactating_, 3525, 1248, 195, 225);
    lactating_->setToolTip(QStringLiteral("Lactating (used for calculating NRVs)."));
    rmr_ = box("RMRBox", 0, QRect(3525, 1584, 1680, 315), "");
    method_ = list("EnergyCalculationMethod", QRect(3525, 2112, 3228, 315), "");
    bmiBox_ = result("BMIBox", QRect(1200, 1635, 372, 240), "");
    palBox_ = result("EEFactorBox", QRect(3525, 540, 720, 240), "Activity factor calculated from activity and gender.");
    bmrBox_ = result("BMRBox", QRect(3525, 2784, 744, 192), "");
    eeBox_ = result("EEBox", QRect(3525, 2496, 744, 240), "Estimated energy expenditure.");
    refreshTimer_ = named(new QTimer(this), "RefreshTimer");
    // Single shot, so one burst of edits gives one tick, and nothing runs until InputChanged
    // starts the timer again.
    refreshTimer_->setSingleShot(true);
    refreshTimer_->setInterval(kRefreshInterval);

    // Each column of labels runs up to the boxes beside it, so that every caption
    // keeps its last letters in the design font's widths.
    dobLabel_ = label("DOBLabel", "Age (years):", QRect(96, 240, 1020, 192));
    label("Label4", "Gender:", QRect(96, 576, 1020, 192));
    label("Wlabel", "Weight (kg):", QRect(96, 960, 1020, 192));
    label("HeightLabel", "Height (cm):", QRect(96, 1344, 1020, 192));
    label("BMILabel", "BMI:", QRect(96, 1680, 1020, 192), "Body Mass Index (BMI)");
    label("EENameLabel", "Activity:", QRect(2400, 240, 1050, 195));
    label("PALLabel", "PAL:", QRect(2400, 525, 1050, 195), "Physical Activity Level (PAL)");
    label("PregnancyLabel", "Pregnancy:", QRect(2400, 915, 1050, 195));
    label("LLabel", "Lactating", QRect(3810, 1245, 1500, 240), "Lactating (used for calculating NRVs).");
    rmrLabel_ = label("RMRLabel", "RMR (kJ):", QRect(2445, 1635, 1005, 195), "Resting Metabolic Rate (measured)");
    label("LabelA", "Calculate Energy Requirement using:", QRect(96, 2160, 3360, 192));
    label("LabelB", "Estimated Energy Requirement (EER):", QRect(96, 2496, 3360, 192));
    label("LabelC", "Basal Metabolic Rate (BMR):", QRect(96, 2784, 3360, 192), "Basal Metabolic Rate (BMR)");
    // Tells the user why the energy requirements and reference values stay empty.
    missingLabel_ = label("MissingReferenceLabel", "", QRect(4380, 2496, 1956, 624));
    missingLabel_->setWordWrap(true);
    missingLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    missingLabel_->hide();

    line1_ = line("Line1", 96, 96, 6336);
    line2_ = line("Line2", 96, 2016, 6384);
    line3_ = line("Line3", 96, 3120, 6336);

    // The order of the items is part of the stored data: Fields saves the index, and UpdateRMRRow
    // treats index 1 as the measured-RMR method. In the variant without the second item only index
    // 0 exists.
    method_->addItem(QStringLiteral("NRV Equations"));
    if (!MainModule::IsMenuvo())
        method_->addItem(QStringLiteral("Calculate from RMR measurement"));
    method_->setCurrentIndex(0);
    sex_->setCurrentIndex(-1);
    dob_->hide();
    rmrLabel_->hide();
    rmr_->hide();

    // setTabOrder links two widgets at a time, so the chain has to be built from neighbouring
    // pairs in this order. The date box and the age box both stand in it, since either may be the
    // visible one.
    QWidget *order[] = {dob_, age_, sex_, weight_, height_, activity_, activityCmd_, pregnancy_, lactating_, rmr_, method_};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    // Only these controls pass through eventFilter, for select-on-focus and the key rules. The
    // date box is not among them, so its typing is not filtered there.
    for (QWidget *w : {static_cast<QWidget *>(age_), static_cast<QWidget *>(sex_), static_cast<QWidget *>(weight_),
                       static_cast<QWidget *>(height_), static_cast<QWidget *>(activity_),
                       static_cast<QWidget *>(pregnancy_), static_cast<QWidget *>(rmr_)})
        w->installEventFilter(this);
    // A paste into a number box keeps what typing it would keep.
    for (QLineEdit *numberBox : {age_, weight_, height_, rmr_})
        TextBoxCommands::SetTypedRule(numberBox, [this, numberBox](int16_t character, const QString &text) {
            return TakesTyped(numberBox, character, text);
        });
    resize(GlobalX::TwipsRectInPixels(this, QRect(0, 0, 6480, 3150)).size());
}

// Every input ends in InputChanged, whether the user or code changed it. Code that sets several
// fields must therefore hold loading_, as PersonInfoFromVariant does, or accept one pass per
// field.
void PersonInfo::connectControls()
{
    // Builds a slot for one control; the name passed in only tells Guard which handler is running.
    // It must outlive the connection, which a string literal does, as just the pointer is
    // captured.
    auto changed = [this](const char *handler) {
        return [this, handler] { Guard(QString::fromLatin1(handler), [this] { InputChanged(); }); };
    };
    connect(age_, &QLineEdit::textChanged, this, changed("Age_Change"));
    connect(dob_, &QLineEdit::textChanged, this, changed("DOB_Change"));
    connect(weight_, &QLineEdit::textChanged, this, changed("Weight_Change"));
    connect(height_, &QLineEdit::textChanged, this, changed("PHeight_Change"));
    connect(rmr_, &QLineEdit::textChanged, this, changed("RMRBox_Change"));
    connect(sex_, &QComboBox::currentIndexChanged, this, changed("Sex_Click"));
    connect(activity_, &QComboBox::currentIndexChanged, this, changed("EENAme_Click"));
    connect(pregnancy_, &QComboBox::currentIndexChanged, this, changed("Pregnancy_Click"));
    connect(lactating_, &QCheckBox::toggled, this, changed("IsLactating_Click"));
    connect(method_, &QComboBox::currentIndexChanged, this, [this] {
        Guard(QStringLiteral("EnergyCalculationMethod_Click"), [this] {
            // The row is switched before InputChanged, which returns early during a load or a
            // nested change and would then leave the row as it was.
            UpdateRMRRow();
            InputChanged();
        });
    });
    connect(activityCmd_, &QPushButton::clicked, this,
            [this] { Guard(QStringLiteral("ActivityCmd_Click"), [this] { ShowActivityDialog(); }); });
    connect(refreshTimer_, &QTimer::timeout, this,
            [this] { Guard(QStringLiteral("RefreshTimer_Timer"), [this] { RefreshTimerTick(); }); });
}

// ---- Hooks

void PersonInfo::SetActivityDialog(ActivityDialog dialog)
{
    // An empty function brings back the real dialog, so a test can undo its replacement by passing
    // nothing.
    activityDialog() = dialog ? std::move(dialog) : ActivityDialog(askActivityLevel);
}

void PersonInfo::SetMissingReferenceFinder(MissingReferenceFinder finder)
{
    missingReferenceFinder() = std::move(finder);
}

// Replaces the date used for checking the date of birth and computing reference values; an empty
// function returns to the system date.
void PersonInfo::SetClock(std::function<QDate()> today)
{
    today_ = std::move(today);
}

QDate PersonInfo::Today() const
{
    return today_ ? today_() : QDate::currentDate();
}

// ---- The fields

PersonFields PersonInfo::Fields() const
{
    // A snapshot of the raw texts with no checking. Both saving and computing start from it, so a
    // new field has to be added here and in PersonInfoFromVariant to survive a save and load.
    PersonFields f;
    f.Sex = sex_->currentText();
    f.Age = age_->text();
    f.DOB = dob_->text();
    f.Weight = weight_->text();
    f.PHeight = height_->text();
    f.Pregnancy = pregnancy_->currentText();
    f.IsLactating = lactating_->isChecked();
    f.EENAme = activity_->currentText();
    f.RMRBox = rmr_->text();
    f.EnergyCalculationMethod = int16_t(method_->currentIndex());
    return f;
}

void PersonInfo::SelectListItem(QComboBox *list, const QString &text)
{
    // The match covers the whole text and ignores case. If nothing matches, findText gives -1 and
    // the list is left with no selection, so the items must be filled in before a value is
    // selected.
    list->setCurrentIndex(list->findText(text, Qt::MatchFixedString));
}

float PersonInfo::BMI() const
{
    return PersonRecord::BMI(weight_->text(), height_->text());
}

bool PersonInfo::IsDOB() const
{
    return !dob_->text().trimmed().isEmpty();
}

bool PersonInfo::IsValidDOB() const
{
    return PersonRecord::IsValidDOB(dob_->text(), Today());
}

bool PersonInfo::IsGender() const
{
    return !sex_->currentText().trimmed().isEmpty();
}

QString PersonInfo::PersonDetails()
{
    // The trimmed age is written back into the box, so a call that really removes spaces counts as
    // an edit and goes through InputChanged.
    age_->setText(age_->text().trimmed());
    return PersonRecord::PersonDetails(Fields());
}

void PersonInfo::SetAgeWeightSex(float age, float weight, float height, const QString &gender)
{
    // -1 stands for an unknown value and empties the box; any other number is shown as text, so 0
    // appears as a zero.
    auto text = [](float v) { return v == -1.0f ? QString() : CalcFunctions::SingleToText(v); };
    age_->setText(text(age));
    weight_->setText(text(weight));
    height_->setText(text(height));
    // Relies on the order Refresh2 gives the list: index 0 is Male, index 1 Female. "M" or "m"
    // picks the first, and anything else, an empty text included, picks the second.
    sex_->setCurrentIndex(gender.compare(QStringLiteral("M"), Qt::CaseInsensitive) ? 1 : 0);
}

// ---- The change routine and the refresh

void PersonInfo::InputChanged()
{
    // The corrections below set controls whose signals lead back here. changing_ stops that
    // recursion, and loading_ holds the routine off while a document's fields are only partly set.
    if (loading_ || changing_)
        return;
    changing_ = true;
    const QString sex = sex_->currentText();
    // A gender the records don't know is dropped first, because the pregnancy, lactation and
    // activity rules below all read the list again.
    if (!PersonRecord::IsKnownSex(sex))
        sex_->setCurrentIndex(-1);
    // Text that is no number is cleared whole rather than repaired. Empty boxes are skipped, as
    // they simply mean "not given".
    for (QLineEdit *number : {weight_, height_, rmr_})
        if (!number->text().isEmpty() && !PersonRecord::IsNumberText(number->text()))
            number->clear();
    const bool female = PersonRecord::IsFemale(sex_->currentText());
    pregnancy_->setEnabled(female);
    lactating_->setEnabled(female);
    // Pregnancy and lactation exist only for a female. Switching to Male clears both, and
    // switching back gives "Not Pregnant" rather than the former stage.
    if (!female) {
        pregnancy_->setCurrentIndex(-1);
        lactating_->setChecked(false);
    } else if (pregnancy_->currentText().isEmpty()) {
        SelectListItem(pregnancy_, QStringLiteral("Not Pregnant"));
    }
    activityCmd_->setEnabled(PersonRecord::IsKnownSex(sex_->currentText()));
    refreshTimer_->setInterval(kRefreshInterval);
    // Stopping and starting again puts the recompute a full interval after the latest edit. BMI
    // needs only weight and height, so it is shown at once below.
    refreshTimer_->stop();
    refreshTimer_->start();
    bmiBox_->setText(PersonRecord::BMIText(BMI()));
    UpdateRMRRow();
    dirty_ = true;
    // Released before the signal, so that a listener which edits a field in its turn gets a full
    // pass instead of being ignored.
    changing_ = false;
    emit Change();
}

// The slow half of a change: InputChanged does the cheap corrections at once, and this looks up
// the reference values. DataChange comes last, so listeners find values_ and the boxes already up
// to date.
void PersonInfo::RefreshTimerTick()
{
    refreshTimer_->stop();
    LoadReferenceValues();
    bmrBox_->setText(PersonRecord::EnergyText(values_.BMR));
    eeBox_->setText(PersonRecord::EnergyText(values_.EERM));
    palBox_->setText(PersonRecord::PALText(values_.PAL));
    emit DataChange();
}

// The DBCC behind the control is asked first. The session is asked only when the control object is
// not a DBCC, not when a DBCC has no source. The shared pointer keeps the source alive while the
// caller uses it.
std::shared_ptr<ReferenceSource> PersonInfo::Source() const
{
    if (!db_)
        return nullptr;
    std::shared_ptr<CxObject> source;
    if (auto *control = qobject_cast<DBCC *>(db_->ControlObject()))
        source = control->ReferenceSource();
    else if (DBClass *session = db_->DBClass())
        source = session->ReferenceSource();
    // Gives null for an object of another type, so callers need only the one null check.
    return std::dynamic_pointer_cast<ReferenceSource>(source);
}

void PersonInfo::LoadReferenceValues()
{
    const std::shared_ptr<ReferenceSource> source = Source();
    // Stays true without a source or when there is nothing to look up; with a source the
    // database's nutrients decide.
    bool useTotalFolate = true;
    if (source) {
        DBClass *session = db_ ? db_->DBClass() : nullptr;
        const NutrientsRef nutrients = session ? session->Nutrients() : nullptr;
        useTotalFolate = PersonRecord::UseTotalFolateAsNRV(nutrients.get());
    }
    // The previous values go in as the last argument and the result replaces them. Only values_
    // changes here; the energy boxes get their text in RefreshTimerTick.
    values_ = PersonRecord::LoadReferenceValues(Fields(), source.get(), useTotalFolate, Today(), values_);
    const MissingReferenceFinder &finder = missingReferenceFinder();
    // A source that was found means no file is missing. Otherwise the test's finder answers if one
    // is set, and the session if not.
    missingReferenceFile_ = source ? QString() : finder ? finder(db_) : missingReferenceFileOf(db_);
    missingLabel_->setText(PersonRecord::MissingReferenceText(missingReferenceFile_));
    missingLabel_->setVisible(!missingReferenceFile_.isEmpty() && !interview_);
}

void PersonInfo::UpdateRMRRow()
{
    // Depends on both the method and interview_, so it has to be called again whenever either
    // changes or other code has shown the box.
    const bool shown = method_->currentIndex() == 1 && !interview_;
    rmrLabel_->setVisible(shown);
    rmr_->setVisible(shown);
}

// ---- Binding

void PersonInfo::setDataSource(const QString &name)
{
    dataSource_ = name;
    Refresh2();
}

void PersonInfo::SetDB(DatabaseControl *control)
{
    // Null is accepted: Source then finds nothing, and the activity list is left empty.
    db_ = control;
    Refresh2();
}

// Needed after any change of database, because the activity levels come from its source.
void PersonInfo::Refresh2()
{
    LoadReferenceValues();
    // The lists are refilled quietly; selecting the kept text again is a change
    // like the user's.
    auto refill = [](QComboBox *list, const QStringList &items) {
        const QString kept = list->currentText();
        {
            // Blocking the signals keeps the emptied list from looking like a user who cleared the
            // choice, which InputChanged would act on. The index is reset because a combo box
            // selects its first item when items are added to an empty one.
            const QSignalBlocker quiet(list);
            list->clear();
            list->addItems(items);
            list->setCurrentIndex(-1);
        }
        if (!kept.isEmpty())
            SelectListItem(list, kept);
    };
    // The gender goes first: selecting it again runs InputChanged, which for a female keeps the
    // pregnancy choice that the next refill then picks up.
    refill(sex_, {QStringLiteral("Male"), QStringLiteral("Female")});
    refill(pregnancy_, PersonRecord::PregnancyStages());
    QStringList levels;
    // The first entry of the source's list is left out. Without a source there are no levels, and
    // none can be selected.
    if (const std::shared_ptr<ReferenceSource> source = Source())
        levels = source->EEFactorsList().mid(1);
    refill(activity_, levels);
}

void PersonInfo::Update(DocumentControl *doc, bool save, bool force)
{
    (void)force;
    if (doc) {
        if (save) {
            doc->setDataProperty(QStringLiteral("PersonInfo"), PersonRecord::PersonInfoToVariant(Fields()));
        } else {
            // Set before the fields are read, since the InputChanged at the end of that read
            // already asks interview_ whether to show the RMR row.
            interview_ = doc->IsInterviewMode();
            PersonInfoFromVariant(doc->DataProperty(QStringLiteral("PersonInfo")));
            // The layout comes after the fields because ApplyAgeOrDOB looks at the date just
            // loaded.
            ApplyInterviewLayout();
            ApplyAgeOrDOB();
        }
    }
    // Has to come last: loading runs InputChanged, which marks the pane changed. Without a
    // document this is the only effect of the call.
    dirty_ = false;
}

// Fills all fields under loading_ and then runs the change routine once, so the rules see a
// complete person. A value that can't be read leaves the fields as they were.
void PersonInfo::PersonInfoFromVariant(const Variant &value)
{
    loading_ = true;
    const std::optional<PersonFields> read = PersonRecord::ReadPersonInfo(value);
    if (read) {
        const PersonFields &f = *read;
        SelectListItem(sex_, f.Sex);
        age_->setText(f.Age);
        dob_->setText(f.DOB);
        weight_->setText(f.Weight);
        height_->setText(f.PHeight);
        SelectListItem(pregnancy_, f.Pregnancy);
        lactating_->setChecked(f.IsLactating);
        SelectListItem(activity_, f.EENAme);
        rmr_->setText(f.RMRBox);
        const int method = f.EnergyCalculationMethod;
        // An index beyond the list falls back to the equations. A document saved with method 1
        // thus opens with method 0 where the second item was not added.
        method_->setCurrentIndex(method < method_->count() ? method : 0);
    }
    loading_ = false;
    if (read)
        InputChanged();
}

void PersonInfo::ApplyInterviewLayout()
{
    // The names given in buildControls, kept in step by hand: a renamed control would silently
    // stay visible in interview mode. The age, date and gender controls are absent because an
    // interview still uses them.
    static const char *const switched[] = {
        "EENameLabel", "Wlabel",   "HeightLabel", "BMILabel", "PALLabel", "PregnancyLabel", "LabelA",
        "LabelB",      "LabelC",   "LLabel",      "Weight",   "PHeight",  "BMIBox",         "EENAme",
        "EEFactorBox", "Pregnancy", "IsLactating", "RMRBox",  "EnergyCalculationMethod", "EEBox", "BMRBox",
        "ActivityCmd", "Line1",    "Line2",       "Line3"};
    for (const char *name : switched)
        if (QWidget *w = findChild<QWidget *>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly))
            w->setVisible(!interview_);
    // These two depend on more than the mode, so they follow the loop. The loop shows RMRBox
    // outside interviews, and UpdateRMRRow then hides it again unless its method is chosen.
    missingLabel_->setVisible(!interview_ && !missingReferenceFile_.isEmpty());
    UpdateRMRRow();
    // An interview ends the pane 50 twips below the gender list; the 1 is added because
    // QRect::bottom is the last row inside. Otherwise it ends just under the third line: at 15
    // twips a pixel, 3120 gives 208, plus 2 is 210, the designed 3150 twips.
    const int height = interview_ ? sex_->geometry().bottom() + 1 +
                                        GlobalX::TwipsRectInPixels(this, QRect(0, 0, 0, 50)).height()
                                  : line3_->y() + 2 * line3_->height();
    resize(width(), height);
}

void PersonInfo::ApplyAgeOrDOB()
{
    // A stored date of birth brings up the date box, and an interview asks for the date in any
    // case. The two boxes share one place, so exactly one may be visible.
    const bool showDOB = !dob_->text().isEmpty() || interview_;
    dob_->setVisible(showDOB);
    age_->setVisible(!showDOB);
    dobLabel_->setText(showDOB ? QStringLiteral("DOB:") : QStringLiteral("Age (Years):"));
    UpdateRMRRow();
}

void PersonInfo::ShowActivityDialog()
{
    const ActivityDialog &dialog = activityDialog();
    if (!dialog)
        return;
    const QString chosen =
        dialog(db_ ? db_->DBClass() : nullptr, sex_->currentText(), activity_->currentText(), GetParentForm());
    if (chosen.isEmpty())
        return;
    // Only a level already in the list is taken; an unknown one leaves the present choice.
    // Selecting a different item runs InputChanged, so the dialog needs no refresh of its own.
    const int index = activity_->findText(chosen, Qt::MatchFixedString);
    if (index >= 0)
        activity_->setCurrentIndex(index);
}

QWidget *PersonInfo::GetParentForm()
{
    // Walks up the parents and asks the first one that offers GetParentForm by name, so the pane
    // need not know its class. The method must be invokable or a slot for Qt to find it. The
    // nearest such ancestor settles the answer, even when that is null.
    for (QWidget *ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (ancestor->metaObject()->indexOfMethod("GetParentForm()") < 0)
            continue;
        QWidget *form = nullptr;
        if (QMetaObject::invokeMethod(ancestor, "GetParentForm", Qt::DirectConnection, Q_RETURN_ARG(QWidget *, form)))
            return form;
        return nullptr;
    }
    return nullptr;
}

// ---- Look and placing

QColor PersonInfo::BackColor() const
{
    return palette().color(QPalette::Window);
}

// The result boxes take the pane's colour on their text background, so they read as labels; the
// input boxes keep theirs.
void PersonInfo::setBackColor(const QColor &colour)
{
    auto paint = [&colour](QWidget *w, QPalette::ColorRole role) {
        QPalette p = w->palette();
        p.setColor(role, colour);
        w->setPalette(p);
    };
    paint(this, QPalette::Window);
    setAutoFillBackground(true);
    for (QLineEdit *box : {palBox_, bmrBox_, eeBox_, bmiBox_})
        paint(box, QPalette::Base);
    paint(activityCmd_, QPalette::Button);
}

void PersonInfo::InitProperties()
{
    dataSource_.clear();
    LoadReferenceValues();
}

void PersonInfo::ReadProperties(const PropertyBag &bag)
{
    TakeContainerBackColour();
    // A key the bag lacks keeps the binding the host gave by code.
    dataSource_ = bag.ReadProperty(QStringLiteral("DataSource"), dataSource_).ToString();
    Refresh2();
}

void PersonInfo::WriteProperties(PropertyBag &bag)
{
    bag.WriteProperty(QStringLiteral("DataSource"), dataSource_, QString());
}

void PersonInfo::AmbientChanged(const QString &propertyName)
{
    // The tick box gets the colour through its own palette, after the pane has taken the
    // container's, because BackColor reads the pane's palette. Other ambient properties go to the
    // base class.
    if (propertyName == QLatin1String("BackColor")) {
        TakeContainerBackColour();
        QPalette p = lactating_->palette();
        p.setColor(QPalette::Window, BackColor());
        lactating_->setPalette(p);
        return;
    }
    UserControl::AmbientChanged(propertyName);
}

void PersonInfo::Layout()
{
    // The lines keep equal margins left and right at any width.
    const int end = std::max(line1_->x(), width() - line1_->x());
    for (QFrame *line : {line1_, line2_, line3_})
        line->setGeometry(line->x(), line->y(), end - line->x(), line->height());
    // The date box follows the age box in place and text colour, so swapping them in ApplyAgeOrDOB
    // moves nothing on the screen.
    dob_->setGeometry(age_->geometry());
    QPalette p = dob_->palette();
    p.setColor(QPalette::Text, age_->palette().color(QPalette::Text));
    dob_->setPalette(p);
}

// ---- Keys

bool PersonInfo::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn && watched != sex_ && watched != activity_ && watched != pregnancy_) {
        // Put off to the next turn of the event loop, because a mouse press that gives the focus
        // also sets the cursor afterwards and would undo the selection. With the box as context,
        // the call is dropped if the box is gone.
        if (auto *box = qobject_cast<QLineEdit *>(watched))
            QTimer::singleShot(0, box, [box] { box->selectAll(); });
    }
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Tab moves on before a key rule would see it.
        if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) {
            const int character = GridInput::CharacterOf(key);
            if (character != 0) {
                // Starts as false, so a key rule that doesn't run to its end lets the key through.
                bool drop = false;
                Guard(QStringLiteral("KeyPress"), [&] { drop = FilterKey(watched, character); });
                if (drop)
                    return true;
            }
        }
    }
    return UserControl::eventFilter(watched, event);
}

// The number boxes' rule: whether the box takes the character typed while it holds that text.
bool PersonInfo::TakesTyped(const QObject *box, int16_t keyAscii, const QString &text) const
{
    // Used both for single keys, through FilterKey, and for pasted text, so the two can't drift
    // apart. The number rule also sees the present text; the age rule judges the character alone.
    if (box == age_)
        return PersonRecord::IsAgeKeyAllowed(keyAscii);
    if (box == weight_ || box == height_ || box == rmr_)
        return GlobalX::IsNumericKeyAllowed(keyAscii, text, false, false);
    return true;
}

// True when the key is dropped.
bool PersonInfo::FilterKey(QObject *watched, int keyAscii)
{
    if (watched == age_ || watched == weight_ || watched == height_ || watched == rmr_)
        return !TakesTyped(watched, int16_t(keyAscii), static_cast<QLineEdit *>(watched)->text());
    auto *list = qobject_cast<QComboBox *>(watched);
    if (!list)
        return false;
    // Only typed characters look for an item; Enter, Escape and backspace keep their meaning.
    const bool printable = keyAscii >= 32;
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->itemText(i);
    const int found = printable ? PersonRecord::FindByInitial(items, QChar(keyAscii)) : -1;
    if (found >= 0)
        list->setCurrentIndex(found);
    // Activity differs from the other lists: a character that finds no item isn't refused outright
    // but left to IsActivityKeyAllowed, and there is no beep.
    if (list == activity_) {
        if (found >= 0)
            return true;
        return !PersonRecord::IsActivityKeyAllowed(int16_t(keyAscii), list->currentText());
    }
    if (!printable)
        return false;
    // For gender and pregnancy every printable key is swallowed, whether it found an item or not,
    // so the combo box's own search never acts as well.
    if (found < 0)
        QApplication::beep();
    // Runs the change routine even when the key picked the item already selected, for which the
    // list sends no signal.
    if (list == sex_)
        InputChanged();
    return true;
}

// Announces the key to the host as KeyDown, then as KeyPress if it yields a character, and passes
// the event on to the base class unaltered.
void PersonInfo::keyPressEvent(QKeyEvent *event)
{
    int keyCode = GridInput::VirtualKeyOf(event);
    int shift = GridInput::ShiftStateOf(event->modifiers());
    Guard(QStringLiteral("UserControl_KeyDown"), [&] { emit KeyDown(keyCode, shift); });
    int keyAscii = GridInput::CharacterOf(event);
    if (keyAscii != 0)
        Guard(QStringLiteral("UserControl_KeyPress"), [&] { emit KeyPress(keyAscii); });
    UserControl::keyPressEvent(event);
}

void PersonInfo::keyReleaseEvent(QKeyEvent *event)
{
    int keyCode = GridInput::VirtualKeyOf(event);
    int shift = GridInput::ShiftStateOf(event->modifiers());
    Guard(QStringLiteral("UserControl_KeyUp"), [&] { emit KeyUp(keyCode, shift); });
    UserControl::keyReleaseEvent(event);
}
