// The advanced label properties dialog: a section list on the left swaps the
// option panes on the right; every control only switches the changed state on,
// and the option model writes them all back through the label engine at OK or
// Apply, in its fixed order, one row update an option.
#include "labelediting/widgets/EditLabelDBPropertiesDlg.h"
#include "labelediting/widgets/LabelFontChooser.h"

#include "common/CxError.h"
#include "common/ProductVariant.h"
#include "common/SettingsStore.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/DialogPreparation.h"
#include "dbadmin/lists/NutListRules.h"
#include "dbadmin/lists/widgets/CaseCombo.h"
#include "dbcontrol/DBCC.h"
#include "document/DocumentClass.h"
#include "document/widgets/DocumentControl.h"
#include "editor/widgets/CiboluxCC1.h"
#include "labels/LabelSpec.h"
#include "reports/PrinterCatalogue.h"
#include "session/DBClass.h"
#include "ui/controls/ListBoxEx.h"

#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {

// Edits a label's options through controls registered by option, so that loading and saving find
// each one by its option alone. Edit fills the section list, loads the values through applyOption
// and then opens the dialog; SaveOptions collects them again through controlValue. The sections'
// show flags live in sectionShown_, because one shared check box stands for them all. Controls
// raise the changed state while loading too, so Edit clears it as its last step before opening. A
// modal OK saves after the dialog closes, while Apply saves at once and refreshes the editor.
const QString ModuleTag = QStringLiteral("EditLabelDBPropertiesDlg");
// One name serves the whole process. It is returned by reference so that the getter and the setter
// below work on the same string.
QString &currentPrinter()
{
    static QString name;
    return name;
}

// Sizes in pixels at 96 dpi.
constexpr int FormWidth = 660;
constexpr int FormHeight = 440;
constexpr int ListLeft = 10, ListTop = 30, ListWidth = 200;
// The panes end at 222 + 428 = 650 and 70 + 310 = 380, which leaves 10 pixels to the right edge
// and 14 above the button bar at 440 - 46 = 394.
constexpr int PaneLeft = 222, PaneTop = 70, PaneWidth = 428, PaneHeight = 310;
constexpr int BarHeight = 46;

// Watches the may-contain text box for keys typed, before they change it.
class KeyPressWatch : public QObject {
public:
    KeyPressWatch(QObject *parent, std::function<void()> onKey) : QObject(parent), onKey_(std::move(onKey)) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Arrow and modifier keys carry no text and are passed over. The type is tested first
        // because the cast holds only for key events.
        if (event->type() == QEvent::KeyPress && !static_cast<QKeyEvent *>(event)->text().isEmpty())
            onKey_();
        // The key is not consumed, so the text box still receives it.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> onKey_;
};

} // namespace

QString EditLabelDBPropertiesDlg::CurrentPrinterName()
{
    // The default printer is looked up at each call and not stored, so a change of default is
    // followed until a name is set. Setting an empty name brings this fallback back.
    if (currentPrinter().isEmpty())
        return InstalledPrinterCatalogue().DefaultPrinterName();
    return currentPrinter();
}

void EditLabelDBPropertiesDlg::SetCurrentPrinterName(const QString &name)
{
    currentPrinter() = name;
}

EditLabelDBPropertiesDlg::EditLabelDBPropertiesDlg(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("EditLabelDBPropertiesDlg"));
    setWindowTitle(QStringLiteral("Advanced Label Properties"));
    // The controls must exist before the load step below, which moves bPane_.
    buildForm();
    guard(QStringLiteral("Form_Load"), [this] {
        GlobalX::PrepareDialog(this);
        // Measured after PrepareDialog, so the bar sits at the bottom of the dialog as it then
        // stands, and never above its top edge.
        const int top = std::max(0, height() - bPane_->height());
        bPane_->setGeometry(0, top, width(), bPane_->height());
    });
}

EditLabelDBPropertiesDlg::~EditLabelDBPropertiesDlg() = default;

// Every signal handler of the dialog runs its body through here, under the module tag and its own
// procedure name.
void EditLabelDBPropertiesDlg::guard(const QString &procedureName, const std::function<void()> &body)
{
    DebugMod::RunEntryPoint(-1, ModuleTag, procedureName, body);
}

