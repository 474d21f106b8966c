// The editor's children in their design places, its fields and property bag,
// Init and the binding to the database control, Refresh2, the document's
// properties, the pane set, the analysis panel switch and the facades.
#include "editor/widgets/CiboluxCC1.h"

#include "analysis/widgets/Summaries2.h"
#include "common/TextConversions.h"
#include "common/diagnostics/AppEvents.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "dbcontrol/DBCC.h"
#include "document/DocumentClass.h"
#include "document/ReferenceGoals.h"
#include "document/grid/FoodItemsGridEditor.h"
#include "document/grid/FoodItemsPrintView.h"
#include "document/grid/widgets/FooditemsArray.h"
#include "document/widgets/DocumentControl.h"
#include "editor/widgets/DocInfo.h"
#include "editor/widgets/EditorPanes.h"
#include "editor/widgets/FindBrandPort.h"
#include "editor/widgets/WarningsCtl.h"
#include "dbadmin/lists/widgets/cxObjectsComboBox.h"
#include "measures/widgets/MeasuresDefinitionGrid.h"
#include "overrides/widgets/Overrides.h"
#include "nutrients/model/Nutrients.h"
#include "session/DBClass.h"
#include "ui/controls/CXTabStrip.h"
#include "ui/controls/CxTextBox.h"
#include "ui/controls/CxTitle.h"
#include "ui/controls/NutrientTabButton.h"
#include "ui/controls/ResizerBar.h"
#include "ui/support/DrawFunctions.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace {

// The same name goes to the UserControl base in the constructor and to the handler that runs Init,
// so both know the editor by one module name.
const QString kCiboluxCC1Module = QStringLiteral("CiboluxCC1");
const QString kPage = QStringLiteral("PAGE");
const QString kDocName = QStringLiteral("Doc");

constexpr int32_t kProcInit = 191010;

// Design places are twips; the editor works at 15 twips a pixel until it is laid out.
QRect Twips(int left, int top, int width, int height)
{
    // Each of the four values is rounded by itself, so the right edge follows from the rounded
    // left and width. Twips(96, 144, 876, 240) gives left 6, top 10, width 58 and height 16.
    return QRect(qRound(left / 15.0), qRound(top / 15.0), qRound(width / 15.0), qRound(height / 15.0));
}

// Gives back the pointer in its own type, so a child can be made, named and stored in its member
// in one expression. The name is set after the child's constructor has returned, so that
// constructor can't read it yet.
template <class W>
W *Named(W *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

void MarkPage(QWidget *pane)
{
    // The nine widgets marked this way are the ones PaneWidget can return and the ones
    // buildChildren hides at its end. A new pane has to be added in all three places.
    pane->setProperty("Tag", kPage);
}

// Works on its own copy of the text, so the box it came from is unchanged. Only character 10 goes:
// "a", 13, 10, "b" becomes "a", 13, "b".
QString RemoveLineFeeds(QString text)
{
    return text.remove(QChar(10));
}

} // namespace

// The children come first because the later steps use them through their member pointers;
// connectChildren, for one, needs the splitter. No database is bound here: that waits for Init,
// setDataSource or Update.
CiboluxCC1::CiboluxCC1(QWidget *parent) : UserControl(kCiboluxCC1Module, parent)
{
    buildChildren();
    buildDietHistoryWizard();
    buildMenus();
    connectChildren();
    setUpTabs();
    setUpEvents();
    setUpEditMenu();
    setUpDocuments();
    setUpServices();
}

// The body runs before Qt deletes the child widgets, so the grid pointer is still good here. The
// members go next, fi_ among them, which points into the grid; the grid itself is deleted last, by
// the base class.
CiboluxCC1::~CiboluxCC1()
{
    // The grid asks its host while it goes; it must not find a half-destroyed editor.
    if (foodItemsGrid_)
        foodItemsGrid_->Core().SetHost(nullptr);
}

