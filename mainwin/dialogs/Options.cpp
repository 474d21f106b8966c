// The Options dialog. The calculation boxes show the program-wide flags, not
// the stored settings, because the flags are what the calculation uses: the
// database's edition may have forced them when it opened. OK stores each box
// and sets its flag from what the store gives back.
#include "mainwin/dialogs/Options.h"

#include "common/FileListClass.h"
#include "common/MessageBoxes.h"
#include "common/SettingsStore.h"
#include "common/TextConversions.h"
#include "common/diagnostics/DebugMod.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/DialogPreparation.h"
#include "common/widgets/FormsAndBusy.h"
#include "dbadmin/FolderCtl.h"
#include "dbcontrol/DBCC.h"
#include "nutrients/composition/CalculationFlags.h"
#include "session/DBClass.h"
#include "ui/controls/TabStrip2.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

// Builds a two-tab settings dialog, fills it from the current state and writes it back on OK. The
// constructor runs build(), connects the signals and then runs load(), an order that matters
// because the later steps use the controls build() creates. hasOpenDatabase() decides whether the
// calculation options can be edited and stored, while the start prompt and default folder work
// without a database. Frames are matched to tabs by caption text, and ArrangeTabFrames() places
// them again on tab clicks, resizes and showing.
const QString kOptionsModule = QStringLiteral("OptionsA");
// These numbers identify the handlers to DebugMod::RunEntryPoint. Resizing and showing share one,
// since both only arrange the frames.
constexpr int32_t kProcOptionsLoad = 53101;
constexpr int32_t kProcOptionsOK = 53102;
constexpr int32_t kProcOptionsCancel = 53103;
constexpr int32_t kProcOptionsClearHistory = 53104;
constexpr int32_t kProcOptionsEmptyCache = 53105;
constexpr int32_t kProcOptionsTabs = 53106;
constexpr int32_t kProcOptionsResize = 53107;

// Saving and reading back must use the same section name, or OK would set the flags from the
// defaults instead of the boxes.
const QString kOptionsCalculations = QStringLiteral("Calculations");

// The edition whose databases carry unreliable sodium values, and the one
// that names only ingredient statements.
constexpr int32_t kOptionsProfessionalEdition = 4;
// Neither edition number may be 0, which edition() returns when no database is open.
constexpr int32_t kOptionsLabellingEdition = 3;

QLabel *optionsLabel(QWidget *parent, const char *name, const QString &text, const QRect &place)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(place);
    return label;
}

QCheckBox *optionsCheck(QWidget *parent, const char *name, const QString &text, const QRect &place)
{
    auto *box = new QCheckBox(text, parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(place);
    return box;
}

// Buttons in a QDialog are auto-default, so Enter would press whichever one has the focus. Turning
// that off leaves OK, made the default in build(), as the button Enter presses from the other
// controls.
QPushButton *optionsButton(QWidget *parent, const char *name, const QString &text, const QRect &place)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    button->setGeometry(place);
    return button;
}

} // namespace

