// The declaration pane: its controls at their design places in twips, the
// load and store through the document control's named properties, and the
// allergen bolding dialog over its three texts.
#include "labelediting/widgets/LabelIngredientsCtl.h"

#include "common/TextConversions.h"
#include "common/diagnostics/AppEvents.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/WindowPlacementUi.h"
#include "document/DocumentClass.h"
#include "document/grid/widgets/FooditemsArray.h"
#include "document/widgets/DocumentControl.h"
#include "labelediting/widgets/AllergenStatementDlg.h"
#include "session/DBClass.h"
#include "session/DatabaseControls.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace LabelEditing {

namespace {

// QPlainTextEdit has no maximum length of its own, so this limit is enforced by CutToLength after
// the change. kBoxLength goes straight to QLineEdit::setMaxLength.
constexpr int kStatementLength = 2048;
constexpr int kBoxLength = 255;

// Rounds to the nearest pixel instead of truncating. At 15 twips per pixel 1800 twips give 120
// pixels, and 100 twips give 6.67, so 7.
int Px(int32_t twips)
{
    return qRound(double(twips) / Win32API::TwipsPerPixelX());
}
int Py(int32_t twips)
{
    return qRound(double(twips) / Win32API::TwipsPerPixelY());
}
// Position and size are rounded separately, so a right edge can land a pixel away from the rounded
// sum. At 15 twips per pixel a left of 100 and a width of 100 end at 7 + 7 = 14, while 200 twips
// alone round to 13.
QRect Place(int32_t left, int32_t top, int32_t width, int32_t height)
{
    return QRect(Px(left), Py(top), Px(width), Py(height));
}
// Applies the geometry only. The box's visible flag is left to the caller, as ArrangeFrames does
// for the four frames.
void Put(QWidget *w, const DeclarationRules::Box &b)
{
    w->setGeometry(Place(b.left, b.top, b.width, b.height));
}

QLabel *NewLabel(QWidget *parent, const char *name, const QString &text, int32_t left, int32_t top)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    // No Qt layout manages these children, so the label is placed by hand in its parent's
    // coordinates and must be sized to its text explicitly.
    label->move(Px(left), Py(top));
    label->adjustSize();
    return label;
}

QFrame *NewLine(QWidget *parent, const char *name)
{
    auto *line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(QFrame::NoFrame);
    // A child widget does not paint its own background by default. With the fill on and the Window
    // colour replaced by the Dark one, the frame shows as a solid bar, whose one-pixel height
    // ArrangeFrames sets.
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Dark));
    line->setPalette(palette);
    return line;
}

QWidget *NewFrame(QWidget *parent, const char *name)
{
    auto *frame = new QWidget(parent);
    frame->setObjectName(QLatin1String(name));
    return frame;
}

QPlainTextEdit *NewStatementBox(QWidget *parent, const char *name, const QString &tip)
{
    auto *box = new QPlainTextEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setToolTip(tip);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next control instead of entering a tab character into the statement.
    box->setTabChangesFocus(true);
    return box;
}

// A multi-line box holds at most 2048 characters, as its one-line neighbours
// hold 255.
void CutToLength(QPlainTextEdit *box)
{
    const QString text = box->toPlainText();
    if (text.size() <= kStatementLength)
        return;
    // Replacing the text would raise textChanged again and run the box's handler inside itself.
    // The blocker keeps it to one pass, and the calling handler goes on with the text already cut.
    const QSignalBlocker blocker(box);
    box->setPlainText(text.left(kStatementLength));
    // setPlainText puts the cursor at the start, so it is moved to the end, where typing can go
    // on.
    box->moveCursor(QTextCursor::End);
}

QString Text(const Variant &value)
{
    return GlobalX::NullToText(value);
}

} // namespace