void CiboluxCC1::buildChildren()
{
    // The goals grid, and in buildGeneral the person pane, the ingredient declarations and the
    // status box, come from this factory instead of a plain new. It therefore has to be usable
    // before an editor is constructed.
    EditorPanes &makers = InstalledEditorPanes();

    // The document control first: the panes bind to it by name as they are made.
    doc_ = Named(new DocumentControl(this), kDocName);
    doc_->hide();

    nutrientBtn_ = Named(new NutrientTabButton(this), QStringLiteral("NutrientBtn"));
    nutrientBtn_->hide();
    warnings_ = Named(new WarningsCtl(this), QStringLiteral("Warnings"));
    warnings_->hide();

    foodItemsGrid_ = Named(new FooditemsArray(this), QStringLiteral("FoodItemsGrid"));
    MarkPage(foodItemsGrid_);
    // From here the grid can call back into the editor while it is still being built. DocControl
    // already has its document control, but overridesGrid_ is still null, so OverridesPanes gives
    // a list with a null entry until that grid is made further down.
    foodItemsGrid_->Core().SetHost(this);
    // The interview's brand question is the measures' Find Brand dialog.
    foodItemsGrid_->Core().Editor().SetBrandFinder(std::make_shared<FindBrandPort>(foodItemsGrid_));

    // Created stopped: the editor never autosaves on its own.
    autoSaveTimer_ = Named(new QTimer(this), QStringLiteral("AutoSaveTimer"));
    // Milliseconds, so a tick would come every 15 seconds once started. Setting the interval does
    // not start the timer.
    autoSaveTimer_->setInterval(15000);

    measuresCC_ = Named(new MeasuresDefinitionGrid(this), QStringLiteral("MeasuresCC"));
    MarkPage(measuresCC_);

    // The layout keeps the title bar's height and the splitter's width as designed.
    label_ = Named(new CxTitle(this), QStringLiteral("Label"));
    // 6000 by 375 twips is 400 by 25 pixels; the splitter's 75 twips below come to 5 pixels.
    label_->setGeometry(Twips(0, 0, 6000, 375));
    moveSlider_ = Named(new ResizerBar(this), QStringLiteral("MoveSlider"));
    moveSlider_->setGeometry(Twips(0, 0, 75, 3000));
    analysisBarCloseBtn_ = Named(new QPushButton(this), QStringLiteral("AnalysisBarCloseBtn"));
    analysisBarCloseBtn_->setGeometry(Twips(0, 0, 240, 240));
    analysisBarCloseBtn_->hide();

    descriptionPane_ = Named(new QWidget(this), QStringLiteral("DescriptionPane"));
    MarkPage(descriptionPane_);
    advanced_ = Named(new QWidget(this), QStringLiteral("Advanced"));
    MarkPage(advanced_);

    renameTabBox_ = Named(new QLineEdit(this), QStringLiteral("RenameTabBox"));
    renameTabBox_->hide();

    general_ = Named(new QWidget(this), QStringLiteral("General"));
    MarkPage(general_);
    general_->setAutoFillBackground(true);
    // Has to run before the DataSource loop below, which uses the description box, document info,
    // person pane, status box and ingredient declarations made in it. Until then those members are
    // null.
    buildGeneral();

    overridesGrid_ = Named(new Overrides(this), QStringLiteral("OverridesGrid"));
    MarkPage(overridesGrid_);
    methodBox_ = Named(new CxTextBox(this), QStringLiteral("MethodBox"));
    // The three text boxes differ in this number: 0 for the description, 1 for the notes and 2 for
    // the method. Two boxes with the same number would name the same text.
    methodBox_->setDataProperty(2);
    MarkPage(methodBox_);
    notesBox_ = Named(new CxTextBox(this), QStringLiteral("NotesBox"));
    notesBox_->setDataProperty(1);
    MarkPage(notesBox_);

    summaries_ = Named(new Summaries2(this), QStringLiteral("Summaries"));
    // Placed as a host form loads it: its starting view is built before binding.
    summaries_->LoadProperties(PropertyBag());
    summaries_->hide();
    settings_ = Named(new QWidget(this), QStringLiteral("Settings"));
    MarkPage(settings_);
    // The grid is a child of settings_, so showing, hiding or moving that holder takes the grid
    // along. PaneWidget answers PaneGoals with the holder for the same reason.
    goalsGrid_ = Named(makers.NewGoalsGrid(settings_), QStringLiteral("GoalsGrid"));

    tabStrip_ = Named(new CXTabStrip(this), QStringLiteral("CXTabStrip"));
    rect_ = Named(new QFrame(this), QStringLiteral("rect"));
    rect_->setFrameShape(QFrame::Box);
    // The frame is decoration: mouse events pass through it to whatever lies beneath, and lower()
    // puts it behind its sibling widgets so that it covers none of them.
    rect_->setAttribute(Qt::WA_TransparentForMouseEvents);
    rect_->lower();

    // The panes that load from the document and store into it.
    const QString bound = QStringLiteral("doc");
    // The casts give the braced list a single element type, since the panes share no closer class
    // here. The food-items grid is not in the list because it takes the same name through its own
    // setter after the loop.
    for (QObject *pane : {static_cast<QObject *>(methodBox_), static_cast<QObject *>(notesBox_),
                          static_cast<QObject *>(descriptionBox_), static_cast<QObject *>(docInfo_),
                          static_cast<QObject *>(measuresCC_), static_cast<QObject *>(goalsGrid_),
                          static_cast<QObject *>(overridesGrid_), static_cast<QObject *>(personInfo_),
                          static_cast<QObject *>(docStatus_), static_cast<QObject *>(iListPane_)})
        pane->setProperty("DataSource", bound);
    foodItemsGrid_->setDataSource(bound);
    // The goals grid shows the reference values of the editor's person.
    goalsGrid_->setRDISource(personInfo_->objectName());
    // Placed as a host form loads it: read now, its first show would set up its
    // rows again over a loaded document's goals and the person's values.
    goalsGrid_->LoadProperties(PropertyBag());

    // A child hidden explicitly stays hidden when its parent is shown, so no pane appears together
    // with the editor. Which one becomes visible is settled later, by ShowCurrentPane.
    for (QWidget *pane : {static_cast<QWidget *>(measuresCC_), descriptionPane_, advanced_, general_,
                          static_cast<QWidget *>(overridesGrid_), static_cast<QWidget *>(methodBox_),
                          static_cast<QWidget *>(notesBox_), settings_, static_cast<QWidget *>(foodItemsGrid_)})
        pane->hide();
}

