// The Match FDD Foods window. A candidate search waits for its timer (100 ms
// the first time, 50 ms after), so that a burst of keystrokes or a new
// selection runs the matcher once; a pending change of ticks is stored before
// anything clears the candidates or changes the description. The batch accepts
// one description per 20 ms tick inside one transaction that the window holds
// from Accept All until Stop, the end of the list or its own unload.
#include "curation/matching/widgets/FDDBuilder.h"

#include "common/MessageBoxes.h"
#include "common/TextConversions.h"
#include "common/diagnostics/DebugMod.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/DialogPreparation.h"
#include "curation/matching/FDDMappingRows.h"
#include "data/access/MyRecordset.h"
#include "datasources/Server.h"
#include "session/DBClass.h"
#include "ui/support/widgets/ProgressBarEx.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {

const QString kFDDBuilderModule = QStringLiteral("FDDBuilder");
// The caption doubles as the batch's state: StartCmd_Click starts a batch while the button shows
// this text and stops it otherwise, so the button must not be given another wording elsewhere.
const QString kFDDBuilderAcceptAll = QStringLiteral("Accept All");
const QString kFDDBuilderStop = QStringLiteral("Stop");
const QString kFDDBuilderMore = QStringLiteral("-- more --");
const QString kFDDBuilderApprovedFolder = QStringLiteral("Foods-Approved");
constexpr int kFDDBuilderFirstSearchMs = 100;
constexpr int kFDDBuilderNextSearchMs = 50;
constexpr int kFDDBuilderTickMs = 20;
// Weaker candidates are shown only while the list holds this many entries or fewer.
constexpr int kFDDBuilderShownCandidates = 100;

// The design's places, in twips. The two labels without a place of their own
// stand beside the priority list and between the text box and the candidates.
const QRect kFDDBuilderInitCmdTwips(48, 96, 1164, 396);
// The label ends at 1290 + 640 = 1930 twips, just left of the priority list at 1968.
const QRect kFDDBuilderLabel1Twips(1290, 120, 640, 264);
const QRect kFDDBuilderPriorityDDTwips(1968, 96, 684, 288);
const QRect kFDDBuilderStartCmdTwips(3792, 96, 1356, 348);
const QRect kFDDBuilderProgressBarTwips(5184, 96, 2796, 540);
const QRect kFDDBuilderDeleteAllCmdTwips(8016, 96, 1164, 348);
const QRect kFDDBuilderPauseCmdTwips(9264, 96, 1356, 348);
const QRect kFDDBuilderAllowTermSubsTwips(1968, 384, 1740, 252);
const QRect kFDDBuilderSuccessboxTwips(8064, 528, 3180, 300);
const QRect kFDDBuilderMarkAsApprovedCmdTwips(4512, 624, 2844, 396);
const QRect kFDDBuilderListFilterTwips(48, 720, 2028, 288);
const QRect kFDDBuilderExcludeTwips(2160, 768, 2268, 252);
const QRect kFDDBuilderListTwips(48, 1056, 4380, 6300);
const QRect kFDDBuilderFoodDescTwips(4464, 1056, 3996, 348);
const QRect kFDDBuilderAcceptCmdTwips(8592, 1056, 1692, 348);
// The text box above ends at 1056 + 348 = 1404 and List2 begins at 1728, so this label fits
// between them, from 1440 to 1704.
const QRect kFDDBuilderFoodNameTwips(4512, 1440, 6600, 264);
const QRect kFDDBuilderList2Twips(4512, 1728, 3516, 5460);
const QRect kFDDBuilderUsageListTwips(96, 7776, 4284, 1425);
const QRect kFDDBuilderNoMatchListTwips(96, 7776, 4284, 1425);
const QSize kFDDBuilderClientTwips(11340, 9300);

// The one window the openers share.
QPointer<FDDBuilder> fddBuilderOpenWindow;

// An entry of a sorted list box: ordered by its text without regard to case.
class FDDBuilderSortedItem : public QListWidgetItem {
public:
    explicit FDDBuilderSortedItem(const QString &text) : QListWidgetItem(text) {}
    // QListWidget sorts through this operator. Added entries land at their sorted place, so a row
    // number taken before a fill may mean another description after it.
    bool operator<(const QListWidgetItem &other) const override
    {
        return text().compare(other.text(), Qt::CaseInsensitive) < 0;
    }
};

