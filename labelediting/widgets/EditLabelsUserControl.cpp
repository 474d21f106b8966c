// The label editing pane: its controls on three tab frames, the load from the
// editor with every change report held back, the 300 ms write of every field
// through the editor, the 200 ms refresh of the lists that follow the recipe's
// ingredients, the storage instructions' 50-character limit and the Advanced
// command over the database's label options.
#include "labelediting/widgets/EditLabelsUserControl.h"

#include "common/ProductVariant.h"
#include "common/widgets/WindowPlacementUi.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/DialogPreparation.h"
#include "dbcontrol/DBCC.h"
#include "document/DocumentClass.h"
#include "document/widgets/DocumentControl.h"
#include "editor/widgets/CiboluxCC1.h"
#include "labelediting/EditLabelsLayout.h"
#include "labelediting/LabelPaneTexts.h"
#include "labelediting/widgets/CharacterisingIngredients.h"
#include "labelediting/widgets/EditLabelDBPropertiesDlg.h"
#include "labelediting/widgets/LabelGroupsCtl.h"
#include "labelediting/widgets/LabelNutrientsLB.h"
#include "nutrients/composition/Composition.h"
#include "nutrients/composition/IList.h"
#include "nutrients/model/NutList.h"
#include "nutrients/model/Nutrient.h"
#include "nutrients/model/Nutrients.h"
#include "session/DBClass.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>

namespace {

const QString kTag = QStringLiteral("EditLabelsUserControl");
const QColor kTabColour(250, 250, 250);
// Both hooks are shared by all panes in the process, and an empty function means the normal
// behaviour. A test that sets one has to pass an empty function afterwards, or later panes keep
// calling it.
std::function<void()> beepForTests;
std::function<void()> editorRefreshObserver;

// Takes design units: callers pass twips relative to the control's parent, and the conversion to
// pixels happens here and nowhere else in the pane. Passing pixel values would shrink the control,
// for example 15 times on a screen with 15 twips to the pixel.
void place(QWidget *control, int left, int top, int width, int height)
{
    control->setGeometry(GlobalX::TwipsRectInPixels(control, QRect(left, top, width, height)));
}

// Turns measured pixels back into twips for the layout arithmetic. At 15 twips to the pixel, 100
// pixels give 1500. The widget argument takes no part in the result.
int twipsX(const QWidget *, int pixels) { return pixels * Win32API::TwipsPerPixelX(); }
int twipsY(int pixels) { return pixels * Win32API::TwipsPerPixelY(); }

// A "W" control keeps its left edge and reaches the frame's right edge.
void markWide(QWidget *control) { control->setProperty("Tag", QStringLiteral("W")); }

bool isWide(const QWidget *control) { return control->property("Tag").toString() == QLatin1String("W"); }

} // namespace

EditLabelsUserControl::EditLabelsUserControl(QWidget *parent) : UserControl(kTag, parent)
{
    setObjectName(QStringLiteral("EditLabels"));
    build();
}

EditLabelsUserControl::~EditLabelsUserControl() = default;

CiboluxCC1 *EditLabelsUserControl::Editor() const { return mDoc_; }

void EditLabelsUserControl::SetBeepForTests(std::function<void()> beep) { beepForTests = std::move(beep); }

void EditLabelsUserControl::SetEditorRefreshObserverForTests(std::function<void()> observer)
{
    editorRefreshObserver = std::move(observer);
}

// A test's hook replaces the system sound completely; the two are not played together.
void EditLabelsUserControl::beep()
{
    if (beepForTests)
        beepForTests();
    else
        QApplication::beep();
}