void CiboluxCC1::buildGeneral()
{
    EditorPanes &makers = InstalledEditorPanes();
    QWidget *g = general_;
    // A caption keeps its designed place but never cuts its own text short: it
    // grows to the right, or to the left when a box follows it closely.
    auto label = [g](const QString &name, const QString &caption, const QRect &place, bool growLeft = false) {
        auto *l = Named(new QLabel(caption, g), name);
        // The width the text needs beyond its designed place; max keeps a short caption from
        // shrinking that place. The default moves the right edge out by this much, while growLeft
        // moves the left edge and leaves the right one fixed.
        const int more = std::max(0, l->sizeHint().width() - place.width());
        l->setGeometry(growLeft ? place.adjusted(-more, 0, 0, 0) : place.adjusted(0, 0, more, 0));
        return l;
    };
    auto box = [g](const QString &name, const QRect &place, const QString &tip = QString()) {
        auto *b = Named(new QLineEdit(g), name);
        b->setGeometry(place);
        b->setToolTip(tip);
        return b;
    };
    auto button = [g](const QString &name, const QString &caption, const QRect &place, const QString &tip = QString()) {
        auto *b = Named(new QPushButton(caption, g), name);
        b->setGeometry(place);
        b->setToolTip(tip);
        return b;
    };

    nLabel_ = label(QStringLiteral("NLabel"), QStringLiteral("Name:"), Twips(96, 144, 876, 240));
    nameBox_ = box(QStringLiteral("NameBox"), Twips(1200, 90, 5064, 288), QStringLiteral("Name of this document"));
    uid_ = box(QStringLiteral("UID"), Twips(6384, 96, 1404, 288));
    uid_->setText(QStringLiteral("Text1"));
    uid_->setReadOnly(true);
    uid_->hide();

    // Designed places of the four ID captions and their boxes, in twips, one column for each
    // index. Captions and boxes start hidden, and the index is also kept as a property and at the
    // end of each object name, as in UserIDBox0.
    const int idLeft[4] = {96, 2784, 4752, 6672};
    const int idTop[4] = {528, 576, 528, 576};
    const int boxLeft[4] = {1200, 3312, 5328, 6864};
    const int boxTop[4] = {480, 480, 528, 528};
    for (int i = 0; i < 4; ++i) {
        userIdLabel_[i] = label(QStringLiteral("UserIDLabel%1").arg(i), QStringLiteral("ID:"),
                                Twips(idLeft[i], idTop[i], 192, i == 0 ? 240 : 192));
        userIdLabel_[i]->setProperty("Index", i);
        userIdLabel_[i]->hide();
        userIdBox_[i] = box(QStringLiteral("UserIDBox%1").arg(i), Twips(boxLeft[i], boxTop[i], 1260, 288),
                            QStringLiteral("Optional ID to identify this document."));
        userIdBox_[i]->setProperty("Index", i);
        userIdBox_[i]->hide();
    }

    fLabel_ = label(QStringLiteral("FLabel"), QStringLiteral("Folder:"), Twips(96, 912, 732, 240));
    folderBox_ = Named(new cxObjectsComboBox(g), QStringLiteral("FolderBox"));
    // Only the starting kind. Refresh2 picks the kind again when the stored document's folder
    // differs from the one the box shows.
    folderBox_->setObjectType(cxObjectsComboBox::AllFolders);
    folderBox_->setGeometry(Twips(1200, 855, 4185, 325));
    // Grows to the left because its box starts close by. The place is 60 pixels wide from 381 and
    // the box begins at 445, so a caption needing 72 pixels starts at 369 and still ends short of
    // the box.
    foodGroupLabel_ =
        label(QStringLiteral("FoodGroupLabel"), QStringLiteral("Food Group:"), Twips(5712, 960, 900, 192), true);
    foodGroupBox_ = box(QStringLiteral("FoodGroupBox"), Twips(6672, 912, 888, 288));
    setFoodGroupCmd_ = button(QStringLiteral("SetFoodGroupCmd"), QStringLiteral("..."), Twips(7632, 912, 285, 288));

    bLabel_ = label(QStringLiteral("BLabel"), QStringLiteral("Based on:"), Twips(96, 1296, 864, 288));
    basedOnBox_ = box(QStringLiteral("BasedOnBox"), Twips(1200, 1248, 3876, 330),
                      QStringLiteral("Template this document is based on."));
    basedOnBox_->setReadOnly(true);
    changeTemplateCmd_ = button(QStringLiteral("ChangeTemplateCmd"), QStringLiteral("..."), Twips(5085, 1260, 285, 288),
                                QStringLiteral("Click to change template document is based on."));

    personInfo_ = Named(makers.NewPersonInfo(g), QStringLiteral("PersonInfo"));
    personInfo_->setGeometry(Twips(0, 1620, 6180, 3225));
    iListPane_ = Named(makers.NewIngredientDeclarations(g), QStringLiteral("IListPane"));
    iListPane_->setGeometry(Twips(5472, 3120, 3132, 876));
    // The leading :: is needed because inside this class the plain name means the accessor
    // DocInfo(), which hides the type.
    docInfo_ = Named(new ::DocInfo(g), QStringLiteral("DocInfo"));
    docInfo_->setGeometry(Twips(0, 5040, 5676, 708));
    dLabel_ = label(QStringLiteral("DLabel"), QStringLiteral("Description:"), Twips(96, 5940, 852, 192));
    descriptionBox_ = Named(new CxTextBox(g), QStringLiteral("DescriptionBox"));
    descriptionBox_->setDataProperty(0);
    descriptionBox_->setGeometry(Twips(1200, 5952, 1212, 468));

    interviewFrame_ = Named(new QWidget(g), QStringLiteral("InterviewFrame"));
    interviewFrame_->setGeometry(Twips(4176, 5952, 3900, 924));
    startInterviewCmd_ = Named(new QPushButton(QStringLiteral("Start Interview"), interviewFrame_),
                               QStringLiteral("StartInterviewCmd"));
    startInterviewCmd_->setGeometry(Twips(90, 288, 1740, 330));
    info_ = Named(new QLabel(QStringLiteral("."), interviewFrame_), QStringLiteral("Info"));
    info_->setGeometry(Twips(96, 672, 36, 192));
    interviewFrame_->hide();

    docStatus_ = Named(makers.NewDocStatus(g), QStringLiteral("DocStatus"));
    docStatus_->setGeometry(Twips(0, 7200, 6456, 648));
    // Placed hidden: nothing in the editor shows the status box.
    docStatus_->hide();

    // The cost row: present, hidden and used by nothing.
    costRow_ = {label(QStringLiteral("CostLabel1"), QStringLiteral("Cost $"), Twips(5568, 1296, 500, 240)),
                box(QStringLiteral("CostBox"), Twips(6100, 1296, 700, 288)),
                label(QStringLiteral("CostLabel2"), QStringLiteral("per"), Twips(6850, 1296, 300, 240)),
                box(QStringLiteral("Text2"), Twips(5568, 1776, 700, 288)),
                Named(new QComboBox(g), QStringLiteral("CostUnitDD")),
                label(QStringLiteral("CostLabel3"), QStringLiteral("Waste (%)"), Twips(5568, 1776, 700, 240)),
                box(QStringLiteral("CostWasteBox"), Twips(6300, 1776, 700, 288))};
    // The list holds plain pointers for this loop; the widgets belong to the General pane, which
    // deletes them.
    for (QWidget *w : costRow_)
        w->hide();
}