// The description list as the matcher fills it.
class FDDBuilderDescriptionList : public FoodDescriptionList {
public:
    // The list is borrowed, not owned. The adapter lives on the stack of LoadDescriptionList for
    // the length of one LoadFoodDescriptions call.
    explicit FDDBuilderDescriptionList(QListWidget *list) : list_(list) {}
    void Clear() override { list_->clear(); }
    void AddItem(const QString &text, int32_t itemData) override
    {
        auto *item = new FDDBuilderSortedItem(text);
        // The description's id travels with the entry, since its row says nothing about it. The
        // list owns the entry once it is added.
        item->setData(Qt::UserRole, itemData);
        list_->addItem(item);
    }

private:
    QListWidget *list_;
};

// An entry that was never given an id reads as 0.
int32_t fddBuilderItemData(const QListWidgetItem *item)
{
    return item->data(Qt::UserRole).toInt();
}

} // namespace

FDDBuilder::FDDBuilder(QWidget *parent)
    : QWidget(parent, Qt::Window), List_(new QListWidget(this)), List2_(new QListWidget(this)),
      UsageList_(new QListWidget(this)), NoMatchList_(new QListWidget(this)), FoodDesc_(new QLineEdit(this)),
      FoodName_(new QLabel(this)), Label1_(new QLabel(this)), PriorityDD_(new QComboBox(this)),
      ListFilter_(new QComboBox(this)), ExcludeIfBasedOnIsSet_(new QCheckBox(this)),
      AllowTermSubs_(new QCheckBox(this)), AcceptCmd_(new QPushButton(this)), StartCmd_(new QPushButton(this)),
      PauseCmd_(new QPushButton(this)), InitCmd_(new QPushButton(this)), DeleteAllCmd_(new QPushButton(this)),
      MarkAsApprovedCmd_(new QPushButton(this)), successbox_(new QLabel(this)), ProgressBar_(new ProgressBarEx(this)),
      GoTimer_(new QTimer(this)), Timer_(new QTimer(this))
{
    setObjectName(QStringLiteral("FDDBuilder"));
    setWindowTitle(QStringLiteral("Form1"));
    const auto place = [this](QWidget *control, const char *name, const QRect &twips) {
        control->setObjectName(QLatin1String(name));
        control->setGeometry(GlobalX::TwipsRectInPixels(this, twips));
    };
    place(InitCmd_, "InitCmd", kFDDBuilderInitCmdTwips);
    place(Label1_, "Label1", kFDDBuilderLabel1Twips);
    place(PriorityDD_, "PriorityDD", kFDDBuilderPriorityDDTwips);
    place(StartCmd_, "StartCmd", kFDDBuilderStartCmdTwips);
    place(ProgressBar_, "ProgressBar", kFDDBuilderProgressBarTwips);
    place(DeleteAllCmd_, "DeleteAllCmd", kFDDBuilderDeleteAllCmdTwips);
    place(PauseCmd_, "PauseCmd", kFDDBuilderPauseCmdTwips);
    place(AllowTermSubs_, "AllowTermSubs", kFDDBuilderAllowTermSubsTwips);
    place(successbox_, "successbox", kFDDBuilderSuccessboxTwips);
    place(MarkAsApprovedCmd_, "MarkAsApprovedCmd", kFDDBuilderMarkAsApprovedCmdTwips);
    place(ListFilter_, "ListFilter", kFDDBuilderListFilterTwips);
    place(ExcludeIfBasedOnIsSet_, "ExcludeIfBasedOnIsSet", kFDDBuilderExcludeTwips);
    place(List_, "List", kFDDBuilderListTwips);
    place(FoodDesc_, "FoodDesc", kFDDBuilderFoodDescTwips);
    place(AcceptCmd_, "AcceptCmd", kFDDBuilderAcceptCmdTwips);
    place(FoodName_, "FoodName", kFDDBuilderFoodNameTwips);
    place(List2_, "List2", kFDDBuilderList2Twips);
    place(UsageList_, "UsageList", kFDDBuilderUsageListTwips);
    place(NoMatchList_, "NoMatchList", kFDDBuilderNoMatchListTwips);
    GoTimer_->setObjectName(QStringLiteral("GoTimer"));
    Timer_->setObjectName(QStringLiteral("Timer"));

    Label1_->setText(QStringLiteral("Priority"));
    FoodName_->setText(QStringLiteral("Label2"));
    // Plain text keeps a food name with characters such as "<" from being read as rich text.
    FoodName_->setTextFormat(Qt::PlainText);
    successbox_->setTextFormat(Qt::PlainText);
    ExcludeIfBasedOnIsSet_->setText(QStringLiteral("Exclude if 'based on' is set"));
    AllowTermSubs_->setText(QStringLiteral("Allow Tem subs"));
    AllowTermSubs_->setChecked(true);
    AcceptCmd_->setText(QStringLiteral("Accept && Next"));
    StartCmd_->setText(kFDDBuilderAcceptAll);
    PauseCmd_->setText(QStringLiteral("Pause"));
    PauseCmd_->hide();
    InitCmd_->setText(QStringLiteral("Refresh"));
    DeleteAllCmd_->setText(QStringLiteral("Delete All"));
    MarkAsApprovedCmd_->setText(QStringLiteral("Mark As Approved"));
    List_->setSortingEnabled(true);
    List_->setSelectionMode(QAbstractItemView::SingleSelection);
    NoMatchList_->setSortingEnabled(true);
    NoMatchList_->hide();
    ProgressBar_->hide();
    GoTimer_->setSingleShot(true);
    GoTimer_->setInterval(kFDDBuilderFirstSearchMs);
    // Single shot, so a description that takes longer than the interval cannot pile up ticks;
    // Timer_Timer starts the next wait itself when it has finished one.
    Timer_->setSingleShot(true);

    connect(InitCmd_, &QPushButton::clicked, this, [this] { guarded("InitCmd_Click", [this] { InitCmd_Click(); }); });
    // The selection signal comes for keyboard moves and for setCurrentRow as well as for mouse
    // clicks; Refresh and "Accept && Next" rely on this to load the row they move to.
    connect(List_, &QListWidget::itemSelectionChanged, this,
            [this] { guarded("List_Click", [this] { List_Click(); }); });
    connect(List2_, &QListWidget::itemChanged, this, [this](QListWidgetItem *entry) {
        guarded("List2_ItemCheck", [this, entry] { List2_ItemCheck(entry); });
    });
    connect(FoodDesc_, &QLineEdit::textChanged, this,
            [this] { guarded("FoodDesc_Change", [this] { RestartCandidateSearch(); }); });
    // A check box emits clicked for the user's action but not for setChecked, so setting the
    // default above starts no search.
    connect(AllowTermSubs_, &QCheckBox::clicked, this,
            [this] { guarded("AllowTermSubs_Click", [this] { RestartCandidateSearch(); }); });
    connect(PriorityDD_, &QComboBox::currentIndexChanged, this,
            [this] { guarded("PriorityDD_Click", [this] { PriorityDD_Click(); }); });
    connect(ListFilter_, &QComboBox::currentIndexChanged, this,
            [this] { guarded("ListFilter_Click", [this] { LoadDescriptionList(); }); });
    connect(ExcludeIfBasedOnIsSet_, &QCheckBox::clicked, this,
            [this] { guarded("ExcludeIfBasedOnIsSet_Click", [this] { LoadDescriptionList(); }); });
    connect(AcceptCmd_, &QPushButton::clicked, this,
            [this] { guarded("AcceptCmd_Click", [this] { AcceptCmd_Click(); }); });
    connect(StartCmd_, &QPushButton::clicked, this, [this] { guarded("StartCmd_Click", [this] { StartCmd_Click(); }); });
    connect(DeleteAllCmd_, &QPushButton::clicked, this,
            [this] { guarded("DeleteAllCmd_Click", [this] { DeleteAllCmd_Click(); }); });
    connect(MarkAsApprovedCmd_, &QPushButton::clicked, this,
            [this] { guarded("MarkAsApprovedCmd_Click", [this] { MarkAsApprovedCmd_Click(); }); });
    connect(GoTimer_, &QTimer::timeout, this, [this] { guarded("GoTimer_Timer", [this] { GoTimer_Timer(); }); });
    connect(Timer_, &QTimer::timeout, this, [this] { guarded("Timer_Timer", [this] { Timer_Timer(); }); });

    resize(GlobalX::TwipsRectInPixels(this, QRect(QPoint(0, 0), kFDDBuilderClientTwips)).size());
    // The signals are already connected here, so filling the two combo boxes runs their handlers.
    // Both return early: there is no matcher yet for the priority and no database for the filter.
    guarded("Form_Load", [this] { Form_Load(); });
}