// Creates the widgets first, then gives them their design places, and connects the signals last,
// so that nothing set during construction reaches a handler. Some connections depend on objects
// made earlier, such as the two timers that FieldChanged and the refresh use.
void EditLabelsUserControl::build()
{
    auto named = [](QWidget *w, const char *name) {
        w->setObjectName(QLatin1String(name));
        return w;
    };
    auto label = [&](QWidget *parent, const char *name, const QString &text) {
        auto *l = new QLabel(text, parent);
        named(l, name);
        return l;
    };

    tabs_ = new QTabBar(this);
    named(tabs_, "Tabs");
    tabs_->setExpanding(false);
    tabs_->setDrawBase(true);
    // SetTabs finds the frame by the tab's text, not by this data. The text "NIP" must therefore
    // equal the tag of frame 1, although the tab's data says "Nutrients". Renaming a tab means
    // changing the frame's tag too.
    tabs_->setTabData(tabs_->addTab(QStringLiteral("General")), QStringLiteral("General"));
    tabs_->setTabData(tabs_->addTab(QStringLiteral("NIP")), QStringLiteral("Nutrients"));
    tabs_->setTabData(tabs_->addTab(QStringLiteral("Ingredients")), QStringLiteral("CharacterisingIngredients"));
    // The first three tags repeat the tab texts in tab order. The fourth, "I", equals no tab text,
    // which is what keeps frame 3 out of sight.
    const QString tags[4] = {QStringLiteral("General"), QStringLiteral("NIP"), QStringLiteral("Ingredients"),
                             QStringLiteral("I")};
    for (int i = 0; i < 4; ++i) {
        frames_[i] = new QWidget(this);
        frames_[i]->setObjectName(QStringLiteral("TabFrames"));
        frames_[i]->setProperty("Index", i);
        frames_[i]->setProperty("Tag", tags[i]);
        frames_[i]->setAutoFillBackground(true);
    }

    // "General"
    QWidget *general = frames_[0];
    labelNameLabel_ = label(general, "LabelNameLabel", QStringLiteral("Alternative Label Name:"));
    labelNameBox_ = new QLineEdit(general);
    named(labelNameBox_, "LabelNameBox");
    // The limit also holds for text set by the program, so a longer name from the document is
    // shown cut to 50 characters.
    labelNameBox_->setMaxLength(50);
    label1_ = label(general, "Label1", QStringLiteral("Label Description:"));
    labelDescriptionBox_ = new QPlainTextEdit(general);
    named(labelDescriptionBox_, "LabelDescriptionBox");
    labelDescriptionBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next control instead of putting a tab character into the description.
    labelDescriptionBox_->setTabChangesFocus(true);
    label10_ = label(general, "Label10", QStringLiteral("Serving Size Description:"));
    servingSizeDescriptionBox_ = new QLineEdit(general);
    named(servingSizeDescriptionBox_, "ServingSizeDescriptionBox");
    servingSizeDescriptionBox_->setMaxLength(20);
    auto check = [&](const char *name, const QString &text) {
        auto *box = new QCheckBox(text, general);
        named(box, name);
        return box;
    };
    showDI_ = check("ShowDICheckbox", QStringLiteral("Show % Daily Intake column"));
    showPer100ml_ = check("ShowPer100mlCheckbox", QStringLiteral("Show per 100mL, not 100g"));
    showPerServe_ = check("ShowPerServeCheckBox", QStringLiteral("Show per Serving column"));
    showServeSize_ = check("ShowServeSizeCB", QStringLiteral("Show Serving Size"));
    showServesPerPack_ = check("ShowServesPerPackCB", QStringLiteral("Show Servings Per Package"));
    labelPropFrame_ = new QWidget(general);
    named(labelPropFrame_, "LabelPropFrame");
    labelPropFrame_->setAutoFillBackground(true);
    preparationLabel_ = label(labelPropFrame_, "PreparationInstructionsLabel", QStringLiteral("Preparation Instructions:"));
    preparationInstructions_ = new QComboBox(labelPropFrame_);
    named(preparationInstructions_, "PreparationInstructionsLB");
    preparationInstructions_->setEditable(true);
    // Without NoInsert, pressing Enter would add the typed text to the drop-down list, which
    // should hold just the session's entries. The typed text itself still counts, because the
    // write reads the edit text and not the chosen row.
    preparationInstructions_->setInsertPolicy(QComboBox::NoInsert);
    storageLabel_ = label(labelPropFrame_, "StorageInstructionsLabel", QStringLiteral("Storage Instructions:"));
    storageInstructions_ = new QComboBox(labelPropFrame_);
    named(storageInstructions_, "StorageInstructionsLB");
    storageInstructions_->setEditable(true);
    storageInstructions_->setInsertPolicy(QComboBox::NoInsert);
    // The line edit exists only once the box is editable, so this must follow setEditable.
    // Replacing the line edit later would lose the filter.
    storageInstructions_->lineEdit()->installEventFilter(this);
    footnotesLabel_ = label(labelPropFrame_, "LabelFootnotesLabel", QStringLiteral("Message:"));
    labelFootnotesBox_ = new QPlainTextEdit(labelPropFrame_);
    named(labelFootnotesBox_, "LabelFootnotesBox");
    labelFootnotesBox_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    labelFootnotesBox_->setTabChangesFocus(true);
    complianceMsg_ = label(general, "ComplianceMsg", QStringLiteral("compliance"));
    complianceMsg_->setWordWrap(true);
    complianceMsg_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette red = complianceMsg_->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    complianceMsg_->setPalette(red);
    // These boxes get their final width in Layout. Some of them sit inside labelPropFrame_ and not
    // straight on the tab frame, which works because Layout searches children at all depths.
    for (QWidget *w : {static_cast<QWidget *>(labelNameBox_), static_cast<QWidget *>(labelDescriptionBox_),
                       static_cast<QWidget *>(servingSizeDescriptionBox_), static_cast<QWidget *>(preparationInstructions_),
                       static_cast<QWidget *>(storageInstructions_), static_cast<QWidget *>(labelFootnotesBox_),
                       static_cast<QWidget *>(complianceMsg_)})
        markWide(w);
    QWidget *order[] = {labelNameBox_,      labelDescriptionBox_, servingSizeDescriptionBox_, showDI_,
                        showPer100ml_,      showPerServe_,        showServeSize_,             showServesPerPack_,
                        preparationInstructions_, storageInstructions_, labelFootnotesBox_};
    // setTabOrder links two widgets at a time, so the loop starts at 1 and joins each control to
    // the one before it, giving one chain from the label name to the message box.
    for (size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);

    // "NIP"
    QWidget *nip = frames_[1];
    label2_ = label(nip, "Label2", QStringLiteral("Nutrients to include in NIP:"));
    labelNutrients_ = new ::LabelNutrientsLB(nip);
    named(labelNutrients_, "LabelNutrientsLB");
    markWide(labelNutrients_);
    nutrientsBottomPane_ = new QWidget(nip);
    named(nutrientsBottomPane_, "NutrientsBottomPane");
    nutrientsBottomPane_->setAutoFillBackground(true);
    showAllNutrients_ = new QCheckBox(QStringLiteral("Show all nutrients"), nutrientsBottomPane_);
    named(showAllNutrients_, "ShowAllNutrientsCB");
    resetCmd_ = new QPushButton(QStringLiteral("&Reset"), nutrientsBottomPane_);
    named(resetCmd_, "ResetCmd");
    resetCmd_->setToolTip(QStringLiteral("Reset to mandatory nutrients only"));

    // "Ingredients"
    QWidget *ingredients = frames_[2];
    groupsCaption_ = label(ingredients, "LabelGroupsLabel", QStringLiteral("Ingredient Groups:"));
    labelGroups_ = new LabelGroupsCtl(ingredients);
    named(labelGroups_, "LabelGroupsLB");
    markWide(labelGroups_);
    ciMessage_ = label(ingredients, "CharacterisingIngredientsMsg",
                       QStringLiteral("Selected ingredients will be shown with the percentage contribution of the final recipe."));
    ciCaption_ = label(ingredients, "LabelCharacterisingIngredients", QStringLiteral("Characterising Ingredients:"));
    characterisingIngredients_ = new ::CharacterisingIngredients(ingredients);
    named(characterisingIngredients_, "CharacterisingIngredientsLB");
    markWide(characterisingIngredients_);
    // The pane has no room for the message between the two lists; it shows as
    // the tip of the list and of its caption.
    ciMessage_->hide();
    ciCaption_->setToolTip(ciMessage_->text());
    characterisingIngredients_->setToolTip(ciMessage_->text());
    ccCaption_ = label(ingredients, "CharacterisingComponentsLabel", QStringLiteral("Characterising Components:"));
    characterisingComponents_ = new QListWidget(ingredients);
    named(characterisingComponents_, "CharacterisingComponentsLB");
    markWide(characterisingComponents_);

    // The frame no tab shows.
    QWidget *hidden = frames_[3];
    label(hidden, "Label6", QStringLiteral("Characterising Ingredients:"));
    label(hidden, "Label5", QStringLiteral("Click to show ingredients"));
    label(hidden, "Label4", QStringLiteral("Default:"));
    // RefreshTimer_Timer fills this label with the recipe's ingredient listing; the Copy button
    // carries its text over to ingredList_.
    currentIngredList_ = label(hidden, "CurrentIngredList", QStringLiteral("."));
    ingredList_ = new QLineEdit(hidden);
    named(ingredList_, "IngredList");
    copyIngredCmd_ = new QPushButton(QStringLiteral("Copy"), hidden);
    named(copyIngredCmd_, "CopyIngredCmd");

    bPane_ = new QWidget(this);
    named(bPane_, "BPane");
    advancedCmd_ = new QPushButton(QStringLiteral("Advanced"), bPane_);
    named(advancedCmd_, "AdvancedCmd");

    // Single shot, and restarted by each change, so a burst of typing leads to one write. Changes
    // at 0, 100 and 250 ms are written together at about 550 ms.
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer"));
    timer_->setInterval(300);
    timer_->setSingleShot(true);
    // Runs separately from the write timer. Each AnalysisChanged restarts it, so several
    // recalculations in quick succession rebuild the ingredient lists once, 200 ms after the last.
    refreshTimer_ = new QTimer(this);
    refreshTimer_->setObjectName(QStringLiteral("RefreshTimer"));
    refreshTimer_->setInterval(200);
    refreshTimer_->setSingleShot(true);

    // Design places inside the frames, in twips; the layout sets what it owns.
    place(labelNameLabel_, 0, 45, 3500, 195);
    place(labelNameBox_, 0, 270, 2800, 285);
    place(label1_, 0, 675, 3500, 195);
    place(labelDescriptionBox_, 0, 900, 2800, 780);
    place(label10_, 0, 1845, 3500, 195);
    place(servingSizeDescriptionBox_, 0, 2070, 2800, 285);
    place(showDI_, 0, 2448, 3500, 285);
    place(showPer100ml_, 0, 2700, 3500, 285);
    place(showPerServe_, 0, 2976, 3500, 285);
    place(showServeSize_, 0, 3240, 3500, 285);
    place(showServesPerPack_, 0, 3504, 3500, 285);
    place(labelPropFrame_, 0, 3828, 2800, 2535);
    place(preparationLabel_, 0, 144, 3500, 192);
    place(preparationInstructions_, 0, 372, 2800, 288);
    place(storageLabel_, 0, 768, 3500, 192);
    place(storageInstructions_, 0, 996, 2800, 288);
    place(footnotesLabel_, 0, 1404, 3500, 192);
    place(labelFootnotesBox_, 0, 1632, 2800, 885);
    place(complianceMsg_, 0, 6432, 2800, 696);
    place(label2_, 0, 45, 3500, 195);
    place(labelNutrients_, 0, EditLabelsLayout::NutrientsListTop, 2800, 1000);
    place(nutrientsBottomPane_, 0, 2000, 2800, EditLabelsLayout::NutrientsBottomPaneHeight);
    place(showAllNutrients_, 1035, 90, 2400, 315);
    place(resetCmd_, 0, 90, 828, 315);
    place(groupsCaption_, 0, 45, 3500, 195);
    place(labelGroups_, 0, EditLabelsLayout::GroupsListTop, 2800, EditLabelsLayout::GroupsListHeight);
    place(ciCaption_, 0, 1190, 3500, EditLabelsLayout::CaptionHeight);
    place(characterisingIngredients_, 0, 1385, 2800, 600);
    place(ccCaption_, 0, 2000, 3500, EditLabelsLayout::CaptionHeight);
    place(characterisingComponents_, 0, 2195, 2800, EditLabelsLayout::ComponentsListHeight);
    place(advancedCmd_, 75, 60, 1100, 315);

    // The controls' events.
    auto changed = [this](const char *procedure) {
        return [this, procedure] { Guard(QLatin1String(procedure), [this] { FieldChanged(); }); };
    };
    connect(tabs_, &QTabBar::currentChanged, this, [this] { Guard(QStringLiteral("Tabs_Click"), [this] { SetTabs(); }); });
    connect(timer_, &QTimer::timeout, this, [this] { Guard(QStringLiteral("Timer_Timer"), [this] { Timer_Timer(); }); });
    connect(refreshTimer_, &QTimer::timeout, this,
            [this] { Guard(QStringLiteral("RefreshTimer_Timer"), [this] { RefreshTimer_Timer(); }); });
    connect(labelNameBox_, &QLineEdit::textChanged, this, changed("LabelNameBox_Change"));
    // A multi-line box also reports a change of its font as a text change; only
    // a new text counts.
    auto textChanged = [this, changed](QPlainTextEdit *box, const char *procedure) {
        connect(box, &QPlainTextEdit::textChanged, this, [box, report = changed(procedure)] {
            const QString text = box->toPlainText();
            if (box->property("LastText").toString() == text)
                return;
            box->setProperty("LastText", text);
            report();
        });
    };
    textChanged(labelDescriptionBox_, "LabelDescriptionBox_Change");
    connect(servingSizeDescriptionBox_, &QLineEdit::textChanged, this, changed("ServingSizeDescriptionBox_Change"));
    textChanged(labelFootnotesBox_, "LabelFootnotesBox_Change");
    connect(showPerServe_, &QCheckBox::stateChanged, this, changed("ShowPerServeCheckBox_Click"));
    connect(showDI_, &QCheckBox::stateChanged, this, changed("ShowDICheckbox_Click"));
    connect(showPer100ml_, &QCheckBox::stateChanged, this, changed("ShowPer100mlCheckbox_Click"));
    connect(showServeSize_, &QCheckBox::stateChanged, this, changed("ShowServeSizeCB_Click"));
    connect(showServesPerPack_, &QCheckBox::stateChanged, this, changed("ShowServesPerPackCB_Click"));
    connect(preparationInstructions_, &QComboBox::editTextChanged, this, changed("PreparationInstructionsLB_Change"));
    connect(preparationInstructions_, &QComboBox::activated, this, changed("PreparationInstructionsLB_Click"));
    connect(storageInstructions_, &QComboBox::editTextChanged, this,
            [this] { Guard(QStringLiteral("StorageInstructionsLB_Change"), [this] { StorageInstructionsLB_Change(); }); });
    connect(storageInstructions_, &QComboBox::activated, this, changed("StorageInstructionsLB_Click"));
    // A change of the nutrients shown also needs the editor redrawn. The flag is read when the
    // write runs, 300 ms later at the earliest, so setting it after FieldChanged is early enough.
    connect(labelNutrients_, &::LabelNutrientsLB::ItemChack, this, [this] {
        Guard(QStringLiteral("LabelNutrientsLB_ItemChack"), [this] {
            FieldChanged();
            isEditorRefreshNeeded_ = true;
        });
    });
    // This changes what the nutrient list shows and does not itself schedule a write. A write
    // follows only if the list reports a change of its own.
    connect(showAllNutrients_, &QCheckBox::stateChanged, this, [this] {
        Guard(QStringLiteral("ShowAllNutrientsCB_Click"),
              [this] { labelNutrients_->setIsShowAllNutrients(GlobalX::IsChecked(showAllNutrients_)); });
    });
    connect(resetCmd_, &QPushButton::clicked, this,
            [this] { Guard(QStringLiteral("ResetCmd_Click"), [this] { labelNutrients_->ResetToMandatoryNutrients(); }); });
    connect(characterisingComponents_, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        Guard(QStringLiteral("CharacterisingComponentsLB_ItemCheck"), [this, item] { CharacterisingComponentsLB_ItemCheck(item); });
    });
    // One click can arrive as a row change, a click and an item change. Each merely restarts the
    // write timer, so the document is still written once. With no current row, as after
    // setCurrentRow(-1), nothing happens.
    auto componentsClick = [this] {
        Guard(QStringLiteral("CharacterisingComponentsLB_Click"), [this] {
            if (QListWidgetItem *item = characterisingComponents_->currentItem())
                CharacterisingComponentsLB_ItemCheck(item);
        });
    };
    connect(characterisingComponents_, &QListWidget::currentRowChanged, this, componentsClick);
    connect(characterisingComponents_, &QListWidget::itemClicked, this, componentsClick);
    connect(characterisingIngredients_, &::CharacterisingIngredients::Changed, this,
            changed("CharacterisingIngredientsLB_Changed"));
    connect(labelGroups_, &LabelGroupsCtl::Changed, this, [this] {
        Guard(QStringLiteral("LabelGroupsLB_Changed"), [this] {
            FieldChanged();
            isEditorRefreshNeeded_ = true;
        });
    });
    connect(advancedCmd_, &QPushButton::clicked, this,
            [this] { Guard(QStringLiteral("AdvancedCmd_Click"), [this] { AdvancedCmd_Click(); }); });
    connect(ingredList_, &QLineEdit::textChanged, this, changed("IngredList_Change"));
    connect(copyIngredCmd_, &QPushButton::clicked, this, [this] {
        Guard(QStringLiteral("CopyIngredCmd_Click"), [this] { ingredList_->setText(currentIngredList_->text()); });
    });
    // The first tab became current before currentChanged was connected, so its signal reached no
    // handler. Without this call the frames would not be matched to the tab until the user changed
    // it.
    SetTabs();
}