// The index is the section Id, not the row in the section list: Sections_Click looks the pane up
// in frames_ by that Id. A pane stays hidden until its section is selected.
QWidget *EditLabelDBPropertiesDlg::newPane(int index)
{
    auto *pane = new QWidget(this);
    pane->setObjectName(QStringLiteral("Frames"));
    pane->setProperty("Index", index);
    pane->setGeometry(PaneLeft, PaneTop, PaneWidth, PaneHeight);
    pane->hide();
    frames_[size_t(index)] = pane;
    return pane;
}

QCheckBox *EditLabelDBPropertiesDlg::newCheckBox(QWidget *pane, const QString &name, const QString &caption,
                                                 LabelOption option)
{
    auto *box = new QCheckBox(caption, pane);
    box->setObjectName(name);
    // applyOption and controlValue find the box through this entry. One option can have one box
    // only, as a second insert would replace the first.
    boxes_.insert(int(option), box);
    // A tick set from code counts like a user's click, as the loading relies on.
    connect(box, &QCheckBox::toggled, this, [this, name](bool) {
        guard(name + QStringLiteral("_Click"), [this] { SetChanged(true); });
    });
    return box;
}

// Registers the chooser by option as newCheckBox does for boxes, but leaves the label and the
// chooser unplaced; caseRow in buildForm gives both their positions.
CaseCombo *EditLabelDBPropertiesDlg::newCaseChooser(QWidget *pane, const QString &name, const QString &labelName,
                                                    const QString &caption, LabelOption option)
{
    auto *label = new QLabel(caption, pane);
    label->setObjectName(labelName);
    auto *chooser = new CaseCombo(pane);
    chooser->setObjectName(name);
    chooser->InitNew();
    choosers_.insert(int(option), chooser);
    connect(chooser, &CaseCombo::Changed, this, [this, name] {
        guard(name + QStringLiteral("_Changed"), [this] { SetChanged(true); });
    });
    return chooser;
}