// A window destroyed without a close event still unloads here, while the child lists exist; the
// QWidget base deletes them only after this body, and SaveUserMapping reads them.
FDDBuilder::~FDDBuilder()
{
    if (!unloaded_)
        guarded("Form_Unload", [this] { Form_Unload(); });
}

// Reuses the open window and binds it to the given session, or makes a new one. The window deletes
// itself on close and the QPointer then turns null, so the next call builds afresh. The session is
// kept as a plain pointer and must stay alive until the window unloads or is bound to another.
FDDBuilder *FDDBuilder::Open(DBClass &session)
{
    FDDBuilder *window = fddBuilderOpenWindow;
    if (!window) {
        window = new FDDBuilder;
        window->setAttribute(Qt::WA_DeleteOnClose);
        fddBuilderOpenWindow = window;
    }
    window->Init(session);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

// Null when no window is open; unlike Open, it creates none.
FDDBuilder *FDDBuilder::OpenWindow()
{
    return fddBuilderOpenWindow;
}

// The common way in for the signal handlers and for the form's load, resize and unload, each under
// its own procedure name. A new slot should go through it too. The template is defined in this
// source file, so it can be used from here alone.
template <class Handler>
void FDDBuilder::guarded(const char *procName, Handler handler)
{
    DebugMod::RunEntryPoint(-1, kFDDBuilderModule, QLatin1String(procName), handler);
}

void FDDBuilder::Init(DBClass &session)
{
    // What was ticked belongs to the database it was ticked in.
    SaveUserMapping();
    if (DocFoodsRS_) {
        DocFoodsRS_->CloseRS();
        DocFoodsRS_.reset();
    }
    // Binding makes the window live again, so its next close or destruction runs Form_Unload once
    // more.
    unloaded_ = false;
    DB_ = &session;
    DocFoodsRS_ = DB_->OpenRecordset(QStringLiteral("DocFoods"));
    InitCmd_Click();
}

void FDDBuilder::DisableUI()
{
    GlobalX::DisableControlAndChildren(this);
}

void FDDBuilder::Form_Load()
{
    GlobalX::PrepareDialog(this);
    Timer_->stop();
    PriorityDD_->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    PriorityDD_->setCurrentIndex(0);
    ListFilter_->addItems({QStringLiteral("All"), QStringLiteral("Not Mapped"), QStringLiteral("User Mapped"),
                           QStringLiteral("Default Mappings")});
    ListFilter_->setCurrentIndex(0);
}

void FDDBuilder::Form_Unload()
{
    // Set first, because closing also deletes the window and the destructor would otherwise unload
    // a second time.
    unloaded_ = true;
    // Both timers stop before the database is let go, so neither a search nor a batch step comes
    // in between.
    GoTimer_->stop();
    Timer_->stop();
    // The editor's last ticks are kept as a move to another description
    // would keep them, and a batch closed with the window keeps what it
    // accepted, as Stop would.
    SaveUserMapping();
    CommitBatch();
    if (DocFoodsRS_) {
        DocFoodsRS_->CloseRS();
        DocFoodsRS_.reset();
    }
    DB_ = nullptr;
}

void FDDBuilder::closeEvent(QCloseEvent *event)
{
    if (!unloaded_)
        guarded("Form_Unload", [this] { Form_Unload(); });
    event->accept();
}

void FDDBuilder::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    guarded("Form_Resize", [this] { Form_Resize(); });
}