void CiboluxCC1::buildMenus()
{
    // All four menus are children of the editor and go with it. Only the nutrients menu gets an
    // entry in this method.
    editMenu_ = Named(new QMenu(QStringLiteral("&Edit"), this), QStringLiteral("EditMenu"));
    tabStripPopupMenu_ = Named(new QMenu(QStringLiteral("TabStripPopupMenu"), this), QStringLiteral("TabStripPopupMenu"));
    templatesMenu_ = Named(new QMenu(QStringLiteral("TemplatesMenu"), this), QStringLiteral("TemplatesMenu"));
    nutrientsMenu_ = Named(new QMenu(QStringLiteral("NutrientsMenu"), this), QStringLiteral("NutrientsMenu"));
    Named(nutrientsMenu_->addAction(QStringLiteral("NutrientProfile")), QStringLiteral("NutrientProfile0"));
}

void CiboluxCC1::connectChildren()
{
    // The editor is the context object, so Qt drops the link when the editor goes. The inner
    // lambda takes the mouse values by reference, which holds only as long as Guard runs it before
    // returning.
    connect(moveSlider_, &ResizerBar::MouseDown, this, [this](short b, short s, float x, float y) {
        Guard(QStringLiteral("MoveSlider_MouseDown"), [&] { MoveSlider_MouseDown(b, s, x, y); });
    });
    connect(moveSlider_, &ResizerBar::MouseMove, this, [this](short b, short s, float x, float y) {
        Guard(QStringLiteral("MoveSlider_MouseMove"), [&] { MoveSlider_MouseMove(b, s, x, y); });
    });
    connect(moveSlider_, &ResizerBar::MouseUp, this, [this](short b, short s, float x, float y) {
        Guard(QStringLiteral("MoveSlider_MouseUp"), [&] { MoveSlider_MouseUp(b, s, x, y); });
    });
}