// Builds the controls first, connects their signals next and lays the pane out last. Filling the
// lists before the connections exist keeps the handlers from running on a half-built pane, and
// ArrangeFrames uses nearly every control, so it can't run earlier.
LabelIngredientsCtl::LabelIngredientsCtl(QWidget *parent) : ::LabelIngredientsCtl(parent)
{
    using DeclarationRules::Box;
    line1_ = NewLine(this, "Line1");
    label1_ = NewLabel(this, "Label1", QStringLiteral("Label Declaration:"), 100, 192);
    ingredientTypeLB_ = new QComboBox(this);
    ingredientTypeLB_->setObjectName(QStringLiteral("IngredientTypeLB"));
    ingredientTypeLB_->setGeometry(Place(1800, 144, 4600, 288));

    dnFrame_ = NewFrame(this, "DNFrame");
    NewLabel(dnFrame_, "Label4", QStringLiteral("Declaration Name:"), 100, 48);
    ilistNameBox_ = new QLineEdit(dnFrame_);
    ilistNameBox_->setObjectName(QStringLiteral("IlistNameBox"));
    ilistNameBox_->setMaxLength(kBoxLength);
    ilistNameBox_->setToolTip(QStringLiteral("Name to use when declaring this ingredient in ingredient statements "
                                             "(common, descriptive or generic name as per fsc 1.2.4)"));
    Put(ilistNameBox_, design_.ilistNameBox);
    NewLabel(dnFrame_, "Label5", QStringLiteral("Ingredient Group:"), 108, 456);
    declarationGroup_ = new QComboBox(dnFrame_);
    declarationGroup_->setObjectName(QStringLiteral("DeclarationGroup"));
    declarationGroup_->setEditable(true);
    // Text typed into the box is a valid value, but pressing Enter must not add it to the list of
    // known groups.
    declarationGroup_->setInsertPolicy(QComboBox::NoInsert);
    Put(declarationGroup_, design_.declarationGroup);
    allergenKeywordHelperCmd_ = new QPushButton(QStringLiteral("Allergen Keywords"), dnFrame_);
    allergenKeywordHelperCmd_->setObjectName(QStringLiteral("AllergenKeywordHelperCmd"));
    Put(allergenKeywordHelperCmd_, design_.allergenKeywordHelperCmd);
    allergenKeywordHelperCmd_->hide();

    acFrame_ = NewFrame(this, "ACFrame");
    NewLabel(acFrame_, "Label6", QStringLiteral("Class Name:"), 100, 192);
    additiveClassName_ = new QComboBox(acFrame_);
    additiveClassName_->setObjectName(QStringLiteral("AdditiveClassName"));
    additiveClassName_->setEditable(true);
    additiveClassName_->setInsertPolicy(QComboBox::NoInsert);
    additiveClassName_->setGeometry(Place(1800, 144, 2400, 315));
    NewLabel(acFrame_, "Label8", QStringLiteral("Additive Code:"), 105, 570);
    additiveCodeNumberBox_ = new QLineEdit(acFrame_);
    additiveCodeNumberBox_->setObjectName(QStringLiteral("AdditiveCodeNumberBox"));
    additiveCodeNumberBox_->setMaxLength(kBoxLength);
    additiveCodeNumberBox_->setToolTip(QStringLiteral(
        "Optional additive code to use in ingredient statement when this document is used as an ingredient."));
    additiveCodeNumberBox_->setGeometry(Place(1800, 525, 2400, 315));

    isFrame_ = NewFrame(this, "ISFrame");
    NewLabel(isFrame_, "Label7", QStringLiteral("Statement (>5%):"), 100, 144);
    ingredientStatementBox_ = NewStatementBox(
        isFrame_, "IngredientStatementBox",
        QStringLiteral("Statement to use when declaring a compound ingredient when present at greater than 5% in "
                       "final recipe/product."));
    Put(ingredientStatementBox_, design_.ingredientStatementBox);
    QLabel *label3 = NewLabel(isFrame_, "Label3", QStringLiteral("Statement (<5%):"), 100, 1248);
    label3->setToolTip(QStringLiteral("Ingredient statement to use when present at less than 5% in final product"));
    lt5Type_ = new QComboBox(isFrame_);
    lt5Type_->setObjectName(QStringLiteral("LT5Type"));
    lt5Type_->setGeometry(Place(1800, 1200, 2400, 315));
    lt5Type_->addItems(DeclarationRules::LT5Captions());
    ingredientStatementLT5Box_ = NewStatementBox(
        isFrame_, "IngredientStatementLT5Box",
        QStringLiteral("Statement to use when declaring a compound ingredient when present at less than 5% in "
                       "final recipe/product."));
    Put(ingredientStatementLT5Box_, design_.ingredientStatementLT5Box);

    rcFrame_ = NewFrame(this, "RCFrame");
    NewLabel(rcFrame_, "Label2", QStringLiteral("Rate:"), 105, 135);
    reconstitutionRatio_ = new QLineEdit(rcFrame_);
    reconstitutionRatio_->setObjectName(QStringLiteral("ReconstitutionRatio"));
    reconstitutionRatio_->setAlignment(Qt::AlignRight);
    reconstitutionRatio_->setMaxLength(kBoxLength);
    reconstitutionRatio_->setToolTip(QStringLiteral("Ratio for dilution of reconstituted ingredients"));
    reconstitutionRatio_->setGeometry(Place(1800, 90, 540, 315));
    NewLabel(rcFrame_, "Label9", QStringLiteral(": 1"), 2385, 135);

    // The allergen keywords frame and the check box lie below every bottom
    // edge the layout gives, so the user never sees them.
    allergenKeywordsFrame_ = NewFrame(this, "AllergenKeywordsFrame");
    Put(allergenKeywordsFrame_, design_.allergenKeywordsFrame);
    NewLabel(allergenKeywordsFrame_, "Label11", QStringLiteral("Allergen Keywords:"), 100, 96);
    auto *keywordsBox = new QLineEdit(allergenKeywordsFrame_);
    keywordsBox->setObjectName(QStringLiteral("AllergenKeywordsBox"));
    keywordsBox->setGeometry(Place(1800, 96, 2900, 300));
    allergenKeyWordsSelectorCmd_ = new QPushButton(QStringLiteral("..."), allergenKeywordsFrame_);
    allergenKeyWordsSelectorCmd_->setObjectName(QStringLiteral("AllergenKeyWordsSelectorCmd"));
    allergenKeyWordsSelectorCmd_->setGeometry(Place(4752, 96, 300, 300));
    allergenKeywordsFrame_->hide();
    isShowInIngredientStatementCB_ = new QCheckBox(QStringLiteral("Show in ingredient statement"), this);
    isShowInIngredientStatementCB_->setObjectName(QStringLiteral("IsShowInIngredientStatementCB"));
    isShowInIngredientStatementCB_->setToolTip(
        QStringLiteral("Click to show/hide in the generated ingredient statement."));
    isShowInIngredientStatementCB_->move(Px(6336), Py(4992));
    isShowInIngredientStatementCB_->hide();
    line2_ = NewLine(this, "Line2");

    mAppEvents = AppEventHub;
    if (mAppEvents)
        connect(mAppEvents, &AppEvents::DocumentChanged, this, [](int32_t) {});

    // A change of type can show other frames and alter the pane's height, so the new layout is
    // made before Resized tells the host. While loading, the selection moves several times and
    // none of those moves may be stored.
    connect(ingredientTypeLB_, &QComboBox::currentIndexChanged, this, [this] {
        Guarded("IngredientTypeLB_Click", [this] {
            if (isLoading_)
                return;
            StoreDeclaration();
            ArrangeFrames();
            emit Resized();
        });
    });
    connect(lt5Type_, &QComboBox::currentIndexChanged, this, [this] {
        Guarded("LT5Type_Click", [this] {
            if (!mDoc || isLoading_)
                return;
            StoreDeclaration();
            ArrangeFrames();
        });
    });
    connect(ilistNameBox_, &QLineEdit::textChanged, this, [this] { Guarded("IlistNameBox_Change", [this] { BoxChanged(); }); });
    connect(declarationGroup_, &QComboBox::editTextChanged, this,
            [this] { Guarded("DeclarationGroup_Change", [this] { BoxChanged(); }); });
    connect(additiveClassName_, &QComboBox::editTextChanged, this,
            [this] { Guarded("AdditiveClassName_Change", [this] { BoxChanged(); }); });
    connect(additiveCodeNumberBox_, &QLineEdit::textChanged, this,
            [this] { Guarded("AdditiveCodeNumberBox_Change", [this] { BoxChanged(); }); });
    connect(ingredientStatementBox_, &QPlainTextEdit::textChanged, this, [this] {
        Guarded("IngredientStatementBox_Change", [this] {
            // The cut comes before the store, so the document never receives more than 2048
            // characters from this box.
            CutToLength(ingredientStatementBox_);
            BoxChanged();
        });
    });
    connect(ingredientStatementLT5Box_, &QPlainTextEdit::textChanged, this,
            [this] { Guarded("IngredientStatementLT5Box_Change", [this] { LT5BoxChanged(); }); });
    connect(reconstitutionRatio_, &QLineEdit::textChanged, this,
            [this] { Guarded("ReconstitutionRatio_Change", [this] { BoxChanged(); }); });
    connect(allergenKeyWordsSelectorCmd_, &QPushButton::clicked, this,
            [this] { Guarded("AllergenKeyWordsSelectorCmd_Click", [this] { ShowAllergenBolding(); }); });
    connect(allergenKeywordHelperCmd_, &QPushButton::clicked, this,
            [this] { Guarded("AllergenKeywordHelperCmd_Click", [this] { ShowAllergenBolding(); }); });

    // Qt holds back the resize event of a widget that is not shown yet, so the first layout has to
    // be asked for directly.
    resize(Px(7320), Py(873));
    ArrangeFrames();
}