void FDDBuilder::Form_Resize()
{
    const int clientWidth = width();
    const int clientHeight = height();
    // The usage list is placed first because the height of List_ is taken from its top. With a
    // client height of 620, a usage list 95 high and List_ starting at 70, the usage list goes to
    // 525 and List_ becomes 455 high.
    UsageList_->setGeometry(0, GlobalX::NonNegative(clientHeight - UsageList_->height()), List_->width(),
                            UsageList_->height());
    List_->setGeometry(0, List_->y(), List_->width(), GlobalX::NonNegative(UsageList_->y() - List_->y()));
    List2_->setGeometry(List2_->x(), List2_->y(), GlobalX::NonNegative(clientWidth - List2_->x()),
                        GlobalX::NonNegative(clientHeight - List2_->y()));
    NoMatchList_->hide();
}

void FDDBuilder::InitCmd_Click()
{
    SaveUserMapping();
    // The row number is remembered, not the description, so after a refresh that changed the list
    // the same row may hold another text.
    const int remembered = SelectedRow();
    List_->clear();
    ClearCandidates();
    // A fresh matcher carries over none of the term rules or indexes of the one before.
    Matcher_ = std::make_unique<MapFDDFoodsBuilder>();
    Timer_->stop();
    if (DB_)
        Matcher_->Init(*DB_);
    LoadDescriptionList();
    // A remembered row beyond the new end falls back to the first: row 7 of a list that now has 5
    // entries becomes row 0. Selecting it runs List_Click and so starts a search.
    if (List_->count() > 0)
        List_->setCurrentRow(remembered >= 0 && remembered < List_->count() ? remembered : 0);
}