// ---- Property bag

void CiboluxCC1::InitProperties() {}

void CiboluxCC1::ReadProperties(const PropertyBag &bag)
{
    // Only the fields: reading lays out nothing and binds nothing.
    view_ = bag.ReadProperty(QStringLiteral("View"), 1).ToInt32();
    showTabstrip_ = bag.ReadProperty(QStringLiteral("ShowTabstrip"), true).ToBool();
    // Assigning the field bypasses setStyle, so neither the tabs nor the grid's style change here.
    // A bag without this entry gives 1, not the 0 the field starts with.
    style_ = bag.ReadProperty(QStringLiteral("Style"), 1).ToInt32();
    dataSource_ = bag.ReadProperty(QStringLiteral("DataSource"), QString()).ToString();
    // Not a stored property: every read turns the title bar on, whatever setShowTitleBar set
    // before, and WriteProperties leaves it out.
    showTitleBar_ = true;

    const QColor grey = DrawFunctions::GreyColour(245);
    // A copy of each palette is changed and set back, so just the window colour differs and the
    // other colours stay. The overrides grid takes the same grey through its own setter.
    for (QWidget *w : {general_, static_cast<QWidget *>(this)}) {
        QPalette palette = w->palette();
        palette.setColor(QPalette::Window, grey);
        w->setPalette(palette);
        w->setAutoFillBackground(true);
    }
    overridesGrid_->setBackColor(grey);
}

// The last argument of each write is the default, and it matches the one in ReadProperties: 1,
// empty text, true and 1. Change them in pairs, or a bag without the entry reads back as another
// value.
void CiboluxCC1::WriteProperties(PropertyBag &bag)
{
    bag.WriteProperty(QStringLiteral("View"), view_, 1);
    bag.WriteProperty(QStringLiteral("DataSource"), dataSource_, QString());
    bag.WriteProperty(QStringLiteral("ShowTabstrip"), showTabstrip_, true);
    bag.WriteProperty(QStringLiteral("Style"), style_, 1);
}

// ---- Initialisation and binding