// Binds the pane to an editor and loads it. A true flag opens the second tab if there is one,
// otherwise the first. It may be called again with another editor, because connectEditor lets go
// of the previous one.
void EditLabelsUserControl::Init(bool flag, CiboluxCC1 *editor)
{
    Guard(QStringLiteral("Init"), [this, flag, editor] {
        mDoc_ = editor;
        connectEditor();
        // Must come before the wanted tab is worked out, since it may remove tabs. With three tabs
        // and a true flag the result is 1; with one tab left it is 0.
        InitLayout();
        ApplyTabColours();
        const int wanted = flag && tabs_->count() > 1 ? 1 : 0;
        // Setting the index a tab bar already has sends no signal, so SetTabs is called directly
        // in that case. In the other case currentChanged calls it.
        if (tabs_->currentIndex() == wanted)
            SetTabs();
        else
            tabs_->setCurrentIndex(wanted);
        // The load comes last, when the editor is bound and the tabs are settled.
        Init0();
    });
}

void EditLabelsUserControl::connectEditor()
{
    // Both old connections are dropped first. Otherwise a second Init would leave the earlier
    // editor still refreshing this pane, or make the same editor call each handler twice. On the
    // first call the handles are empty and disconnecting them does nothing.
    disconnect(analysisChanged_);
    disconnect(afterOpen_);
    if (!mDoc_)
        return;
    // The lists are not rebuilt inside the signal; it just restarts the 200 ms timer, and the work
    // is done once the event loop runs again.
    analysisChanged_ = connect(mDoc_, &CiboluxCC1::AnalysisChanged, this, [this] {
        Guard(QStringLiteral("mDoc_AnalysisChanged"), [this] { refreshTimer_->start(); });
    });
    // Opening a document in the same editor reloads the whole pane, with no new Init needed.
    afterOpen_ = connect(mDoc_, &CiboluxCC1::AfterOpenDocument, this,
                         [this] { Guard(QStringLiteral("mDoc_AfterOpenDocument"), [this] { Init0(); }); });
}