// The handlers of the pane's controls and its resize handler run through here, so each enters
// DebugMod under the pane's name and its own procedure name.
void LabelIngredientsCtl::Guarded(const char *procedure, const std::function<void()> &body)
{
    DebugMod::RunEntryPoint(-1, QStringLiteral("LabelIngredientsCtl"), QLatin1String(procedure), body);
}

// The entries are worked out per document by FillTypeList, so a position is no substitute for the
// type number. Code that needs the number takes SelectedType.
int16_t LabelIngredientsCtl::IngredientType() const
{
    return int16_t(ingredientTypeLB_->currentIndex());
}

int32_t LabelIngredientsCtl::SelectedType() const
{
    // No entry selected is no type: the layout asks before any document is bound.
    if (ingredientTypeLB_->currentIndex() < 0)
        return DeclarationRules::NoType;
    // The type number travels as the entry's item data, set when FillTypeList adds it.
    return ingredientTypeLB_->currentData().toInt();
}

// Binds the pane to the document control in both cases. With a null control a load changes no
// field: the old texts stay on display, and later edits are not stored, because the handlers find
// no document.
void LabelIngredientsCtl::Update(DocumentControl *doc, bool save, bool force)
{
    (void)force;
    mDoc = doc;
    if (!save)
        LoadDeclaration();
    setDirty(false);
}