void FDDBuilder::LoadDescriptionList()
{
    if (!DB_)
        return;
    // Must come before the clearing below, since the ticks to be stored exist nowhere but in
    // List2.
    SaveUserMapping();
    List_->clear();
    ClearCandidates();
    // BatchPosition_ counts rows of the list that was just emptied, so no tick may go on with it
    // against the new one.
    Timer_->stop();
    if (Matcher_) {
        FDDBuilderDescriptionList list(List_);
        Matcher_->LoadFoodDescriptions(list, ListFilter_->currentText(), !ExcludeIfBasedOnIsSet_->isChecked());
    }
    const QString filter = ListFilter_->currentText();
    // Marking moves every listed description to the approved folder, so it is offered just for the
    // two filters that list mapped ones.
    MarkAsApprovedCmd_->setEnabled(filter == QLatin1String("User Mapped") ||
                                   filter == QLatin1String("Default Mappings"));
}

// By the time this runs the selection has already moved. The pending ticks still reach the right
// description because List2_ItemCheck noted its id when the tick was made.
void FDDBuilder::List_Click()
{
    SaveUserMapping();
    const int row = SelectedRow();
    if (row < 0 || !DB_)
        return;
    const QListWidgetItem *item = List_->item(row);
    const QString mapTo = DB_->DocMapTo(fddBuilderItemData(item));
    const QString displayName = mapTo.isEmpty() ? QString() : DB_->FoodDisplayName(mapTo, true);
    ClearCandidates();
    FoodDesc_->setText(item->text());
    FoodName_->setText(displayName.isEmpty() ? item->text() : item->text() + QStringLiteral(" --> ") + displayName);
    // Setting a different text above has already restarted the search through textChanged, but
    // setting an equal text emits nothing, and then this call is the one that starts it.
    RestartCandidateSearch();
}

// Each call begins the wait anew. With the 50 ms interval, three keystrokes 30 ms apart give one
// search, 50 ms after the last. Ticks are saved before the candidates that hold them are cleared.
void FDDBuilder::RestartCandidateSearch()
{
    SaveUserMapping();
    ClearCandidates();
    GoTimer_->stop();
    if (SelectedRow() >= 0)
        GoTimer_->start();
    IsDirty_ = false;
}

void FDDBuilder::GoTimer_Timer()
{
    GoTimer_->stop();
    GoTimer_->setInterval(kFDDBuilderNextSearchMs);
    SaveUserMapping();
    const int row = SelectedRow();
    if (row < 0 || FoodDesc_->text().isEmpty() || !Matcher_ || !DB_)
        return;
    // The id comes from the selected row but the search text from the edit box. The editor can
    // reword the text to find better candidates, and ticks still go to the selected description.
    const int32_t docId = fddBuilderItemData(List_->item(row));
    Matcher_->priority = PriorityDD_->currentText().toInt();
    // Switching this off skips the synonym rules alone: MatchTerm still tries number forms,
    // swapped words, "un" and "not ", and the endings.
    Matcher_->AllowTermSubs = AllowTermSubs_->isChecked();
    Matcher_->ProcessFoodDescription(FoodDesc_->text().trimmed());

    // The keys start anew beside whatever List2 holds (a batch's note).
    CandidateKeys_ = QStringList();
    for (int i = 0; i < List2_->count(); ++i)
        CandidateKeys_ << QString();
    // Ticking the stored foods below emits itemChanged. Without this flag List2_ItemCheck would
    // take those ticks for the editor's and the mapping would be rewritten as a user mapping.
    IsFilling_ = true;
    FillCandidates();
    List2_->setCurrentRow(-1);
    TickCurrentMapping(docId);
    IsFilling_ = false;
    IsDirty_ = false;
    FillUsageList(docId);
}