Options::Options(DBCC *db, QWidget *owner) : QDialog(owner), db_(db)
{
    setObjectName(QStringLiteral("Options"));
    setWindowTitle(QStringLiteral("Options"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);
    build();

    connect(tabs_, &TabStrip2::Click, this, [this] {
        DebugMod::RunEntryPoint(kProcOptionsTabs, kOptionsModule, QStringLiteral("Tabs_Click"), [this] { ArrangeTabFrames(); });
    });
    connect(ok_, &QPushButton::clicked, this, [this] {
        // The store's errors are reported under the name the step has always had.
        DebugMod::RunEntryPoint(kProcOptionsOK, kOptionsModule, QStringLiteral("UserName_Change"), [this] { OKCmd_Click(); });
    });
    connect(cancel_, &QPushButton::clicked, this, [this] {
        DebugMod::RunEntryPoint(kProcOptionsCancel, kOptionsModule, QStringLiteral("CancelCmd_Click"),
                                [this] { CancelCmd_Click(); });
    });
    connect(resetRecentCmd_, &QPushButton::clicked, this, [this] {
        DebugMod::RunEntryPoint(kProcOptionsClearHistory, kOptionsModule, QStringLiteral("ResetRecentlyUsedFilesCmd_Click"),
                                [this] { ResetRecentlyUsedFilesCmd_Click(); });
    });
    connect(emptyCacheCmd_, &QPushButton::clicked, this, [this] {
        DebugMod::RunEntryPoint(kProcOptionsEmptyCache, kOptionsModule, QStringLiteral("EmptyCacheCmd_Click"),
                                [this] { EmptyCacheCmd_Click(); });
    });

    // load() has to run before the size is fixed, because it fits the form to its contents and
    // setFixedSize() then freezes the result.
    DebugMod::RunEntryPoint(kProcOptionsLoad, kOptionsModule, QStringLiteral("Form_Load"), [this] { load(); });
    setFixedSize(size());
}

void Options::build()
{
    constexpr int kLeft = 8, kWidth = 424, kStripHeight = 256;
    tabs_ = new TabStrip2(this);
    tabs_->setObjectName(QStringLiteral("Tabs"));
    tabs_->SetTabCaption(0, QStringLiteral("General"));
    tabs_->SetTabCaption(1, QStringLiteral("Performance"));
    tabs_->setGeometry(kLeft, 8, kWidth, kStripHeight);
    // These texts must equal the tab captions set above: ArrangeTabFrames() shows the frame whose
    // tag is the selected caption, so renaming just one of the two would leave its tab empty.
    const char *const tags[] = {"General", "Performance"};
    for (int i = 0; i < 2; ++i) {
        auto *frame = new QFrame(this);
        frame->setObjectName(QStringLiteral("TabFrames"));
        frame->setProperty("Index", i);
        frame->setProperty("Tag", QLatin1String(tags[i]));
        frame->setAutoFillBackground(true);
        frames_.append(frame);
    }

    // Controls start 12 pixels in, so this width ends them at 404, inside the 424-pixel strip.
    // Indented or right-aligned ones keep that edge: the sodium note runs 32 + 372 = 404, and
    // Clear History 300 + 104 = 404.
    constexpr int kInner = 392;
    QFrame *general = frames_[0];
    checkIsFlagNaBrands_ = optionsCheck(general, "CheckIsFlagNaBrands",
                                        QStringLiteral("Set sodium values to unknown for unreliable foods."),
                                        QRect(12, 12, kInner, 20));
    sodiumLbl_ = optionsLabel(general, "SodiumLbl",
                              QStringLiteral("For some data sources values for sodium are provided but are not "
                                             "considered reliable."),
                              QRect(32, 34, kInner - 20, 32));
    optionsLabel(general, "RecentLbl", QStringLiteral("Cibolux keep track of previously opened databases."),
                 QRect(12, 84, 272, 32));
    resetRecentCmd_ = optionsButton(general, "ResetRecentlyUsedFilesCmd", QStringLiteral("Clear History"),
                                    QRect(12 + kInner - 104, 82, 104, 26));
    promptAtStart_ = optionsCheck(general, "PromtForDBAtStart",
                                  QStringLiteral("When starting, prompt for the database to open."),
                                  QRect(12, 128, kInner, 20));
    optionsLabel(general, "DefaultFolderLbl", QStringLiteral("Default Database Folder Path"), QRect(12, 166, kInner, 18));
    defaultDBFolder_ = new FolderCtl(general);
    defaultDBFolder_->setObjectName(QStringLiteral("DefaultDBFolder"));
    defaultDBFolder_->setGeometry(12, 186, kInner, 24);

    QFrame *performance = frames_[1];
    optionsLabel(performance, "PerformanceLbl",
                 QStringLiteral("The following settings control what optional analyses are performed when viewing a "
                                "document. For optimal performance with large documents, or for slow computers, you "
                                "can turn off these options if the data generated is not required."),
                 QRect(12, 12, kInner, 66));
    checkGenAnalyserData_ = optionsCheck(performance, "CheckGenAnalyserData",
                                         QStringLiteral("Always generate data required to view relationships"),
                                         QRect(12, 88, kInner, 20));
    // Created without text because the wording depends on the edition; load() supplies it.
    checkGenISData_ = optionsCheck(performance, "CheckGenISData", QString(), QRect(12, 114, kInner, 20));
    optionsLabel(performance, "ImportantLbl",
                 QStringLiteral("IMPORTANT: If you are not sure about these settings please contact Ombrix technical "
                                "support."),
                 QRect(12, 150, kInner, 34));
    // Never shown: the cache they would empty is not kept, and nothing reads the debug box.
    emptyCacheCmd_ = optionsButton(performance, "EmptyCacheCmd", QStringLiteral("&Empty Data Cache-NO"),
                                   QRect(12, 196, 150, 26));
    emptyCacheCmd_->setVisible(false);
    isDebugMode_ = optionsCheck(performance, "IsDebugMode", QStringLiteral("Run in Debug mode"), QRect(176, 199, 200, 20));
    isDebugMode_->setVisible(false);

    // The strip ends at 8 + 256 = 264 and a gap of 10 puts the buttons at 274. OK then spans 264
    // to 344 across and Cancel 352 to 432, in line with the strip's right edge.
    const int buttonsTop = 8 + kStripHeight + 10;
    ok_ = optionsButton(this, "OKCmd", QStringLiteral("OK"), QRect(kLeft + kWidth - 2 * 88 + 8, buttonsTop, 80, 26));
    ok_->setDefault(true);
    cancel_ = optionsButton(this, "CancelCmd", QStringLiteral("Cancel"), QRect(kLeft + kWidth - 80, buttonsTop, 80, 26));
    // An empty marker beyond the lower right button corner, reaching x 440 and y 310. load() fits
    // the form to it, so it has to move along if the buttons do.
    auto *bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("bottom"));
    bottom->setGeometry(kLeft + kWidth, buttonsTop + 26, 8, 10);
}