QString LabelIngredientsCtl::xIngredientStatement(bool isUnder5Percent) const
{
    return isUnder5Percent ? ingredientStatementLT5Box_->toPlainText() : ingredientStatementBox_->toPlainText();
}

void LabelIngredientsCtl::DisableUI()
{
    GlobalX::DisableControlAndChildren(this);
}

// Fills the controls from the document's named properties in a fixed order: the type list before
// the type, each list before its edit text, and both statements before the fallback type that is
// derived from them. Loading can itself write to the document, when the type is turned into a
// simple ingredient.
void LabelIngredientsCtl::LoadDeclaration()
{
    using namespace DeclarationRules;
    if (!mDoc)
        return;
    // Must be set before the first control changes. Filling a control raises the same signals as
    // typing, and without the flag the first one would store a mix of new and old fields over the
    // document.
    isLoading_ = true;
    const std::shared_ptr<DocumentClass> document = mDoc->Doc();
    const bool shown = document && document->IsFoodItemsGridTabVisible();
    const bool showFlag = GlobalX::ToBoolean(mDoc->DataProperty(QStringLiteral("IsShowInIngredientStatement")), true);
    isShowInIngredientStatementCB_->setChecked(showFlag);
    FillTypeList();
    const int32_t stored = GlobalX::LongOrDefault(mDoc->DataProperty(QStringLiteral("IngredientType")), 0);
    // The changed type goes into the document, not just the list, and the next step reads the
    // property again so that it selects the value now stored.
    if (OpensAsSimpleIngredient(shown, stored))
        mDoc->setDataProperty(QStringLiteral("IngredientType"), Variant(int32_t(SimpleIngredient)));
    SelectType(GlobalX::LongOrDefault(mDoc->DataProperty(QStringLiteral("IngredientType")), 0));
    // This choice is made in the list only. The type handler does nothing while loading, so the
    // document gets the new type with the next edit that stores the declaration.
    if (OpensAsProcessingAid(showFlag, SelectedType()))
        SelectType(ProcessingAid);
    ilistNameBox_->setText(Text(mDoc->DataProperty(QStringLiteral("IlistName"))));
    FillGroupList();
    // Comes after the fill, because adding entries to an empty combo box makes the first one
    // current and puts its text into the edit field. The class name below follows the same order.
    declarationGroup_->setEditText(Text(mDoc->DataProperty(QStringLiteral("DeclarationGroup"))));
    additiveClassName_->clear();
    additiveClassName_->addItems(AdditiveClassNames());
    additiveClassName_->setEditText(Text(mDoc->DataProperty(QStringLiteral("AdditiveClassName"))));
    additiveCodeNumberBox_->setText(Text(mDoc->DataProperty(QStringLiteral("IListAdditiveCodeNumber"))).trimmed());
    const QString statementGE5 = Text(mDoc->DataProperty(QStringLiteral("IListSubIngredientStatement"))).trimmed();
    QString statementLT5 = Text(mDoc->DataProperty(QStringLiteral("IListSubIngredientStatementLT5"))).trimmed();
    // The choice in the list is derived from the stored statement text and not read from a
    // property of its own.
    lt5Type_->setCurrentIndex(ChoiceOfStoredLT5(statementLT5));
    ingredientStatementBox_->setPlainText(statementGE5);
    ingredientStatementLT5Box_->setPlainText(statementLT5);
    // LT5BoxChanged returns early while loading and does not record the text, so the text to fall
    // back on after a refused edit is set here.
    acceptedLT5_ = statementLT5;
    reconstitutionRatio_->setText(RateText(mDoc->DataProperty(QStringLiteral("ReconstitutionRatio"))));
    // Still no type means that the stored one is not among the entries offered. The default
    // depends on the two statements, so it can only be chosen once they have been read. Like the
    // processing aid, it is not written to the document yet.
    if (SelectedType() == NoType)
        SelectType(DefaultType(shown, statementGE5, statementLT5));
    setDirty(false);
    isLoading_ = false;
    // The type handler skipped its layout while loading, so the frames are arranged once for the
    // final type.
    ArrangeFrames();
}