// Creates every control and connection but adds no sections and loads no values; Edit does both.
// The pane numbers used here must match the section Ids.
void EditLabelDBPropertiesDlg::buildForm()
{
    using O = LabelOption;
    setFixedSize(FormWidth, FormHeight);

    auto *optionsLabel = new QLabel(QStringLiteral("Options:"), this);
    optionsLabel->setObjectName(QStringLiteral("Label14"));
    optionsLabel->setGeometry(ListLeft, 10, ListWidth, 18);
    sections_ = new ListBoxEx(this);
    sections_->setObjectName(QStringLiteral("Sections"));
    sections_->InitNew();
    // The height is 70 + 310 - 30 = 350, so the list ends at 380, level with the panes.
    sections_->setGeometry(ListLeft, ListTop, ListWidth, PaneTop + PaneHeight - ListTop);
    connect(sections_, &ListBoxEx::Click, this, [this] {
        guard(QStringLiteral("Sections_Click"), [this] { Sections_Click(); });
    });

    heading_ = new QLabel(this);
    heading_->setObjectName(QStringLiteral("Label12"));
    heading_->setProperty("Tag", QStringLiteral("MAININSTRUCTION"));
    // Section names are shown as written, even if one holds characters that would read as markup.
    heading_->setTextFormat(Qt::PlainText);
    heading_->setGeometry(PaneLeft, 8, PaneWidth, 26);
    QFont headingFont = heading_->font();
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.25);
    headingFont.setBold(true);
    heading_->setFont(headingFont);
    sectionCB_ = new QCheckBox(this);
    sectionCB_->setObjectName(QStringLiteral("SectionCB"));
    sectionCB_->setGeometry(PaneLeft, 40, PaneWidth, 22);
    // This also fires when ShowSectionPane sets the box for a newly selected section, not only on
    // a user's click.
    connect(sectionCB_, &QCheckBox::toggled, this, [this](bool) {
        guard(QStringLiteral("SectionCB_Click"), [this] { SectionCB_Click(); });
    });

    const int row = 26;
    auto place = [](QWidget *w, int x, int y, int wdt, int h = 22) { w->setGeometry(x, y, wdt, h); };
    auto caseRow = [&](QWidget *pane, const char *name, const char *labelName, const QString &caption, O option,
                       int y) {
        CaseCombo *chooser = newCaseChooser(pane, QString::fromLatin1(name), QString::fromLatin1(labelName), caption,
                                            option);
        // The label is found again by its object name, so label names must be unique within a
        // pane. The offset of 3 lines its text up with the taller chooser.
        place(pane->findChild<QLabel *>(QString::fromLatin1(labelName)), 0, y + 3, 190);
        place(chooser, 196, y, 220, 24);
    };

    QWidget *p = newPane(0);
    caseRow(p, "NameCaps", "CaseLabel", QStringLiteral("Case"), O::NameCase, 0);
    p = newPane(1);
    caseRow(p, "DescriptionCaps", "Label10", QStringLiteral("Case"), O::LabelDescriptionCase, 0);

    p = newPane(2);
    caseRow(p, "NIPCaps", "Label21", QStringLiteral("Case"), O::NutrientCase, 0);
    int y = 34;
    const struct {
        const char *name;
        const char *caption;
        O option;
    } nipBoxes[] = {
        {"ShowCaloriesCB", "Show Calories with kJ", O::IsShowCalories},
        {"ShowNIPGridlinesCB", "Show gridlines between nutrients", O::IsShowNIPGridlines},
        {"UseRoundingRulesCB", "Use FSANZ rounding rules", O::IsUseRoundingRules},
        {"ShowLessThanCB", "Show \"less than\" for small values", O::IsShowLessThan},
        {"IsUseFSANZLessThanValuesCB", "Use FSANZ minimum values", O::IsUseFSANZLessThanValues},
        {"IsRoundVerySmallValuesToZeroCB", "Round very small values to 0 (<0.001)", O::IsRoundVerySmallValuesToZero},
        {"IgnoreMissingValuesCB", "For vitamins ignore missing values", O::IgnoreMissingValuesForVitamins},
    };
    // Starting at 34, seven boxes of 26 pixels bring y to 216, where the omega box goes. A new box
    // in the table moves that one down by itself.
    for (const auto &b : nipBoxes) {
        place(newCheckBox(p, QString::fromLatin1(b.name), QString::fromUtf8(b.caption), b.option), 0, y, PaneWidth);
        y += row;
    }
    // Shown and inert: no option lies behind it.
    showOmegaFAInG_ = new QCheckBox(QStringLiteral("Show Omega fatty acids as g"), p);
    showOmegaFAInG_->setObjectName(QStringLiteral("ShowOmegaFAInG"));
    place(showOmegaFAInG_, 0, y, PaneWidth);

    p = newPane(3);
    caseRow(p, "IngredientStatementCaps", "Label22", QStringLiteral("Ingredients Statement Case"),
            O::IngredientStatementCase, 0);
    caseRow(p, "AllergenCaps", "Label4", QStringLiteral("Allergen Statement Case"), O::AllergenCase, 28);
    y = 60;
    const struct {
        const char *name;
        const char *caption;
        O option;
    } allergenBoxes[] = {
        {"EmphasizeAllergensCB", "Show identified allergens in ingredient statement in bold text",
         O::IsEmphasizeAllergens},
        {"ShowContainsCB", "Show allergen 'Contains' statement when applicable", O::IsShowContainsStatement},
        {"ShowContaminantsCB", "Show 'May contain' allergen statements when applicable",
         O::IsShowContaminantsStatement},
        {"AppendContainsToISCB", "Append allergen statements to ingredient statement", O::IsAppendContainsToIS},
        {"AppendContaminantsToISCB", "Append 'May be present'/'May contain' statement to ingredient statement",
         O::IsAppendContaminantsToIS},
        {"IsExcludeAllergenProductStatementsCB", "Exclude allergen 'product' statements if redundant",
         O::IsExcludeAllergenProductStatements},
    };
    // Six boxes from 60 also end at 216. The phrase row stands there and the button at 250, ending
    // at 276 within the pane's 310.
    for (const auto &b : allergenBoxes) {
        place(newCheckBox(p, QString::fromLatin1(b.name), QString::fromLatin1(b.caption), b.option), 0, y, PaneWidth);
        y += row;
    }
    auto *phraseLabel = new QLabel(QStringLiteral("May contain allergen statement prefix:"), p);
    phraseLabel->setObjectName(QStringLiteral("Label1"));
    place(phraseLabel, 0, y + 4, 230);
    contaminantsStatement_ = new QLineEdit(p);
    contaminantsStatement_->setObjectName(QStringLiteral("ContaminantsStatement"));
    place(contaminantsStatement_, 236, y, 180, 24);
    // Fires for text set by applyOption as well as for typing.
    connect(contaminantsStatement_, &QLineEdit::textChanged, this, [this] {
        guard(QStringLiteral("ContaminantsStatement_Change"), [this] { SetChanged(true); });
    });
    // A key that leaves the text as it was, such as Backspace at the start, still counts as a
    // change here, while textChanged stays silent. The dialog owns the watch.
    contaminantsStatement_->installEventFilter(new KeyPressWatch(this, [this] {
        guard(QStringLiteral("ContaminantsStatement_KeyPress"), [this] { SetChanged(true); });
    }));
    y += 34;
    auto *allergens = allergensCmd_ = new QPushButton(QStringLiteral("&Allergens..."), p);
    allergens->setObjectName(QStringLiteral("CommandAllergens"));
    place(allergens, 0, y, 150, 26);
    connect(allergens, &QPushButton::clicked, this, [this] {
        guard(QStringLiteral("CommandAllergens_Click"), [this] { CommandAllergens_Click(); });
    });

    p = newPane(4);
    caseRow(p, "CCCase", "Label7", QStringLiteral("Case"), O::CharacterisingComponentsCase, 0);
    place(newCheckBox(p, QStringLiteral("AppendCCToISCB"), QStringLiteral("Append to Ingredient Statement"),
                      O::IsAppendCCToIS),
          0, 34, PaneWidth);
    auto *components = componentsCmd_ = new QPushButton(QStringLiteral("&Characterising Components..."), p);
    components->setObjectName(QStringLiteral("CommandCC"));
    place(components, 0, 68, 220, 26);
    connect(components, &QPushButton::clicked, this, [this] {
        guard(QStringLiteral("CommandCC_Click"), [this] { CommandCC_Click(); });
    });

    p = newPane(5);
    caseRow(p, "PreparationInstructionsCaps", "Label8", QStringLiteral("Case"), O::PreparationInstructionsCase, 0);
    p = newPane(6);
    caseRow(p, "StorageInstructionCaps", "Label3", QStringLiteral("Case"), O::StorageInstructionsCase, 0);
    p = newPane(7);
    caseRow(p, "FootnoteCaps", "Label9", QStringLiteral("Case"), O::LabelFootnotesCase, 0);
    p = newPane(8);
    caseRow(p, "UserInfoCaps", "Label6", QStringLiteral("Case"), O::InfoCase, 0);

    p = newPane(9);
    // Registered although Edit hides it, so that the stored value has a control to be loaded into
    // and read back from.
    place(newCheckBox(p, QStringLiteral("IsV338LabelCB"), QStringLiteral("Use version 3.0.338 layout or earlier"),
                      O::IsV338Label),
          0, 0, PaneWidth);
    auto *defaultFont = new QLabel(QStringLiteral("Default Font"), p);
    defaultFont->setObjectName(QStringLiteral("Label11"));
    // The layout option is always hidden, so the font takes the top of the pane.
    place(defaultFont, 0, 0, 120);
    fontInfo_ = new QLineEdit(p);
    fontInfo_->setObjectName(QStringLiteral("FontInfo"));
    fontInfo_->setReadOnly(true);
    place(fontInfo_, 0, 22, 340, 24);
    auto *fontCmd = new QPushButton(QStringLiteral("..."), p);
    fontCmd->setObjectName(QStringLiteral("FontCmd"));
    place(fontCmd, 346, 22, 40, 24);
    connect(fontCmd, &QPushButton::clicked, this, [this] {
        guard(QStringLiteral("FontCmd_Click"), [this] { FontCmd_Click(); });
    });
    fontSample_ = new QLabel(QStringLiteral("AaBbCcDdEeFfGgHhIi"), p);
    fontSample_->setObjectName(QStringLiteral("FontSample"));
    place(fontSample_, 0, 56, PaneWidth, 60);

    p = newPane(10);
    caseRow(p, "AdvisoryCaps", "Label5", QStringLiteral("Case"), O::AdvisoryCase, 0);

    bPane_ = new QWidget(this);
    bPane_->setObjectName(QStringLiteral("BPane"));
    bPane_->setGeometry(0, FormHeight - BarHeight, FormWidth, BarHeight);
    // The last argument is the distance from the form's right edge to the button's left edge. OK,
    // Cancel and Apply thus start at 366, 464 and 562, each 90 wide with 8 pixels between them.
    auto button = [this](const char *name, const QString &caption, int right) {
        auto *b = new QPushButton(caption, bPane_);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(FormWidth - right, 10, 90, 26);
        return b;
    };
    okButton_ = button("OKButton", QStringLiteral("OK"), 3 * 98);
    cancelButton_ = button("CancelButton", QStringLiteral("Cancel"), 2 * 98);
    applyCmd_ = button("ApplyCmd", QStringLiteral("&Apply"), 98);
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, [this] {
        guard(QStringLiteral("OKButton_Click"), [this] { OKButton_Click(); });
    });
    connect(cancelButton_, &QPushButton::clicked, this, [this] {
        guard(QStringLiteral("CancelButton_Click"), [this] { CancelButton_Click(); });
    });
    connect(applyCmd_, &QPushButton::clicked, this, [this] {
        guard(QStringLiteral("ApplyCmd_Click"), [this] { ApplyCmd_Click(); });
    });

    auto *bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("bottom"));
    bottom->setGeometry(FormWidth - 1, FormHeight - 1, 1, 1);
    bottom->hide();
}