// Fills in order of rank, the best in upper case and the others in lower case. The shown text
// matters beyond display: SaveUserMapping stores it with the food's key.
void FDDBuilder::FillCandidates()
{
    const KeyedCollection<QString> &best = Matcher_->Matches1A;
    for (int i = 0; i < best.Count(); ++i)
        AddCandidate(best.At(i).toUpper(), best.KeyAt(i));
    const KeyedCollection<QString> &others = Matcher_->Matches1B;
    for (int i = 0; i < others.Count(); ++i)
        AddCandidate(others.At(i).toLower(), others.KeyAt(i));
    // The weaker candidates only while the list is short; the best and the
    // other list-1 candidates are never cut.
    for (const KeyedCollection<QString> *weaker : {&Matcher_->Matches2, &Matcher_->Matches3}) {
        for (int i = 0; i < weaker->Count(); ++i) {
            // The count is tested before each addition, so the list grows to 101 entries and the
            // "-- more --" line becomes the 102nd. After 30 list-1 candidates 71 weaker ones fit;
            // after 150 the first weaker one already gives way to the line.
            if (List2_->count() > kFDDBuilderShownCandidates) {
                AddCandidate(kFDDBuilderMore, QString());
                return;
            }
            AddCandidate(weaker->At(i).toLower(), weaker->KeyAt(i));
        }
    }
}

void FDDBuilder::TickCurrentMapping(int32_t docId)
{
    const auto rs = DB_->OpenRecordset(QStringLiteral("SELECT * FROM DocFoods WHERE Id=") + QString::number(docId),
                                       RecordsetType::Snapshot);
    // A food of the mapping that is not among the candidates goes on top, in
    // the order of the rows, above every candidate.
    int inserted = 0;
    for (; !rs->EOF_(); rs->MoveNext()) {
        const QString key =
            FDDMappingRows::RowFoodKey(rs->FValue(QStringLiteral("FoodDSId")), rs->FValue(QStringLiteral("FoodId")));
        int at = CandidateIndex(key);
        if (at < 0) {
            at = inserted++;
            InsertCandidate(at, GlobalX::NullToText(rs->FValue(QStringLiteral("FoodName"))), key);
        }
        List2_->item(at)->setCheckState(Qt::Checked);
    }
    rs->CloseRS();
}

// Looks the other way from TickCurrentMapping: it selects the rows whose Foodid, not Id, is this
// description. A row with quantity 100 under Id 42 shows as "100 - 42".
void FDDBuilder::FillUsageList(int32_t docId)
{
    UsageList_->clear();
    const auto rs = DB_->OpenRecordset(QStringLiteral("SELECT * FROM DocFoods WHERE Foodid=") + QString::number(docId) +
                                           QStringLiteral(" ORDER BY Id"),
                                       RecordsetType::Snapshot);
    for (; !rs->EOF_(); rs->MoveNext())
        UsageList_->addItem(GlobalX::NullToText(rs->FValue(QStringLiteral("Qty"))) + QStringLiteral(" - ") +
                            GlobalX::NullToText(rs->FValue(QStringLiteral("Id"))));
    rs->CloseRS();
}

// CandidateKeys_ runs parallel to the lines of List2. Both lengths bound the loop because the keys
// can be fewer than the lines. Keys are compared exactly, case included, and the first match wins;
// -1 means none.
int FDDBuilder::CandidateIndex(const QString &foodKey) const
{
    for (int i = 0; i < List2_->count() && i < CandidateKeys_.size(); ++i)
        if (CandidateKeys_.at(i) == foodKey)
            return i;
    return -1;
}

void FDDBuilder::List2_ItemCheck(QListWidgetItem *entry)
{
    if (IsFilling_)
        return;
    // A tick on a line that names no food (a batch's note, "-- more --") is no
    // choice of the editor's, and a tick with no description selected belongs
    // to none: neither may cost a description its rows.
    const int row = SelectedRow();
    if (row < 0 || CandidateKeys_.value(List2_->row(entry)).isEmpty())
        return;
    IsDirty_ = true;
    // Noted at the tick, not at the save, because the save often runs after another row has been
    // selected.
    DirtyDocId_ = fddBuilderItemData(List_->item(row));
}