// The control, its session and the session's database can each be missing, and all three are
// checked here so that callers can use the session without further tests.
bool Options::hasOpenDatabase() const
{
    const ::DBClass *session = db_ ? db_->DBClass() : nullptr;
    return session && session->DB();
}

int32_t Options::edition() const
{
    return hasOpenDatabase() ? db_->DBClass()->DatabaseApplicationEdition() : 0;
}

void Options::load()
{
    GlobalX::FitFormToBottomMarker(this);
    // The stored setting means "do not show", the opposite of the box, so it is inverted here and
    // again in OKCmd_Click().
    promptAtStart_->setChecked(!GlobalX::GetDoNotShowStartWindow());
    const int32_t code = edition();
    // Only visibility depends on the edition. The hidden box still takes its flag's value below,
    // so OK in another edition writes back the current value and not a stray one.
    checkIsFlagNaBrands_->setVisible(code == kOptionsProfessionalEdition);
    sodiumLbl_->setVisible(code == kOptionsProfessionalEdition);
    checkIsFlagNaBrands_->setChecked(FlagNaBrandsOn);
    checkGenISData_->setChecked(GenISDataOn);
    checkGenAnalyserData_->setChecked(GenAnalyserDataOn);
    checkGenISData_->setText(code == kOptionsLabellingEdition ? QStringLiteral("Generate ingredient statements")
                                                              : QStringLiteral("Generate ingredient and food-list data"));
    // The calculation options belong to a database: without one there is nowhere to keep them.
    const bool perDatabase = hasOpenDatabase();
    for (QCheckBox *box : {checkIsFlagNaBrands_, checkGenISData_, checkGenAnalyserData_})
        box->setEnabled(perDatabase);
    defaultDBFolder_->setPath(GlobalX::GetDefaultFolderPath());
    tabs_->SetSelectedTab(0);
}