void CiboluxCC1::bindFacades()
{
    // Called for its effect: the first call makes the food-items facade and ties it to the grid.
    // The other facades are made by their getters but get their grid, goals and person here, so
    // one fetched before Init exists without being bound.
    FoodItems();
    Analyses().Init(foodItemsGrid_);
    mingoals()->Init(foodItemsGrid_, goalsGrid_);
    maxgoals()->Init(foodItemsGrid_, goalsGrid_);
    RDIS()->Init(foodItemsGrid_, personInfo_);
}

void CiboluxCC1::Init()
{
    DebugMod::RunWithHandler(kProcInit, kCiboluxCC1Module, QStringLiteral("Init"), [this] {
        // Replaces the view read from the property bag, whose default is 1, so the editor starts
        // on the General pane.
        view_ = 0;
        // Set before connectAppEvents, which links the editor to this hub. The member is a
        // QPointer, so it turns null by itself if the hub is destroyed.
        mAppEvents = AppEventHub;
        connectAppEvents();
        editMenu_->menuAction()->setVisible(false);
        bindFacades();
        // With no data source the facades are still bound and a pane is shown, but no control is
        // handed out. The folder box is not among those served here; it gets its database in
        // setDataSource and Update.
        if (!dataSource_.isEmpty()) {
            DatabaseControl *control = FindDatabaseControl();
            doc_->SetDB(control);
            if (const std::shared_ptr<DocumentClass> document = doc_->Doc())
                document->setFoodItems(foodItemsGrid_);
            personInfo_->SetDB(control);
            BindAnalysisPanel(control);
        }
        ShowCurrentPane();
        UpdateInterviewButton();
        // Writes the panel's own view back to it. The value is the same; the point is to run the
        // setter's work now that the panel may have been bound.
        summaries_->setView(summaries_->View());
    });
}

void CiboluxCC1::BindAnalysisPanel(DatabaseControl *control)
{
    // A null control still reaches the panel's Init, with a null session. RDIS() makes its facade
    // when there is none yet, so this also works before bindFacades has run.
    summaries_->Init(control ? control->DBClass() : nullptr, foodItemsGrid_, RDIS(), goalsGrid_);
}

// When no control has that name, null is passed on to each binding instead of stopping. The
// document control is bound before Refresh2 because Refresh2 finds its database through it.
void CiboluxCC1::setDataSource(const QString &name)
{
    dataSource_ = name;
    DatabaseControl *control = FindDatabaseControl();
    doc_->SetDB(control);
    // Without an open document there is nothing to tie to the grid. The pointer held by the
    // condition keeps the document alive during the call.
    if (const std::shared_ptr<DocumentClass> document = doc_->Doc())
        document->setFoodItems(foodItemsGrid_);
    folderBox_->SetDB(control);
    personInfo_->SetDB(control);
    BindAnalysisPanel(control);
    Refresh2(true, true);
}

void CiboluxCC1::Update(DBCC *db)
{
    // A check for developer mode only, and it does not stop the binding. It compares database
    // paths, not pointers, so two controls on one database pass; a null on either side is
    // reported.
    if (DebugMod::DeveloperMode) {
        const DBCC *named = FindDatabaseControl();
        WER::ReportAssert(named && db && named->DatabasePath() == db->DatabasePath(), QStringLiteral("CXCC27828"));
    }
    personInfo_->SetDB(db);
    doc_->SetDB(db);
    if (const std::shared_ptr<DocumentClass> document = doc_->Doc())
        document->setFoodItems(foodItemsGrid_);
    BindAnalysisPanel(db);
    summaries_->Refresh2(true);
    folderBox_->SetDB(db);
    // Refresh2 renews the title only when the folder box has to change, so it is done here for the
    // other cases.
    UpdateTitle();
    Refresh2(true, true);
}

// Goes through the document control, not through the DataSource name. The cast gives null when the
// object behind the control is of another class, so callers have to check the result.
DBCC *CiboluxCC1::DB() const
{
    WER::ReportAssert(doc_ != nullptr, QStringLiteral("CXCC767678"));
    if (!doc_)
        return nullptr;
    DatabaseControl *control = doc_->DB();
    return control ? qobject_cast<DBCC *>(control->ControlObject()) : nullptr;
}

DocumentControl *CiboluxCC1::DocControl() const
{
    return doc_;
}

QList<::OverridesPane *> CiboluxCC1::OverridesPanes() const
{
    return {overridesGrid_};
}

bool CiboluxCC1::IsInterviewMode() const
{
    return doc_ ? doc_->IsInterviewMode() : false;
}