namespace {

// Adapts the editor control to the interface the dialog works with. Document and Session give null
// when any link on the way to them is missing, and the dialog turns that into an error where it
// needs the object.
class CiboluxEditor : public LabelOptionsEditor {
public:
    explicit CiboluxEditor(CiboluxCC1 *editor) : editor_(editor) {}
    std::shared_ptr<DocumentClass> Document() const override
    {
        return editor_ && editor_->DocControl() ? editor_->DocControl()->Doc() : nullptr;
    }
    DBClass *Session() const override { return editor_ && editor_->DB() ? editor_->DB()->DBClass() : nullptr; }
    void RefreshEditor() override
    {
        if (editor_)
            editor_->Refresh2(false, true);
    }

private:
    // Becomes null by itself when the editor is destroyed, which can happen while a modeless
    // dialog is still open. Each method therefore tests it before use.
    QPointer<CiboluxCC1> editor_;
};

} // namespace

void EditLabelDBPropertiesDlg::Edit(bool IsShowNutrientsFirst, CiboluxCC1 *editor, QWidget *owner, bool IsModeless)
{
    // Callers pass no owner: the dialog then opens over the editor's window.
    QWidget *over = owner ? owner : editor ? editor->window() : nullptr;
    // A missing editor is passed on as a null adapter, not as an adapter around nothing, so the
    // assertion in the other overload notices it.
    Edit(IsShowNutrientsFirst, editor ? std::make_shared<CiboluxEditor>(editor) : nullptr, over, IsModeless);
}