// Replaces the rows of the description last ticked with what is ticked now. Call it before
// anything that clears or refills List2; without a pending change it does nothing.
void FDDBuilder::SaveUserMapping()
{
    if (!IsDirty_)
        return;
    // Cleared before the early return and the write, so the same change is never handed in twice.
    IsDirty_ = false;
    if (!DB_ || !DocFoodsRS_)
        return;
    // The old rows go only when the new ones are written.
    TransactionScope<DBClass> store(*DB_);
    // Default rows go along with the editor's own. With every tick taken away nothing is written
    // back, and the description ends up unmapped.
    DB_->ExecuteSQL(QStringLiteral("DELETE FROM DocFoods WHERE Id=") + QString::number(DirtyDocId_));
    int32_t seqNo = 0;
    for (int i = 0; i < List2_->count(); ++i) {
        const QListWidgetItem *entry = List2_->item(i);
        const QString key = CandidateKeys_.value(i);
        // The "-- more --" line and the batch's notes name no food.
        if (entry->checkState() != Qt::Checked || key.isEmpty())
            continue;
        FDDMappingRows::AddMappingRow(*DocFoodsRS_, DirtyDocId_, seqNo++, entry->text(), key,
                                      FDDMappingRows::UserMappingNote);
    }
    store.Commit();
}

// Shared by "Accept && Next" and the batch. The counters tell how the matcher did, not what was
// stored: of three descriptions, one without a match and one already mapped, two count as
// successes out of three, though rows are written for one.
void FDDBuilder::AcceptDefaultMapping(int32_t docId, const QString &name)
{
    Matcher_->ProcessFoodDescription(name);
    const KeyedCollection<QString> &best = Matcher_->Matches1A;
    if (best.IsEmpty())
        NoMatchList_->addItem(new FDDBuilderSortedItem(name + QStringLiteral(" ---- NO MATCH")));
    else
        ++SuccessCount_;
    ++ProcessedCount_;
    if (best.IsEmpty() || !DB_ || !DocFoodsRS_)
        return;
    // Any row of the description, whoever wrote it, keeps a default mapping
    // out; the rows are looked up as the database holds them now, since the
    // window's recordset still holds rows deleted since it was opened.
    if (FDDMappingRows::HasMappingRows(*DB_, docId))
        return;
    Server *server = SharedServer();
    // During a batch this scope opens inside the one the batch holds; from "Accept && Next" it
    // stands alone.
    TransactionScope<DBClass> store(*DB_);
    for (int i = 0; i < best.Count(); ++i) {
        // Every best match is stored, so its index serves as the sequence number. Without a server
        // the name is stored empty, but the key still identifies the food.
        const QString key = best.KeyAt(i);
        FDDMappingRows::AddMappingRow(*DocFoodsRS_, docId, i, server ? server->FoodName1(key) : QString(), key,
                                      FDDMappingRows::DefaultMappingNote);
    }
    store.Commit();
}

void FDDBuilder::AcceptCmd_Click()
{
    const int row = SelectedRow();
    if (List_->count() == 0 || row < 0 || !Matcher_)
        return;
    // Ticks the editor has just made become rows first, and those rows then keep the default
    // mapping out.
    SaveUserMapping();
    const QListWidgetItem *item = List_->item(row);
    AcceptDefaultMapping(fddBuilderItemData(item), item->text());
    // Moving on selects the next row and so loads it and searches; on the last row the selection
    // stays.
    if (row < List_->count() - 1)
        List_->setCurrentRow(row + 1);
}

void FDDBuilder::StartCmd_Click()
{
    if (StartCmd_->text() == kFDDBuilderAcceptAll) {
        SaveUserMapping();
        ClearCandidates();
        ProgressBar_->hide();
        BatchPosition_ = 0;
        // A batch still held is ended before the next begins. Assigning over it would build the
        // new scope while the old one was still open.
        CommitBatch();
        if (DB_)
            batch_ = std::make_unique<TransactionScope<DBClass>>(*DB_);
        // The tick cannot arrive before this handler returns to the event loop, so the counters
        // and the progress bar set below are ready in time.
        Timer_->start(kFDDBuilderTickMs);
        PauseCmd_->setText(QStringLiteral("Pause"));
        PauseCmd_->setEnabled(true);
        SuccessCount_ = 0;
        ProcessedCount_ = 0;
        NoMatchList_->clear();
        StartCmd_->setText(kFDDBuilderStop);
        AddBatchNote(QStringLiteral("started "));
        ProgressBar_->show();
        ProgressBar_->SetMax(List_->count());
    } else {
        Timer_->stop();
        PauseCmd_->setEnabled(false);
        StartCmd_->setText(kFDDBuilderAcceptAll);
        AddBatchNote(QStringLiteral("Stopped"));
        // Committed before the reload, so that the filter lists descriptions by mappings that are
        // already stored.
        CommitBatch();
        ProgressBar_->hide();
        LoadDescriptionList();
    }
}