void EditLabelsUserControl::InitLayout()
{
    const bool shown = MainModule::ProductId() != MainModule::MenuvoProductId;
    if (!shown && tabs_->count() > 1) {
        // Both calls use index 1 because the third tab moves down to 1 once the second is gone.
        // Only "General" remains, and the count check above makes a repeated call harmless. The
        // tabs are not put back here.
        tabs_->removeTab(1);
        tabs_->removeTab(1);
    }
    for (QWidget *w : {static_cast<QWidget *>(showPerServe_), static_cast<QWidget *>(showServeSize_),
                       static_cast<QWidget *>(showServesPerPack_), static_cast<QWidget *>(showPer100ml_),
                       static_cast<QWidget *>(showDI_), static_cast<QWidget *>(storageInstructions_),
                       static_cast<QWidget *>(storageLabel_), static_cast<QWidget *>(preparationLabel_),
                       static_cast<QWidget *>(footnotesLabel_), static_cast<QWidget *>(preparationInstructions_),
                       static_cast<QWidget *>(labelFootnotesBox_)})
        w->setVisible(shown);
    // The frame stays shown even when the controls inside it are hidden, so NeededHeight goes on
    // counting it.
    labelPropFrame_->setVisible(true);
}

// Shows the frame whose tag equals the current tab's text and hides the others. With no current
// tab the caption is empty, which matches no tag, so all four frames are hidden.
void EditLabelsUserControl::SetTabs()
{
    const int selected = tabs_->currentIndex();
    const QString caption = selected < 0 ? QString() : tabs_->tabText(selected);
    for (QWidget *frame : frames_) {
        frame->setVisible(frame->property("Tag").toString() == caption);
        frame->raise();
    }
}