// The order matters: the section list must be full before LoadOptions, which turns section Ids
// into rows, and the changed state is cleared only after all values are in.
void EditLabelDBPropertiesDlg::Edit(bool IsShowNutrientsFirst, std::shared_ptr<LabelOptionsEditor> editor,
                                    QWidget *owner, bool IsModeless)
{
    (void)IsShowNutrientsFirst;
    WER::ReportAssert(editor != nullptr, QStringLiteral("EDL34737"));
    // Shared ownership keeps the editor interface alive after Edit returns, since a modeless
    // dialog still needs it for Apply.
    editor_ = editor;
    boxes_.value(int(LabelOption::IsV338Label))->hide();
    for (const LabelSection &section : LabelSections()) {
        sections_->AddItem(section.Text);
        // Keeps the Id with the row. Panes are found by Id but sectionShown_ is indexed by row, so
        // the two numbers must not be exchanged.
        sections_->SetItemData(sections_->ListCount() - 1, section.Id);
    }
    // Row 1 is current while the show flags are loaded, so that the later move to row 0 in
    // LoadOptions is a change of row and not a repeat.
    sections_->SetListIndex(1);
    LoadOptions();
    enableCategoryButtons();
    workingNutrients_.reset();
    // Set before the dialog runs, so that the close box and Esc count as cancelling; only OK
    // clears it.
    isCancelled_ = true;
    const bool menuvo = MainModule::IsMenuvo();
    // These boxes are hidden under Menuvo but stay registered, so controlValue still returns the
    // values loaded into them.
    for (LabelOption option :
         {LabelOption::IsUseFSANZLessThanValues, LabelOption::IsRoundVerySmallValuesToZero,
          LabelOption::IsUseRoundingRules, LabelOption::IsShowLessThan, LabelOption::IgnoreMissingValuesForVitamins,
          LabelOption::IsExcludeAllergenProductStatements})
        boxes_.value(int(option))->setVisible(!menuvo);
    // Loading has set controls and so raised the changed state. Without this call OK and Apply
    // would be enabled before the user had touched anything.
    SetChanged(false);

    // The flags are passed again because setParent without them would turn the dialog into a plain
    // child widget. The call also hides the widget, so it has to come before show or exec.
    if (owner && owner != parentWidget())
        setParent(owner, windowFlags());
    if (IsModeless) {
        setModal(false);
        show();
        return;
    }
    setModal(true);
    // Centred on its owner, or on the screen without one.
    if (QWidget *centreOn = owner ? owner->window() : nullptr)
        move(centreOn->geometry().center() - rect().center());
    exec();
    // Runs outside guard, so an error such as a document closed in the meantime reaches the caller
    // of Edit.
    if (!isCancelled_)
        SaveOptions();
}