void FDDBuilder::Timer_Timer()
{
    Timer_->stop();
    Timer_->setInterval(kFDDBuilderTickMs);
    if (!Matcher_)
        return;
    if (BatchPosition_ < List_->count()) {
        const QListWidgetItem *item = List_->item(BatchPosition_);
        AcceptDefaultMapping(fddBuilderItemData(item), item->text());
        // The line is refreshed at every tenth description to keep the ticks short. In a run of 47
        // it last shows 40 here, and the call at the end of the run brings it to 47.
        if (ProcessedCount_ % 10 == 0)
            SetSuccessLine();
        ++BatchPosition_;
        // Started again only after the description is done, which leaves the event loop free in
        // between for a click on Stop.
        Timer_->start();
        ProgressBar_->Increment();
        return;
    }
    // Reached on the tick after the last description, or on the first tick when the list is empty.
    CommitBatch();
    StartCmd_->setText(kFDDBuilderAcceptAll);
    ProgressBar_->hide();
    LoadDescriptionList();
    SetSuccessLine();
}

void FDDBuilder::PriorityDD_Click()
{
    if (!Matcher_)
        return;
    // The priority is an upper limit: MatchTerm applies the synonym rules of 1 up to this number,
    // so 3 takes in those of 1 and 2 as well.
    Matcher_->priority = PriorityDD_->currentText().toInt();
    RestartCandidateSearch();
}

void FDDBuilder::DeleteAllCmd_Click()
{
    if (Matcher_)
        Matcher_->ClearAllDefaultMappings();
}

void FDDBuilder::MarkAsApprovedCmd_Click()
{
    if (!GlobalX::AskYesNo(QStringLiteral("WARNING: Are you sure...?")) || !DB_)
        return;
    // The folder is made on first use and found by its name afterwards.
    const int32_t folderId = DB_->FolderExists(kFDDBuilderApprovedFolder)
                                 ? DB_->FolderIdFromName(kFDDBuilderApprovedFolder)
                                 : DB_->FolderAddNew2(kFDDBuilderApprovedFolder);
    // Covers all descriptions the current filter lists, whichever is selected.
    for (int i = 0; i < List_->count(); ++i)
        DB_->SetDocFolder(fddBuilderItemData(List_->item(i)), folderId);
    LoadDescriptionList();
}

// Lines and keys must go together, or later lines would be paired with old keys. Nothing is saved
// here, so callers store pending ticks first.
void FDDBuilder::ClearCandidates()
{
    List2_->clear();
    CandidateKeys_.clear();
}

void FDDBuilder::AddCandidate(const QString &text, const QString &foodKey)
{
    InsertCandidate(List2_->count(), text, foodKey);
}

void FDDBuilder::InsertCandidate(int position, const QString &text, const QString &foodKey)
{
    // Made whole before it joins the list, so that no tick change is announced.
    auto *entry = new QListWidgetItem(text);
    entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
    // Without a check state an entry shows no box at all, even though it is checkable.
    entry->setCheckState(Qt::Unchecked);
    // Missing keys are filled up with empty ones, so that the new key lands at the same index as
    // its line.
    while (CandidateKeys_.size() < List2_->count())
        CandidateKeys_ << QString();
    List2_->insertItem(position, entry);
    CandidateKeys_.insert(position, foodKey);
}

void FDDBuilder::AddBatchNote(const QString &text)
{
    AddCandidate(text, QString());
}

// Asks for the selection, not the current row, since a list can have a current row with nothing
// selected. -1 stands for no selection, and callers test for it.
int FDDBuilder::SelectedRow() const
{
    const QList<QListWidgetItem *> selected = List_->selectedItems();
    return selected.isEmpty() ? -1 : List_->row(selected.first());
}

void FDDBuilder::SetSuccessLine()
{
    successbox_->setText(FDDMappingRows::SuccessLine(SuccessCount_, ProcessedCount_));
}

void FDDBuilder::CommitBatch()
{
    // Without a batch there is nothing to do, so Stop, the end of the list and the unload can each
    // call this without asking. The scope is moved out of batch_ first, so a second call cannot
    // commit it again.
    if (!batch_)
        return;
    // The scope goes whatever the commit does: a failed one rolls it back.
    std::unique_ptr<TransactionScope<DBClass>> batch = std::move(batch_);
    batch->Commit();
}