void EditLabelsUserControl::ApplyTabColours()
{
    const bool themed = GlobalX::IsThemed();
    for (QWidget *frame : frames_) {
        QPalette p = frame->palette();
        p.setColor(QPalette::Window, themed ? kTabColour : palette().color(QPalette::Window));
        frame->setPalette(p);
    }
    // Check boxes and picture boxes placed straight on a frame.
    for (QWidget *frame : frames_)
        for (QObject *child : frame->children()) {
            // Looks at direct children only. The comparison of meta-objects picks plain QWidget
            // panes such as labelPropFrame_ and nutrientsBottomPane_, where a cast would also
            // accept labels, edits and lists, whose background must keep its own colour.
            auto *w = qobject_cast<QWidget *>(child);
            if (!w || !(qobject_cast<QCheckBox *>(w) || w->metaObject() == &QWidget::staticMetaObject))
                continue;
            w->setAutoFillBackground(true);
            QPalette p = w->palette();
            p.setColor(QPalette::Window, kTabColour);
            w->setPalette(p);
        }
}

// Loads every control from the editor's current document. It runs from Init and again after each
// document is opened, so it must clear or overwrite whatever the previous document left in a
// control.
void EditLabelsUserControl::Init0()
{
    Guard(QStringLiteral("Init0"), [this] {
        // Setting the controls below fires the same change signals as the user's edits. While this
        // is set, FieldChanged does not start the write timer; without it, filling the first box
        // would schedule a write of values the user never changed.
        isLoading_ = true;
        WER::ReportAssert(mDoc_ != nullptr, QStringLiteral("EditLabelsUserControl.Init0"));
        isCancelled_ = true;
        std::shared_ptr<DocumentClass> doc = mDoc_->DocC();
        labelNutrients_->Init(doc);

        characterisingComponents_->clear();
        // A null list is allowed and means that no component is ticked.
        std::shared_ptr<NutList> chosen = doc ? doc->CharacterisingComponentsDefs() : nullptr;
        if (std::shared_ptr<::Nutrients> nutrients = mDoc_->Nutrients())
            for (int16_t i = 0; i < nutrients->count(); ++i) {
                NutrientRef n = nutrients->items(i);
                // A component is listed only if it is enabled for both the view and the database
                // and is marked as characterising. Failing one of these tests is enough to leave
                // it out.
                if (!n || !n->IsEnabledForView || !n->IsEnabledForDB || !n->IsCharacterisingComponent)
                    continue;
                auto *item = new QListWidgetItem(n->FullName);
                // The nutrient's id travels with the row. SelectedCharacterisingComponents reads
                // it back, so the displayed name can change or repeat without affecting what is
                // stored.
                item->setData(Qt::UserRole, n->id);
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                // An item with no check state shows no check box at all, so unticked rows need
                // this explicit state. It is set before the item joins the list and therefore
                // sends no signal.
                item->setCheckState(Qt::Unchecked);
                characterisingComponents_->addItem(item);
                if (chosen && chosen->Exists(n->id))
                    item->setCheckState(Qt::Checked);
            }
        characterisingComponents_->setCurrentRow(-1);

        servingSizeDescriptionBox_->setText(mDoc_->ServingSizeDescription());
        labelNameBox_->setText(mDoc_->LabelName());
        ::DBClass *session = mDoc_->DB() ? mDoc_->DB()->DBClass() : nullptr;
        // Without a session the drop-down list is empty, yet the document's own text is still
        // shown.
        fillInstructions(storageInstructions_, session ? session->StorageInstructions() : QStringList(),
                         mDoc_->StorageInstructions());
        fillInstructions(preparationInstructions_, session ? session->PreparationInstructions() : QStringList(),
                         mDoc_->PreparationInstructions());
        for (auto [box, text] : {std::pair{labelDescriptionBox_, mDoc_->LabelDescription()},
                                 std::pair{labelFootnotesBox_, mDoc_->LabelFootnotes()}}) {
            box->setPlainText(text);
            // Records the loaded text as the starting point for the comparison in the text
            // handler, so that a later font change alone is not taken for an edit.
            box->setProperty("LastText", text);
        }
        auto setIfDiffers = [](QCheckBox *box, bool on) {
            const Qt::CheckState state = on ? Qt::Checked : Qt::Unchecked;
            if (box->checkState() != state)
                box->setCheckState(state);
        };
        setIfDiffers(showPerServe_, mDoc_->IsShowPerServeInNIP());
        setIfDiffers(showDI_, mDoc_->IsShowDIInNIP());
        showServesPerPack_->setCheckState(mDoc_->IsShowServesPerPackInNIP() ? Qt::Checked : Qt::Unchecked);
        showServeSize_->setCheckState(mDoc_->IsShowServeSizeInNIP() ? Qt::Checked : Qt::Unchecked);
        setIfDiffers(showPer100ml_, mDoc_->IsShowPer100mlInNIP());
        // Because loading is still on, this just updates the compliance message. It is needed
        // because check boxes that already had the right state sent no signal.
        FieldChanged();
        labelNameBox_->selectAll();

        std::shared_ptr<Composition> analysis = mDoc_->Analysis();
        IListRef ingredients = analysis ? analysis->IList() : nullptr;
        // Both lists need an ingredient list and a document. If either is missing they are left as
        // they are.
        if (ingredients && doc) {
            characterisingIngredients_->SetList(*ingredients, doc);
            labelGroups_->SetList(*ingredients, doc);
        }
        isLoading_ = false;
        // Drops a refresh requested before or during the load, since the lists have just been set
        // from the current analysis.
        refreshTimer_->stop();
    });
}