// A missing editor and an editor without a document end in the same error, so callers can use the
// result without testing it.
static std::shared_ptr<DocumentClass> editorDocument(const std::shared_ptr<LabelOptionsEditor> &editor)
{
    std::shared_ptr<DocumentClass> document = editor ? editor->Document() : nullptr;
    if (!document)
        throw CxError(CxErr::ObjectNotSet, QStringLiteral("The label options need an open document."), ModuleTag);
    return document;
}

// Tells the show flags, which have no control of their own, from the options that have one.
static bool isSectionShowOption(LabelOption option)
{
    for (const LabelSection &section : LabelSections())
        if (section.ShowOption == option)
            return true;
    return false;
}

void EditLabelDBPropertiesDlg::LoadOptions()
{
    LabelSpec spec;
    spec.setDoc(editorDocument(editor_));
    LabelSpecOptionStore store(spec);
    // Turns true at the first option that is not a show flag, so row 0 is selected once at most in
    // a load.
    bool selectedName = false;
    LoadLabelOptions(store, [&](LabelOption option, const Variant &value) {
        // The "Name" page is selected once the "Show" flags are in.
        if (!selectedName && !isSectionShowOption(option)) {
            // Relies on the show flags arriving first. A flag that came later would be stored in
            // sectionShown_, but the shared check box would not follow until a section was
            // selected again.
            sections_->SetListIndex(0);
            selectedName = true;
        }
        applyOption(option, value);
    });
    // The printer named in the settings, when installed, becomes the current one.
    PrinterCatalogue &catalogue = InstalledPrinterCatalogue();
    const QString stored = Win32API::ReadSetting(QStringLiteral("Printing"), QStringLiteral("DeviceName"),
                                                 Variant(CurrentPrinterName()), Win32API::SettingType::Text);
    // The name is kept for the whole process, so opening this dialog can change what
    // CurrentPrinterName returns elsewhere.
    SetCurrentPrinterName(ChoosePrinterByDeviceName(catalogue.PrinterNames(), stored, CurrentPrinterName()));
    // Called after the whole load because the four font options arrive one at a time and
    // applyOption only collects them in chooserFont_.
    ShowFontInfo();
}

// Looks for the option's place in turn: a section's show flag, a check box, a case chooser, then
// the phrase and the font parts. An option with none of these is ignored.
void EditLabelDBPropertiesDlg::applyOption(LabelOption option, const Variant &value)
{
    for (const LabelSection &section : LabelSections())
        if (section.ShowOption == option) {
            // Only the flag is stored; ShowSectionPane brings it into the shared check box.
            sectionShown_[size_t(SectionListIndex(section.Id))] = value.ToBool();
            return;
        }
    if (QCheckBox *box = boxes_.value(int(option))) {
        if (option == LabelOption::IsEmphasizeAllergens)
            box->setVisible(true);
        GlobalX::SetChecked(box, value.ToBool());
        return;
    }
    if (CaseCombo *chooser = choosers_.value(int(option))) {
        chooser->SetCaps(value.ToInt32());
        return;
    }
    switch (option) {
    case LabelOption::ContaminantsStatementPhrase: contaminantsStatement_->setText(value.ToString()); break;
    case LabelOption::FontNAme: chooserFont_.setFamily(value.ToString()); break;
    case LabelOption::FontSize:
        // A size the chooser cannot take leaves its earlier one.
        if (value.ToSingle() > 0)
            chooserFont_.setPointSizeF(value.ToSingle());
        break;
    case LabelOption::FontBold: chooserFont_.setBold(value.ToBool()); break;
    case LabelOption::FontItalic: chooserFont_.setItalic(value.ToBool()); break;
    default: break;
    }
}