// Gathers all fields from the controls and writes the whole set, whichever one changed. The boxes
// call it on every text change, so it runs at each keystroke.
void LabelIngredientsCtl::StoreDeclaration()
{
    using namespace DeclarationRules;
    if (!mDoc)
        return;
    DeclarationFields fields;
    fields.type = SelectedType();
    fields.rateText = reconstitutionRatio_->text();
    // For an editable combo box this is the text in the edit field, which need not be one of the
    // list's entries.
    fields.className = additiveClassName_->currentText();
    fields.group = declarationGroup_->currentText();
    fields.name = ilistNameBox_->text();
    fields.code = additiveCodeNumberBox_->text();
    fields.statementGE5 = ingredientStatementBox_->toPlainText();
    // Keeps the index inside the range 0 to 2 before the cast. With nothing selected the index is
    // -1 and counts as choice 0.
    fields.lt5Choice = LT5Choice(qBound(0, lt5Type_->currentIndex(), 2));
    fields.statementLT5 = ingredientStatementLT5Box_->toPlainText();
    for (const PropertyWrite &write : DeclarationWrites(fields))
        mDoc->setDataProperty(write.first, write.second);
    // Without a type the dirty flag, the bound grids and the Change signal are left alone.
    if (fields.type == NoType) {
        WER::ReportFatal(QStringLiteral("LIC8273827"));
        return;
    }
    setDirty(true);
    // The grids are brought up to date before Change goes out, so a listener finds them already
    // showing the new declaration.
    RefreshBoundGrids();
    emit Change();
    allergenKeywordHelperCmd_->hide();
}