void Options::ArrangeTabFrames()
{
    // The strip gives its client area in twips relative to itself. The frames are children of the
    // dialog, so after conversion to pixels the rectangle must also be shifted by the strip's
    // position.
    const QRect client = GlobalX::TwipsRectInPixels(
        tabs_, QRect(tabs_->Clientleft(), tabs_->ClientTop(), tabs_->ClientWidth(), tabs_->ClientHeight()));
    const int16_t selected = tabs_->SelectedTab();
    // With no tab selected the caption is empty and matches neither tag, so both frames are
    // hidden.
    const QString caption = selected >= 0 ? tabs_->TabCaption(selected) : QString();
    for (QFrame *frame : frames_) {
        frame->setGeometry(client.translated(tabs_->pos()));
        frame->setVisible(frame->property("Tag").toString() == caption);
        // Strip and frames are siblings that overlap, so a frame below the strip in the stacking
        // order would be covered by it.
        frame->raise();
    }
}

void Options::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    DebugMod::RunEntryPoint(kProcOptionsResize, kOptionsModule, QStringLiteral("Form_Resize"), [this] { ArrangeTabFrames(); });
}

void Options::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The strip lays out its client area only once it is shown.
    DebugMod::RunEntryPoint(kProcOptionsResize, kOptionsModule, QStringLiteral("Form_Resize"), [this] { ArrangeTabFrames(); });
}

void Options::OKCmd_Click()
{
    if (hasOpenDatabase()) {
        struct CalculationOption {
            const char *name;
            bool defaultValue;
            QCheckBox *box;
            // A reference, so assigning through the table changes the program-wide flag itself.
            bool &flag;
        };
        const CalculationOption calculation[] = {
            {"IsFlagNaBrands", false, checkIsFlagNaBrands_, FlagNaBrandsOn},
            {"GenISData", true, checkGenISData_, GenISDataOn},
            {"GenAnalyserData", true, checkGenAnalyserData_, GenAnalyserDataOn},
        };
        for (const CalculationOption &option : calculation) {
            const QString name = QLatin1String(option.name);
            db_->SaveUserSetting(kOptionsCalculations, name, Variant(option.box->isChecked()));
            // The value comes back as text and is converted below. If the store returns something
            // other than what was ticked, the flag follows the store, so the calculation and the
            // saved setting agree. The same default serves both the lookup and the conversion.
            const QString stored = db_->GetUserSetting(kOptionsCalculations, name, Variant(option.defaultValue),
                                                       Win32API::SettingType::Boolean);
            option.flag = GlobalX::ToBoolean(Variant(stored), option.defaultValue);
        }
    }
    // From here on the settings belong to the program and are stored with or without an open
    // database.
    GlobalX::SetDoNotShowStartWindow(!promptAtStart_->isChecked());
    GlobalX::SetDefaultFolderPath(defaultDBFolder_->path());
    // Closing comes last, so an error thrown while storing skips it and the dialog stays open.
    accept();
}

// Nothing needs undoing for the boxes, because ticking them changes no flag or setting before OK.
void Options::CancelCmd_Click()
{
    reject();
}

// Takes effect as soon as the user agrees, so pressing Cancel in the dialog afterwards does not
// bring the list back.
void Options::ResetRecentlyUsedFilesCmd_Click()
{
    if (!GlobalX::AskYesNo(QStringLiteral("Clear the list of previously opened databases?")))
        return;
    FileListClass recent;
    // The section must be chosen before ClearAll(), since it tells the list object which stored
    // list to clear.
    recent.setSection(QStringLiteral("RecentDatabases"));
    recent.ClearAll();
}

void Options::EmptyCacheCmd_Click()
{
    GlobalX::SetBusy(this, true);
    // Without a control there is no cache to empty, and the busy state is simply set and removed
    // again.
    if (db_)
        db_->EmptyCache();
    GlobalX::SetBusy(this, false);
}

void Options::DisableUI()
{
    GlobalX::DisableControlAndChildren(this);
}