// The counterpart of applyOption, searching in the same order. A new option needs a place in both,
// or its loaded value is lost.
Variant EditLabelDBPropertiesDlg::controlValue(LabelOption option) const
{
    for (const LabelSection &section : LabelSections())
        if (section.ShowOption == option)
            return Variant(sectionShown_[size_t(SectionListIndex(section.Id))]);
    if (const QCheckBox *box = boxes_.value(int(option)))
        return Variant(GlobalX::IsChecked(box));
    if (const CaseCombo *chooser = choosers_.value(int(option)))
        return Variant(chooser->Caps());
    switch (option) {
    case LabelOption::ContaminantsStatementPhrase: return Variant(contaminantsStatement_->text());
    case LabelOption::FontNAme: return Variant(chooserFont_.family());
    case LabelOption::FontSize: return Variant(float(chooserFont_.pointSizeF()));
    case LabelOption::FontBold: return Variant(chooserFont_.bold());
    case LabelOption::FontItalic: return Variant(chooserFont_.italic());
    // An option without a control reads as false, whatever value was loaded for it.
    default: return Variant(false);
    }
}

void EditLabelDBPropertiesDlg::SaveOptions()
{
    LabelSpec spec;
    // The document is asked for anew, so the values go to the one open at the time of saving.
    spec.setDoc(editorDocument(editor_));
    LabelSpecOptionStore store(spec);
    // fontChanged_ tells the option model whether a font was chosen in this dialog; the values
    // themselves are fetched from the controls one option at a time.
    SaveLabelOptions(store, fontChanged_, [this](LabelOption option) { return controlValue(option); });
}

// Without a selection the error is reported and 0 returned. As 0 is also the number of a real
// pane, callers should test the row first, as ShowSectionPane does.
int EditLabelDBPropertiesDlg::SelectedSectionId() const
{
    if (sections_->ListIndex() < 0) {
        WER::ReportFatal(QStringLiteral("ELP384782734"));
        return 0;
    }
    return sections_->ItemData(sections_->ListIndex());
}

// The way back from a section Id to its row, which works only once Edit has filled the list. An
// unknown Id is reported and gives row 0.
int EditLabelDBPropertiesDlg::SectionListIndex(int id) const
{
    for (int i = 0; i < sections_->ListCount(); ++i)
        if (sections_->ItemData(i) == id)
            return i;
    WER::ReportFatal(QStringLiteral("ELPU87771"));
    return 0;
}

void EditLabelDBPropertiesDlg::Sections_Click()
{
    if (sections_->ListIndex() < 0)
        return;
    const int id = sections_->ItemData(sections_->ListIndex());
    // The other panes are hidden first, so two panes are never visible together. The chosen one is
    // left alone and does not flicker when its section is clicked again.
    for (size_t i = 0; i < frames_.size(); ++i)
        if (int(i) != id)
            frames_[i]->hide();
    // The sign is tested before the cast to an unsigned type. An Id without a pane leaves every
    // pane hidden.
    if (id >= 0 && size_t(id) < frames_.size()) {
        // Each pane takes over the place of pane 0, so moving that one moves them all.
        frames_[size_t(id)]->setGeometry(frames_[0]->geometry());
        frames_[size_t(id)]->show();
        frames_[size_t(id)]->raise();
    }
    ShowSectionPane();
}

void EditLabelDBPropertiesDlg::ShowSectionPane()
{
    WER::ReportAssert(sections_->ListIndex() >= 0, QStringLiteral("ELD83782737"));
    const int position = sections_->ListIndex();
    if (position < 0)
        return;
    // The other-options section has no show flag for the user to set, so the check box disappears
    // there.
    sectionCB_->setVisible(SelectedSectionId() != OtherOptionsSectionId);
    // A change of state here runs SectionCB_Click at once. The list already stands on the new row,
    // so the handler writes the same flag back to its own place.
    GlobalX::SetChecked(sectionCB_, sectionShown_.at(size_t(position)));
    const QString text = sections_->List(position);
    sectionCB_->setText(ShowCaption(text));
    SetHeading(text);
}

void EditLabelDBPropertiesDlg::SetHeading(const QString &text)
{
    heading_->setText(text);
}

void EditLabelDBPropertiesDlg::SectionCB_Click()
{
    // With nothing selected, -1 turns into the largest size_t value, so the single comparison
    // below catches both a missing selection and a row past the end.
    const size_t position = size_t(sections_->ListIndex());
    if (position >= sectionShown_.size())
        throw CxError(CxErr::SubscriptOutOfRange);
    sectionShown_[position] = GlobalX::IsChecked(sectionCB_);
    SetChanged(true);
}