void CiboluxCC1::Refresh2(bool first, bool recalculateAll)
{
    (void)first;
    DBCC *db = DB();
    if (!db)
        return;
    // The grid can reach the overrides through OverridesPanes, so they are brought up to date
    // before it may recalculate.
    overridesGrid_->Refresh2();
    foodItemsGrid_->Refresh2(recalculateAll, true);

    // Taken after both grids have refreshed, so the restore at the end covers what the folder box
    // and the template step below do to the flag, not what the grids did.
    const bool wasDirty = Dirty();
    ::DBClass *session = db->DBClass();
    // A new document is left out, so the folder proposed for it stays. The tests stop at the first
    // that fails, so the database is asked about the id only for a document that is not new.
    if (session && !doc_->isnew() && db->DocExists(doc_->docid()) && db->FolderExists2(doc_->FolderID())) {
        const int32_t folderId = db->DocFolderID(doc_->docid());
        if (folderBox_->id() != folderId) {
            // The kind is set before the id, so that the box lists the folder it is about to
            // select. Templates and deleted items need all folders, a name such as "_Old" needs
            // the hidden ones too, and any other folder gets the ordinary list.
            if (folderId == session->TemplatesFolderID() || folderId == session->DeletedItemsFolderID())
                folderBox_->setObjectType(cxObjectsComboBox::AllFolders);
            else if (session->FolderName(folderId).startsWith(QLatin1Char('_')))
                folderBox_->setObjectType(cxObjectsComboBox::OrdinaryAndHiddenFolders);
            else
                folderBox_->setObjectType(cxObjectsComboBox::OrdinaryFolders);
            folderBox_->setId(folderId);
            // A document in the templates folder has the box disabled, so it can't be moved from
            // here.
            folderBox_->setEnabled(doc_->FolderID() != db->TemplatesFolderID());
            UpdateTitle();
        }
    }

    if (const std::shared_ptr<DocumentClass> document = doc_->Doc()) {
        if (!session) {
            document->setAllowFoodSelectionsFromDatasources(false);
        } else {
            // A document that records no template has Null or Empty here, and -1 stands in for the
            // id. If no document has the id, as when the template was deleted, the document keeps
            // its present setting.
            const Variant stored = doc_->DataProperty(QStringLiteral("BasedOnTemplateID"));
            const int32_t templateId = stored.IsNull() || stored.IsEmpty() ? -1 : stored.ToInt32();
            if (db->DocExists(templateId))
                document->setAllowFoodSelectionsFromDatasources(session->AllowFoodSelectionsFromDataSourcesFor(templateId));
        }
    }

    // Filling the folder box can count as an edit. The flag is written back only if it really
    // changed, which spares a needless set.
    if (Dirty() != wasDirty)
        setDirty(wasDirty);
}

// ---- The modified flag and the document's properties

bool CiboluxCC1::Dirty() const
{
    return doc_->Dirty();
}

void CiboluxCC1::setDirty(bool value)
{
    doc_->setDirty(value);
}

bool CiboluxCC1::Dirty2() const
{
    return doc_->Dirty2();
}

Variant CiboluxCC1::Properties(const QString &name) const
{
    return doc_->DataProperty(name);
}

void CiboluxCC1::setProperties(const QString &name, const Variant &value)
{
    doc_->setDataProperty(name, value);
    // Marks the document modified even when the new value equals the stored one; a caller that
    // must avoid that has to compare first.
    setDirty(true);
}

// ---- Pane set and show flags

void CiboluxCC1::setStyle(int32_t value)
{
    // The value is stored and the tabs rebuilt before it is checked. An unknown style is reported,
    // yet it stays in the field and the grid keeps the style it had.
    style_ = value;
    InitTabs();
    switch (value) {
    case 1:
    case 3:
        foodItemsGrid_->setStyle(0);
        break;
    case 2:
        foodItemsGrid_->setStyle(1);
        break;
    default:
        WER::ReportAssert(false, QStringLiteral("CXCC322"));
        break;
    }
}