void LabelIngredientsCtl::FillTypeList()
{
    WER::ReportAssert(!mDoc.isNull(), QStringLiteral("LIC87283837"));
    ingredientTypeLB_->clear();
    const std::shared_ptr<DocumentClass> document = mDoc ? mDoc->Doc() : nullptr;
    // Leaves the list empty when there is no document, and SelectedType then answers with no type.
    if (!document)
        return;
    for (const DeclarationRules::TypeEntry &entry :
         DeclarationRules::OfferedTypes(document->IngredientType(), document->IsFoodItemsGridTabVisible()))
        ingredientTypeLB_->addItem(entry.caption, entry.type);
    // Qt makes the first entry current when an empty combo box is filled. Clearing that selection
    // lets LoadDeclaration tell a type that was really found from one that is not offered.
    ingredientTypeLB_->setCurrentIndex(-1);
}

// A type that is not in the list leaves the selection as it was. Straight after FillTypeList that
// means none, which is what leads LoadDeclaration to its default type.
void LabelIngredientsCtl::SelectType(int32_t type)
{
    const int index = ingredientTypeLB_->findData(type);
    if (index >= 0)
        ingredientTypeLB_->setCurrentIndex(index);
}

void LabelIngredientsCtl::FillGroupList()
{
    declarationGroup_->clear();
    DatabaseControl *control = mDoc ? mDoc->DB() : nullptr;
    ::DBClass *session = control ? control->DBClass() : nullptr;
    if (!session) {
        // Without a database session the list still gets one blank entry, and a group can be typed
        // by hand.
        declarationGroup_->addItem(QString());
        return;
    }
    declarationGroup_->addItems(DeclarationRules::DeclarationGroups(*session));
}

// Computes the layout in twips from the pane's width, the selected type and the choice for the
// statement under 5%, then moves the controls to match. The pane's own height is a result and
// never an input.
void LabelIngredientsCtl::ArrangeFrames()
{
    // Converts the width back to the unit of the design. At 15 twips per pixel a pane 488 pixels
    // wide is laid out as 7320 twips.
    const int32_t innerWidth = qRound(double(width()) * Win32API::TwipsPerPixelX());
    layout_ = DeclarationRules::ArrangeFrames(design_, innerWidth, SelectedType(),
                                              lt5Type_->currentIndex() == DeclarationRules::AlternativeDeclaration);
    // For a type the layout does not know, the controls and the height stay as they were.
    if (layout_.unknownType) {
        WER::ReportFatal(QStringLiteral("LIC278237"));
        return;
    }
    const DeclarationRules::PaneLayout &r = layout_;
    for (const auto &[frame, box] : {std::pair<QWidget *, const DeclarationRules::Box *>{dnFrame_, &r.dnFrame},
                                     {acFrame_, &r.acFrame},
                                     {isFrame_, &r.isFrame},
                                     {rcFrame_, &r.rcFrame}}) {
        Put(frame, *box);
        frame->setVisible(box->visible);
    }
    allergenKeywordsFrame_->setVisible(false);
    // Only the widths follow the pane. These controls keep the position and height they got from
    // the design in the constructor.
    declarationGroup_->resize(Px(r.declarationGroupWidth), declarationGroup_->height());
    ingredientStatementBox_->resize(Px(r.statementWidth), ingredientStatementBox_->height());
    ingredientStatementLT5Box_->resize(Px(r.statementLT5Width), ingredientStatementLT5Box_->height());
    ingredientStatementLT5Box_->setVisible(r.statementLT5Visible);
    allergenKeywordHelperCmd_->move(Px(r.helperCmdLeft), Py(r.helperCmdTop));
    line1_->setGeometry(Px(design_.line1X1), Py(45), qMax(0, Px(r.line1X2) - Px(design_.line1X1)), 1);
    // Subtracting the rounded ends keeps the line's end on its own pixel. At 15 twips per pixel a
    // line from 100 to 1010 is 67 - 7 = 60 pixels wide, while rounding the difference of 910 would
    // give 61. The lower bound of 0 prevents a negative width when the pane is very narrow.
    line2_->setGeometry(Px(100), Py(r.line2Y1), qMax(0, Px(r.line2X2) - Px(100)), 1);
    height_ = r.height;
    // Resizing can bring control back here through resizeEvent. The second pass has the same
    // width, so it gets the same height and stops at this test. The comparison is in pixels
    // because a height in twips may not be a whole number of them: 873 twips at 15 per pixel are
    // 58.2, so 58.
    if (height() != Py(height_))
        resize(width(), Py(height_));
}