// An empty first entry is left out, while empty entries further down are kept: "", "Keep cold"
// gives one row, and "Keep cold", "" gives two. Clearing and filling the box send change signals,
// so the caller must have isLoading_ set.
void EditLabelsUserControl::fillInstructions(QComboBox *box, const QStringList &entries, const QString &text)
{
    box->clear();
    for (int i = 0; i < entries.size(); ++i)
        if (!(i == 0 && entries[i].isEmpty()))
            box->addItem(entries[i]);
    // Must come after the rows are added, because the first row added to an empty box becomes
    // current and puts its own text in the edit field. The text need not be one of the rows.
    box->setEditText(text);
}

// The common end of the change handlers. The compliance message follows at once, even during a
// load, whereas the write to the document waits 300 ms from the latest change and is not scheduled
// while loading.
void EditLabelsUserControl::FieldChanged()
{
    UpdateComplianceWarning();
    if (!isLoading_) {
        timer_->stop();
        timer_->start();
    }
}

// The message depends solely on the three serving check boxes. An empty text hides the label, so
// it takes no room when there is nothing to say.
void EditLabelsUserControl::UpdateComplianceWarning()
{
    const QString text = LabelPaneTexts::ComplianceText(GlobalX::IsChecked(showPerServe_), GlobalX::IsChecked(showServeSize_),
                                                        GlobalX::IsChecked(showServesPerPack_));
    complianceMsg_->setText(text);
    complianceMsg_->setVisible(!text.isEmpty());
}

void EditLabelsUserControl::Timer_Timer()
{
    timer_->stop();
    // While an error is being reported or the program is closing, the write is dropped and not
    // scheduled again; the next change starts the timer anew.
    if (!DebugMod::ReportingOrClosing)
        ApplyToDocument();
}