void CiboluxCC1::setShowSummary(bool value)
{
    // An equal value does nothing: no setting is saved and no signal sent, so a listener that
    // writes the same value back can't start a loop.
    if (value == showSummary_)
        return;
    showSummary_ = value;
    if (!value)
        foodItemsGrid_->Core().setNutrient(-1);
    // A document without an icon yet (Null) adds nothing to the name.
    const Variant icon = doc_->DataProperty(QStringLiteral("Icon"));
    // The choice is kept for each icon and pane. Icon 12 on pane 1 is saved as "ShowPane-12-1",
    // and with a Null icon it is "ShowPane--1". Without a session nothing is saved, but the panel
    // still switches.
    if (DBCC *db = DB(); db && db->DBClass())
        db->SaveUserSettingBoolean(QStringLiteral("AnalysisPane"),
                                   QStringLiteral("ShowPane-") + (icon.IsNull() ? QString() : icon.ToString()) +
                                       QStringLiteral("-") + QString::number(view_),
                                   value);
    // The layout comes before the signal, so listeners find the children already in their new
    // places.
    Resize();
    emit ShowAnalysisChange();
}

void CiboluxCC1::setShowTabstrip(bool value)
{
    showTabstrip_ = value;
    Layout();
}

void CiboluxCC1::setShowTitleBar(bool value)
{
    showTitleBar_ = value;
    Resize();
}

// ---- Facades and forwards

std::shared_ptr<::RDIS> CiboluxCC1::RDIS()
{
    // Made on the first call and then shared, so every caller gets the object that bindFacades
    // ties to the grid. The min and max goals below follow the same pattern.
    if (!rdis_)
        rdis_ = InstalledReferenceGoals().NewRDIS();
    return rdis_;
}

std::shared_ptr<::mingoals> CiboluxCC1::mingoals()
{
    if (!mingoals_)
        mingoals_ = InstalledReferenceGoals().NewMinGoals();
    return mingoals_;
}

std::shared_ptr<::maxgoals> CiboluxCC1::maxgoals()
{
    if (!maxgoals_)
        maxgoals_ = InstalledReferenceGoals().NewMaxGoals();
    return maxgoals_;
}

float CiboluxCC1::MinGoal(int32_t nutrientId)
{
    return mingoals()->MinGoal(nutrientId);
}

float CiboluxCC1::MaxGoal(int32_t nutrientId)
{
    return maxgoals()->MaxGoal(nutrientId);
}

::fi &CiboluxCC1::FoodItems()
{
    // Unlike the other facades, this one is bound as it is made, so it works before Init too. It
    // points into the grid, which buildChildren must have made by then.
    if (!fi_) {
        fi_ = std::make_unique<::fi>();
        fi_->SetFoodItems(&foodItemsGrid_->Core());
    }
    return *fi_;
}

AnalysesClass &CiboluxCC1::Analyses()
{
    if (!analyses_)
        analyses_ = InstalledEditorPanes().NewAnalyses();
    return *analyses_;
}

std::shared_ptr<Composition> CiboluxCC1::Analysis() const
{
    return foodItemsGrid_->NutrientsC();
}

bool CiboluxCC1::IsRecalculating() const
{
    return foodItemsGrid_->IsRecalculating();
}

// Read from the box on the pane, not from the document's stored property; Description and Notes do
// the same.
QString CiboluxCC1::Method() const
{
    return RemoveLineFeeds(methodBox_->Text());
}

QString CiboluxCC1::Description() const
{
    return RemoveLineFeeds(descriptionBox_->Text());
}

QString CiboluxCC1::Notes() const
{
    return RemoveLineFeeds(notesBox_->Text());
}

QString CiboluxCC1::UserID() const
{
    return userIdBox_[0]->text();
}

QString CiboluxCC1::UserID2() const
{
    return userIdBox_[1]->text();
}

std::shared_ptr<::Nutrients> CiboluxCC1::Nutrients() const
{
    // Looks the control up by its DataSource name on each call, whereas DB() asks the document
    // control, so this does not depend on the document control being bound.
    DBCC *control = FindDatabaseControl();
    return control ? control->Nutrients() : nullptr;
}

QWidget *CiboluxCC1::PaneWidget(int32_t index) const
{
    switch (index) {
    case PaneGeneral:
        return general_;
    case PaneMethod:
        return methodBox_;
    case PaneOverrides:
        return overridesGrid_;
    case PaneMeasures:
        return measuresCC_;
    case PaneGoals:
        return settings_;
    case PaneDescription:
        return descriptionPane_;
    case PaneNotes:
        return notesBox_;
    case PaneAdvanced:
        return advanced_;
    default:
        // PaneFoodItems has no case of its own and ends here together with any index outside 0 to
        // 8, so a caller always gets a pane once the children are built.
        return foodItemsGrid_;
    }
}