void LabelIngredientsCtl::RefreshBoundGrids()
{
    // The grids of the editor the pane sits in: the nearest ancestor that holds any.
    for (QWidget *host = parentWidget(); host; host = host->parentWidget()) {
        bool found = false;
        for (FooditemsArray *grid : host->findChildren<FooditemsArray *>()) {
            found = true;
            if (grid->DataSource().compare(DataSource(), Qt::CaseInsensitive) == 0)
                grid->Refresh2(false, false);
        }
        // The search ends at the first ancestor holding grids, even if none of them shares the
        // pane's data source. Going further up could reach the grids of other editors.
        if (found)
            return;
    }
}

// Hands the current texts to a modal dialog and takes them back unless it was cancelled. Setting
// the boxes raises their normal change signals, so the results are cut, checked and stored just
// like typed text.
void LabelIngredientsCtl::ShowAllergenBolding()
{
    AllergenStatementDlg dialog(this);
    dialog.setAllergenStatementGE5(ingredientStatementBox_->toPlainText());
    dialog.setAllergenStatementLT5(ingredientStatementLT5Box_->toPlainText());
    dialog.setDeclarationName(ilistNameBox_->text());
    dialog.exec();
    if (dialog.IsCancelled)
        return;
    ingredientStatementBox_->setPlainText(dialog.AllergenStatementGE5());
    ingredientStatementLT5Box_->setPlainText(dialog.AllergenStatementLT5());
    ilistNameBox_->setText(dialog.DeclarationName());
}

void LabelIngredientsCtl::BoxChanged()
{
    if (!mDoc || isLoading_)
        return;
    StoreDeclaration();
}

// Checks an edit after it has already reached the box. Refused text is replaced by the last
// accepted one with a beep, and accepted text becomes the new fallback before it is stored.
void LabelIngredientsCtl::LT5BoxChanged()
{
    CutToLength(ingredientStatementLT5Box_);
    if (isLoading_)
        return;
    if (DeclarationRules::RefusesLT5Text(ingredientStatementLT5Box_->toPlainText())) {
        // Putting the old text back would otherwise raise textChanged and run this handler again
        // for text that is already stored.
        const QSignalBlocker blocker(ingredientStatementLT5Box_);
        ingredientStatementLT5Box_->setPlainText(acceptedLT5_);
        ingredientStatementLT5Box_->moveCursor(QTextCursor::Start);
        QApplication::beep();
        return;
    }
    acceptedLT5_ = ingredientStatementLT5Box_->toPlainText();
    BoxChanged();
}

void LabelIngredientsCtl::resizeEvent(QResizeEvent *event)
{
    ::LabelIngredientsCtl::resizeEvent(event);
    // A new width changes the widths of the group box, the statements and the lines, so the whole
    // layout is made again.
    Guarded("UserControl_Resize", [this] { ArrangeFrames(); });
}

} // namespace LabelEditing

namespace {

// The factory through which an editor gets its pane. It returns the class from LabelEditing as the
// global base class of the same name, so both names have to stay qualified. The parent widget owns
// the new pane.
class DeclarationPanes : public EditorPanes {
public:
    ::LabelIngredientsCtl *NewIngredientDeclarations(QWidget *parent) override
    {
        return new LabelEditing::LabelIngredientsCtl(parent);
    }
};

} // namespace

void InstallIngredientDeclarations()
{
    SetEditorPanes(std::make_shared<DeclarationPanes>());
}