// Carries out a waiting write immediately. Code that reads or saves the document within 300 ms of
// an edit has to call this first, or it sees the old values. With no write waiting it does
// nothing, and the check in Timer_Timer still applies.
void EditLabelsUserControl::FlushPendingWrite()
{
    if (timer_->isActive())
        Guard(QStringLiteral("Timer_Timer"), [this] { Timer_Timer(); });
}

// Builds a new list on each call, so the caller may hand it on without tying it to the pane. An id
// that occurs on two ticked rows is added once, and with nothing ticked the list is empty, not
// null.
std::shared_ptr<NutList> EditLabelsUserControl::SelectedCharacterisingComponents() const
{
    auto list = std::make_shared<NutList>();
    for (int i = 0; i < characterisingComponents_->count(); ++i) {
        QListWidgetItem *item = characterisingComponents_->item(i);
        const int32_t id = item->data(Qt::UserRole).toInt();
        if (item->checkState() == Qt::Checked && !list->Exists(id))
            list->Add(id);
    }
    return list;
}

// Writes every field, whichever one changed, so the controls must be completely loaded before it
// runs. A new field needs a line here and a matching one in Init0, otherwise its value is lost or
// is overwritten with a stale one.
void EditLabelsUserControl::ApplyToDocument()
{
    if (!mDoc_)
        return;
    CiboluxCC1 *editor = mDoc_;
    editor->setCharacterisingComponentsDefs(SelectedCharacterisingComponents());
    editor->setServingSizeDescription(servingSizeDescriptionBox_->text());
    editor->setLabelName(labelNameBox_->text());
    editor->setStorageInstructions(storageInstructions_->currentText());
    editor->setPreparationInstructions(preparationInstructions_->currentText());
    editor->setLabelDescription(labelDescriptionBox_->toPlainText());
    editor->setLabelFootnotes(labelFootnotesBox_->toPlainText());
    editor->setIsShowPerServeInNIP(GlobalX::IsChecked(showPerServe_));
    editor->setIsShowDIInNIP(GlobalX::IsChecked(showDI_));
    editor->setIsShowPer100mlInNIP(GlobalX::IsChecked(showPer100ml_));
    // Switched off with every write, whatever the user edited; no control of the pane stands
    // behind it.
    editor->setIsAutoUseDocNameForCI(false);
    editor->setIsShowServeSizeInNIP(GlobalX::IsChecked(showServeSize_));
    editor->setIsShowServesPerPackInNIP(GlobalX::IsChecked(showServesPerPack_));
    // The refresh comes after the last setter so that the editor redraws with the complete set of
    // values. Only changes to the nutrients or the ingredient groups ask for it. The flag is
    // cleared after Refresh2 returns, so an exception there leaves the request standing for the
    // next write.
    if (isEditorRefreshNeeded_) {
        editor->Refresh2(false, false);
        isEditorRefreshNeeded_ = false;
        if (editorRefreshObserver)
            editorRefreshObserver();
    }
}

// Updates just the parts that follow the recipe. The text boxes and check boxes are not reloaded,
// so an edit still waiting for its write is not overwritten.
void EditLabelsUserControl::RefreshTimer_Timer()
{
    refreshTimer_->stop();
    if (!mDoc_)
        return;
    // The lists may report changes while they are being set. Those reports come from the recipe
    // and not from the user, so they must not start a write.
    isLoading_ = true;
    std::shared_ptr<Composition> analysis = mDoc_->Analysis();
    IListRef ingredients = analysis ? analysis->IList() : nullptr;
    std::shared_ptr<DocumentClass> doc = mDoc_->DocC();
    if (ingredients && doc) {
        characterisingIngredients_->SetList(*ingredients, doc);
        labelGroups_->SetList(*ingredients, doc);
        // Kept in a local variable because the listing call takes its address, so it has to live
        // until that call returns.
        const KeyedCollection<QString> names = doc->CharacterisingIngredientsWithAutoNames(true);
        currentIngredList_->setText(ingredients->listing(0, false, &names, 100, QString()));
    }
    isLoading_ = false;
}

void EditLabelsUserControl::StorageInstructionsLB_Change()
{
    // Starting the timer before the text is cut does no harm: the write reads the box 300 ms later
    // and finds the shortened text.
    FieldChanged();
    QLineEdit *edit = storageInstructions_->lineEdit();
    const LabelPaneTexts::CutText kept = LabelPaneTexts::CutStorageInstructions(edit->text(), edit->cursorPosition());
    if (!kept.cut)
        return;
    // Setting the text sends the change signal again and re-enters this method. The inner call
    // finds nothing left to cut and returns early, so there is one beep. The caret goes back
    // afterwards, because setText moves it to the end.
    edit->setText(kept.text);
    edit->setCursorPosition(kept.caret);
    edit->deselect();
    beep();
}

bool EditLabelsUserControl::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == storageInstructions_->lineEdit() && event->type() == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent *>(event)->text();
        // Keys that carry no text, such as the arrows, pass without a test. For the others the
        // decision depends on the current length and the character typed.
        if (!typed.isEmpty() &&
            LabelPaneTexts::RefusesTypedCharacter(storageInstructions_->lineEdit()->text().size(), typed.front())) {
            beep();
            // Returning true swallows the key press, so the text stays unchanged and no change
            // signal follows.
            return true;
        }
    }
    return UserControl::eventFilter(watched, event);
}

// Which row changed does not matter, because the write collects the ticks of the whole list again.
void EditLabelsUserControl::CharacterisingComponentsLB_ItemCheck(QListWidgetItem *item)
{
    (void)item;
    FieldChanged();
}