// OK and Apply are enabled together and only while there is something to save; Cancel is left as
// it is.
void EditLabelDBPropertiesDlg::SetChanged(bool changed)
{
    okButton_->setEnabled(changed);
    applyCmd_->setEnabled(changed);
}

void EditLabelDBPropertiesDlg::FontCmd_Click()
{
    // A cancelled second opening keeps an earlier choice, which FontInfo still shows.
    QFont font = chooserFont_;
    // The chooser works on a copy, so chooserFont_ is untouched unless the choice is confirmed.
    if (!InstalledLabelFontChooser().ChooseFont(this, font))
        return;
    chooserFont_ = font;
    ShowFontInfo();
    fontChanged_ = true;
    SetChanged(true);
}

void EditLabelDBPropertiesDlg::ShowFontInfo()
{
    fontInfo_->setText(ShowFontInfoText(chooserFont_.family(), chooserFont_.pointSizeF(), chooserFont_.bold(),
                                        chooserFont_.italic()));
    // Starts from the sample's own font, so attributes the chooser does not cover, such as
    // underline, stay as they are.
    QFont sample = fontSample_->font();
    sample.setBold(chooserFont_.bold());
    sample.setItalic(chooserFont_.italic());
    sample.setFamily(chooserFont_.family());
    sample.setPointSizeF(chooserFont_.pointSizeF());
    fontSample_->setFont(sample);
}

void EditLabelDBPropertiesDlg::showPropertiesPage(const QString &nutrientGroup)
{
    // Fetched at each click, because the editor or its database may have gone since the dialog was
    // opened.
    DBClass *session = editor_ ? editor_->Session() : nullptr;
    if (!session)
        throw CxError(CxErr::ObjectNotSet, QStringLiteral("No database is open."), ModuleTag);
    // The call needs this variable, but its value is not used afterwards.
    bool cancelled = false;
    session->ShowPropertiesDlg(this, cancelled, 3, nutrientGroup);
}

void EditLabelDBPropertiesDlg::enableCategoryButtons()
{
    DBClass *session = editor_ ? editor_->Session() : nullptr;
    const int32_t edition = session ? session->DatabaseApplicationEdition() : 0;
    const bool listed = edition == NutListRules::LabellingEdition;
    const QString labelling = DBClass::DBTypeStr(NutListRules::LabellingEdition);
    // When the button is enabled the empty string removes the tooltip; otherwise the text says why
    // it is off. All three places are filled in one pass, so a percent sign in an inserted name is
    // not taken for another place.
    const auto tip = [&](const QString &what) {
        return listed ? QString()
                      : QStringLiteral("Only a %1 (labelling edition) database lists %2 in its Database Properties; "
                                       "this database is %3.")
                            .arg(labelling, what, DBClass::DBTypeStr(edition));
    };
    allergensCmd_->setEnabled(listed);
    allergensCmd_->setToolTip(tip(QStringLiteral("allergens")));
    componentsCmd_->setEnabled(listed);
    componentsCmd_->setToolTip(tip(QStringLiteral("characterising components")));
}

void EditLabelDBPropertiesDlg::CommandAllergens_Click()
{
    showPropertiesPage(QStringLiteral("Allergens"));
}

void EditLabelDBPropertiesDlg::CommandCC_Click()
{
    showPropertiesPage(QStringLiteral("Characterising Components"));
}

void EditLabelDBPropertiesDlg::OKButton_Click()
{
    // Cleared before accept, since Edit tests it as soon as exec returns.
    isCancelled_ = false;
    if (isModal())
        accept();
    else
        hide();
}

void EditLabelDBPropertiesDlg::ApplyCmd_Click()
{
    // Saving comes first: if it throws, the buttons stay enabled for another try and the editor is
    // not refreshed. After a success the refresh finds the new values already written.
    SaveOptions();
    SetChanged(false);
    if (editor_)
        editor_->RefreshEditor();
}

// Drops only what has not been saved yet; values written by an earlier Apply stay.
void EditLabelDBPropertiesDlg::CancelButton_Click()
{
    workingNutrients_.reset();
    reject();
}

void EditLabelDBPropertiesDlg::DisableUI()
{
    GlobalX::DisableControlAndChildren(this);
}