void EditLabelsUserControl::AdvancedCmd_Click()
{
    {
        // The inner block destroys the dialog before the pane goes on. Edit is called as modal, so
        // it returns once the user has closed the dialog.
        EditLabelDBPropertiesDlg dialog;
        dialog.Edit(false, mDoc_, nullptr, false);
    }
    // Runs after Cancel as well as after OK, so the pane's fields are written again 300 ms later
    // in both cases.
    FieldChanged();
}

void EditLabelsUserControl::AmbientChanged(const QString &propertyName)
{
    if (propertyName == QLatin1String("Font"))
        FollowContainerFont();
    // The background colour is taken for every property name, the font only when the font changed.
    TakeContainerBackColour();
}

// Returns the height in pixels at which the General page fits. It arranges the pane at a trial
// height, measures what lies above and below the frame, and adds the lowest control. By design
// places that control is labelPropFrame_, which ends at 3828 + 2535 = 6363 twips.
int EditLabelsUserControl::NeededHeight() const
{
    // The frames lie between the strip's tabs and the button bar whatever the
    // pane's height, so the General page's lowest control fixes the height.
    EditLabelsLayout::Input in;
    in.scaleWidth = twipsX(this, std::max(width(), 1));
    // A trial value, large enough to leave the frame room. It cancels out, since the space below
    // the frame is worked out from the same number.
    in.scaleHeight = 100000;
    in.buttonPaneHeight = EditLabelsLayout::ButtonPaneHeight;
    in.tabsHeight = twipsY(tabs_->sizeHint().height());
    const EditLabelsLayout::Layout out = EditLabelsLayout::ArrangeControls(in);
    int lowest = 0;
    for (QObject *child : frames_[0]->children())
        if (auto *w = qobject_cast<QWidget *>(child); w && w->isVisibleTo(frames_[0]) && w != complianceMsg_)
            lowest = std::max(lowest, twipsY(w->geometry().bottom() + 1));
    const int below = in.scaleHeight - (out.frame.top + out.frame.height);
    // Adding one pixel less a twip before the division rounds up, so the last row is not cut off.
    // At 15 twips to the pixel, 5001 twips give 5015 / 15 = 334 pixels, where plain division would
    // give 333.
    return (out.frame.top + lowest + EditLabelsLayout::FrameMargin + below + Win32API::TwipsPerPixelY() - 1) /
           Win32API::TwipsPerPixelY();
}

// Measures the controls in twips, has ArrangeControls work out the places, and applies them. The
// tops and heights passed in come from the controls as they now stand, so the design places set in
// build must exist before the first call.
void EditLabelsUserControl::Layout()
{
    EditLabelsLayout::Input in;
    in.scaleWidth = twipsX(this, width());
    in.scaleHeight = twipsY(height());
    in.buttonPaneHeight = EditLabelsLayout::ButtonPaneHeight;
    in.tabsHeight = twipsY(tabs_->sizeHint().height());
    in.componentsCaptionHeight = twipsY(ccCaption_->height());
    in.ingredientsCaptionHeight = twipsY(ciCaption_->height());
    in.groupsListTop = twipsY(labelGroups_->y());
    in.groupsListHeight = twipsY(labelGroups_->height());
    in.nutrientsListTop = twipsY(labelNutrients_->y());
    const EditLabelsLayout::Layout out = EditLabelsLayout::ArrangeControls(in);

    place(tabs_, out.strip.left, out.strip.top, out.strip.width, std::min(in.tabsHeight, out.strip.height));
    place(bPane_, out.buttonPane.left, out.buttonPane.top, out.buttonPane.width, out.buttonPane.height);
    // All four frames get the same rectangle, hidden ones included, so changing tabs needs no new
    // layout.
    for (QWidget *frame : frames_)
        place(frame, out.frame.left, out.frame.top, out.frame.width, out.frame.height);
    place(nutrientsBottomPane_, out.nutrientsBottomPane.left, out.nutrientsBottomPane.top, out.nutrientsBottomPane.width,
          out.nutrientsBottomPane.height);
    labelNutrients_->setVisible(true);
    place(labelNutrients_, twipsX(this, labelNutrients_->x()), in.nutrientsListTop, twipsX(this, labelNutrients_->width()),
          out.nutrientsListHeight);
    // Width and height are simply handed back here and the top alone changes; the width follows in
    // the last loop.
    place(characterisingComponents_, 0, out.componentsListTop, twipsX(this, characterisingComponents_->width()),
          twipsY(characterisingComponents_->height()));
    place(ccCaption_, 0, out.componentsCaptionTop, twipsX(this, ccCaption_->width()), in.componentsCaptionHeight);
    place(ciCaption_, 0, out.ingredientsCaptionTop, twipsX(this, ciCaption_->width()), in.ingredientsCaptionHeight);
    place(characterisingIngredients_, 0, out.ingredientsListTop, twipsX(this, characterisingIngredients_->width()),
          out.ingredientsListHeight);
    place(labelPropFrame_, 0, twipsY(labelPropFrame_->y()), out.propertiesFrameWidth, twipsY(labelPropFrame_->height()));
    // Has to stay last, because it takes each control's left edge, top and height as just placed
    // and changes the width alone. The search covers nested controls too, so the boxes inside
    // labelPropFrame_ are widened along with those straight on a frame.
    for (QWidget *control : findChildren<QWidget *>())
        if (isWide(control))
            place(control, twipsX(this, control->x()), twipsY(control->y()),
                  EditLabelsLayout::WideWidth(out, twipsX(this, control->x())), twipsY(control->height()));
}
