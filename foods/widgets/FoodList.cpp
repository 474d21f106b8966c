// The older food search list: its children and layout, the filter and its
// timers, the search pass through the engine with the older list's rules, the
// group and hit rows, the value cells of the rows in view, the options, the
// probe prompt and the chosen food's values.
#include "foods/widgets/FoodList.h"

#include "common/CxError.h"
#include "common/IdPairs.h"
#include "common/InputProbe.h"
#include "common/MessageBoxes.h"
#include "common/OLEDragDropObject.h"
#include "common/ProductVariant.h"
#include "common/SettingsStore.h"
#include "common/StartupFlags.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "common/widgets/ControlHelpers.h"
#include "dbcontrol/DBCC.h"
#include "foods/FoodSearch.h"
#include "foods/SearchRelaxation.h"
#include "foods/widgets/NewDocumentDialog.h"
#include "nutrients/composition/Composition.h"
#include "nutrients/composition/IList.h"
#include "nutrients/model/Nutrients.h"
#include "session/DBClass.h"
#include "ui/controls/DragPayloadMime.h"
#include "ui/grid/widgets/FlexArrayFunctions.h"
#include "ui/grid/widgets/GridView.h"
#include "ui/support/OmImageList.h"
#include "ui/support/widgets/ProgressMod.h"
#include "values/NutVal.h"
#include "values/NutValText.h"

#include <QDrag>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace {

// Columns by number: 1 the name, 2 the source, 3 the food key, 4 to 6 the values
// FillRowNutrientValues writes. setUpColumns takes any other column count as a sign that the grid
// has not been set up yet.
constexpr int32_t kCols = 9;
// Inset of the parts, in twips, while the border is shown.
constexpr double kBorderInset = 48;
// The longest a non-empty shared name cache is searched before SearchNameCache asks the database
// about it again.
constexpr qint64 kCacheCheckMilliseconds = 10000;
// While this bit of excludeStatus_ is clear, a value-mode pass brings the nutrient data cache up
// to date before searching. FilterTimer_Timer sets it when that update is cancelled.
constexpr int32_t kOwnDocumentsBit = 0x80;
const QString kAmount100g = QStringLiteral("100G");

QTimer *newTimer(QObject *parent, const char *name, int milliseconds)
{
    // The timer comes back stopped and repeating, as QTimer is by default, so a handler that is to
    // run once per start must stop it itself.
    auto *timer = new QTimer(parent);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(milliseconds);
    timer->stop();
    return timer;
}

qint64 monotonicNow()
{
    // One clock serves every list in the process. It counts from the first call, so its readings
    // are not negative and a negative lastCacheCheck_ can stand for "not checked yet".
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

QString valueText(float value)
{
    return CalcFunctions::NutValToText(value, QStringLiteral("?"), QStringLiteral("0.00"), -1);
}

FoodList::SpeechRunner &speechRunner()
{
    // One runner for the whole process, made at first use and empty until SetSpeechRunner gives
    // one. UpdateProbePrompt writes to the log while it is empty.
    static FoodList::SpeechRunner runner;
    return runner;
}

FoodList::DragRunner &dragRunner()
{
    // Shared by all lists too. Once set, it takes the place of the QDrag that Foods_MouseMove
    // would otherwise run.
    static FoodList::DragRunner runner;
    return runner;
}

// The hit rows' cells, read from the searched arrays at the row's position. The
// text lists are shared, not copied, so rows read later never see a cache
// rebuilt meanwhile.
class HitRowSource : public GridRowSource {
public:
    HitRowSource(const Publics::FoodNameArrays &arrays, const OmImageList &images)
        : names_(arrays.names), keys_(arrays.keys), folders_(arrays.folders), dataSources_(arrays.dataSources),
          icons_(arrays.icons), images_(images)
    {
    }
    QString Text(int32_t key, int32_t col) const override
    {
        // Position 0 holds no entry and group rows carry the key -1, so both read as blank here; a
        // group row's caption is written straight into the grid instead.
        if (key < 1)
            return QString();
        // QStringList::value gives an empty string past the end, so a list shorter than the names
        // yields a blank cell rather than a failure. Column 3 is what foodid, the drag and the
        // value lookup read back as the food's key.
        switch (col) {
        case 1:
            return names_.value(key);
        case 2:
            return FoodSearch::SourceText(folders_.value(key), dataSources_.value(key));
        case 3:
            return keys_.value(key);
        default:
            return QString();
        }
    }
    QImage Picture(int32_t key, int32_t col) const override
    {
        // An icon number of 0 shows no picture and is no error.
        if (col != 1 || key < 1 || size_t(key) >= icons_.size() || icons_[size_t(key)] < 1)
            return {};
        // Icon numbers count from 1 and images from 0, so icon 3 shows image 2.
        return images_.ImageAt(icons_[size_t(key)] - 1);
    }
    QColor ForeColor(int32_t, int32_t col) const override { return col == 1 ? QColor(Qt::black) : QColor(); }

private:
    const QStringList names_;
    const QStringList keys_;
    const QStringList folders_;
    const QStringList dataSources_;
    const std::vector<int32_t> icons_;
    // Held by reference: the image list belongs to the FoodList and must outlive any grid that
    // still draws from this source.
    const OmImageList &images_;
};

} // namespace

// The engine's pass writes its rows into this list's grid through this host.
class FoodList::SearchHost : public FoodSearch::RankedSearchHost {
public:
    // Make a fresh host for each pass: grouped_ and sized_ describe a single pass and are not
    // reset.
    explicit SearchHost(FoodList &list) : list_(list) {}
    bool IsInterrupted() override { return list_.canInterruptSearch_ && Win32API::IsInputPending(); }
    // foodid prefers the remembered key to the current row, so a key left from before the pass
    // would go on being reported over the new hits.
    void ClearSelectedKey() override { list_.rememberedKey_.clear(); }
    // The older pass leaves the base name to its grouping.
    void SetBaseQName(const QString &) override {}
    QStringList BuildLevelGroups(const Publics::FoodNameArrays &arrays, const std::vector<int32_t> &tier,
                                 bool &interrupted) override
    {
        // Set by the call itself, even if no group comes out of it. SearchAndRank reads it
        // afterwards to decide whether the keywords belong to this pass or must be emptied.
        grouped_ = true;
        const OlderListRules::Grouping grouping = OlderListRules::BuildKeywordGroups(
            arrays.names, tier, list_.searchText_, [this] { return IsInterrupted(); });
        list_.keyWords_ = grouping.keyWords.Items();
        list_.baseQName_ = grouping.baseQName;
        interrupted = grouping.interrupted;
        return grouping.groups.Items();
    }
    int32_t RowCount() const override { return list_.foods_->Model()->Rows(); }
    void SetRowCount(int32_t rows) override
    {
        GridModel &model = *list_.foods_->Model();
        // The first sizing of a pass drops every old row, so no cell of an
        // earlier list survives into the new one.
        if (!sized_)
            model.SetRows(1);
        sized_ = true;
        // The header row counts, so there is at least one row. With 50 old rows, a first call for
        // 40 goes to 1 and then 40; a later call for 60 in the same pass keeps those 40 and adds
        // 20.
        model.SetRows(std::max(1, rows));
    }
    void SetRedraw(bool on) override { list_.SetGridRedraw(on); }
    void Refresh() override { list_.foods_->Refresh(); }
    // A group row goes after the grid's last row, as the pass expects.
    void AddGroupRow(const QString &text) override
    {
        GridModel &model = *list_.foods_->Model();
        const int32_t row = model.Rows();
        // The grid must grow first, because WriteGroupRow ignores a row at or beyond the row
        // count.
        model.SetRows(row + 1);
        list_.WriteGroupRow(row, text);
    }
    void SelectFirstRowIfDue() override { list_.selectFirstRowIfDue(); }
    void WriteHitRow(int32_t row, int32_t position) override { list_.WriteHitRow(row, position); }
    bool Grouped() const { return grouped_; }

private:
    FoodList &list_;
    bool grouped_ = false;
    bool sized_ = false;
};

// The relaxing searches try filters through this list's own pass.
class FoodList::RelaxHost : public FoodSearch::RelaxationHost {
public:
    explicit RelaxHost(FoodList &list) : list_(list) {}
    void SetFilterText(const QString &text) override { list_.searchText_ = text; }
    QString FilterText() const override { return list_.searchText_; }
    int32_t Mode() const override { return list_.mode_; }
    bool RunSearch() override { return list_.RunSearch(); }
    void PumpEvents() override { DebugMod::SafeDoEvents(); }
    int32_t RowCount() const override { return list_.foods_->Model()->Rows(); }
    void SetRowCount(int32_t rows) override { list_.foods_->Model()->SetRows(std::max(1, rows)); }
    void SetCurrentRow(int32_t row) override
    {
        GridModel &model = *list_.foods_->Model();
        // A row outside the grid is ignored here; the model may answer one with a CxError, which
        // setListIndex has to catch.
        if (row >= 0 && row < model.Rows())
            model.SetRow(row);
    }
    bool IsWizardSelected() const override { return list_.IsWizardSelected(); }
    void SetSearchComplete(bool complete) override { list_.searchComplete_ = complete; }
    // Developer mode keeps passes uninterruptible here just as in FilterTimer_Timer, so both
    // places must follow the same rule.
    void SetCanInterruptSearch() override { list_.canInterruptSearch_ = !DebugMod::DeveloperMode; }
    // When no try wins, the older list keeps the last try's hits and text.
    void AssignFilter(const QString &) override {}
    // The text goes out by reference, so a directly connected handler can change it. SmartFilter
    // compares it with the text it sent and stores the difference in the list, without a further
    // search.
    void RaiseSmartFilterComplete(QString &filter) override { emit list_.SmartFilterComplete(filter); }

private:
    FoodList &list_;
};

FoodList::FoodList(QWidget *parent) : UserControl(QStringLiteral("FoodList"), parent) { buildChildren(); }

FoodList::~FoodList()
{
    // The timers are children of this widget and are deleted by QObject after this body. Stopping
    // them here keeps a timeout from reaching a list that is already being taken apart.
    for (QTimer *timer : {filterTimer_, floodingTimer_, scrollTimer_, rowChangeTimer_, nutrientTimer_})
        timer->stop();
}

void FoodList::SetSpeechRunner(SpeechRunner runner) { speechRunner() = std::move(runner); }
void FoodList::SetDragRunner(DragRunner runner) { dragRunner() = std::move(runner); }

void FoodList::buildChildren()
{
    topFrame_ = new QWidget(this);
    topFrame_->setObjectName(QStringLiteral("TopFrame"));
    label_ = new QLabel(topFrame_);
    label_->setObjectName(QStringLiteral("Label"));
    label_->setWordWrap(true);
    QPalette prompt = label_->palette();
    prompt.setColor(QPalette::WindowText, QColor(0, 0, 128));
    label_->setPalette(prompt);
    label_->move(0, 2);
    // Room for two lines of the prompt with 2 pixels above and below, matching the label's y of 2:
    // a 15-pixel font gives a frame of 34, of which Resize leaves the label 30.
    topFrame_->resize(topFrame_->width(), 2 * label_->fontMetrics().height() + 4);
    topFrame_->hide();

    foods_ = new GridView(this);
    foods_->setObjectName(QStringLiteral("Foods"));

    notifyMsg_ = new QLineEdit(QStringLiteral("No items found."), this);
    notifyMsg_->setObjectName(QStringLiteral("NotifyMsg"));
    notifyMsg_->hide();
    notifyMsg_->setEnabled(false);

    frame_ = new QWidget(this);
    frame_->setObjectName(QStringLiteral("Frame"));
    info_ = new QLineEdit(frame_);
    info_->setObjectName(QStringLiteral("Info"));
    info_->setText(QStringLiteral("Press Down arrow to select"));
    info_->setFrame(false);
    info_->setReadOnly(true);
    optionsCmd_ = new QPushButton(QStringLiteral("Options >"), frame_);
    optionsCmd_->setObjectName(QStringLiteral("OptionsCmd"));
    optionsCmd_->hide();
    // Both parts take the taller of the two hints. Resize changes widths and positions but keeps
    // these heights, so this is where the bar's height is settled.
    const int barHeight = std::max(info_->sizeHint().height(), optionsCmd_->sizeHint().height());
    frame_->resize(frame_->width(), barHeight);
    info_->resize(info_->width(), barHeight);
    optionsCmd_->resize(optionsCmd_->sizeHint().width(), barHeight);

    optionsMenu_ = new QMenu(this);
    optionsMenu_->setObjectName(QStringLiteral("OptionsMenu"));
    showKeyWordsToggle_ = optionsMenu_->addAction(QStringLiteral("Show Keywords"));
    showKeyWordsToggle_->setObjectName(QStringLiteral("ShowKeyWordsToggle"));
    autoSelectFirstToggle_ = optionsMenu_->addAction(QStringLiteral("Auto Select First Item"));
    autoSelectFirstToggle_->setObjectName(QStringLiteral("AutoSelectFirstToggle"));
    singleClickSelectToggle_ = optionsMenu_->addAction(QStringLiteral("Single Click Select"));
    singleClickSelectToggle_->setObjectName(QStringLiteral("SingleClickSelectToggle"));
    for (QAction *toggle : {showKeyWordsToggle_, autoSelectFirstToggle_, singleClickSelectToggle_})
        toggle->setCheckable(true);

    imageList_ = std::make_unique<OmImageList>();
    imageList_->Create();
    // Sixteen transparent 16 by 16 images, each with a 10 by 10 square in its own hue. The hue
    // advances by 47 degrees and wraps: image 8 gets 376 % 360 = 16.
    for (int i = 0; i < 16; ++i) {
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        const QColor colour = QColor::fromHsv((i * 47) % 360, 140, 200);
        for (int y = 3; y < 13; ++y)
            for (int x = 3; x < 13; ++x)
                image.setPixelColor(x, y, colour);
        imageList_->AddFromHandle(image, OmImageList::ImageBitmap, Variant(), 0);
    }

    // The timers are made before the grid's signals are connected, since Foods_RowColChange uses
    // rowChangeTimer_ without a null check.
    filterTimer_ = newTimer(this, "FilterTimer", 150);
    floodingTimer_ = newTimer(this, "FloodingTimer", 1200);
    scrollTimer_ = newTimer(this, "ScrollTimer", 500);
    rowChangeTimer_ = newTimer(this, "RowChangeTimer", 200);
    nutrientTimer_ = newTimer(this, "NutrientTimer", 200);

    // Runs before the model's signals are connected, so sizing the grid for the first time does
    // not reach the row-change handlers or start their timer.
    setUpColumns();

    connect(filterTimer_, &QTimer::timeout, this, [this] {
        // Stopped before the work, not after it: FilterTimer_Timer may start the timer again for
        // another try, and a later stop would cancel that.
        filterTimer_->stop();
        Guard(QStringLiteral("FilterTimer_Timer"), [this] { FilterTimer_Timer(); });
    });
    connect(nutrientTimer_, &QTimer::timeout, this, [this] {
        nutrientTimer_->stop();
        Guard(QStringLiteral("NutrientTimer_Timer"), [this] { NutrientTimer_Timer(); });
    });
    connect(rowChangeTimer_, &QTimer::timeout, this, [this] {
        // Foods_RowColChange restarts this timer at each move, so holding an arrow key down raises
        // one Change, 200 milliseconds after the last row.
        rowChangeTimer_->stop();
        Guard(QStringLiteral("RowChangeTimer_Timer"), [this] { emit Change(); });
    });
    connect(floodingTimer_, &QTimer::timeout, this, [this] {
        Guard(QStringLiteral("FloodingTimer_Timer"), [this] {
            floodingTimer_->stop();
            floodingTimer_->start();
        });
    });
    connect(scrollTimer_, &QTimer::timeout, this, [this] {
        Guard(QStringLiteral("ScrollTimer_Timer"), [this] {
            scrollTimer_->stop();
            emit AfterScroll();
        });
    });

    GridModel *model = foods_->Model();
    connect(model, &GridModel::RowColChange, this,
            [this] { Guard(QStringLiteral("Foods_RowColChange"), [this] { Foods_RowColChange(); }); });
    connect(model, &GridModel::AfterSelChange, this, [this](int32_t oldRowSel, int32_t, int32_t, int32_t) {
        Guard(QStringLiteral("Foods_AfterSelChange"), [this, oldRowSel] { Foods_AfterSelChange(oldRowSel); });
    });
    // This comparison goes by row position and ignores the cells: rows 7 and 3 give -1, rows 3 and
    // 7 give 0. The result returns through the reference, so the connection has to stay direct.
    connect(model, &GridModel::Compare, this, [](int32_t row1, int32_t row2, int32_t &cmp) {
        cmp = row1 > row2 ? -1 : 0;
    });
    // Rows that were not in view have no values yet and would be sorted as blanks, so all of them
    // are filled first. Rows already filled are skipped, which makes a second call cheap.
    connect(model, &GridModel::BeforeSort, this, [this](int32_t, int16_t &) {
        Guard(QStringLiteral("Foods_BeforeSort"), [this] { FillNutrientValues(true); });
    });
    // The other half of the lazy filling: rows that scrolling brings into view get their values
    // here.
    connect(foods_, &GridView::AfterScroll, this, [this](int32_t, int32_t, int32_t, int32_t) {
        Guard(QStringLiteral("Foods_AfterScroll"), [this] { FillNutrientValues(false); });
    });
    connect(foods_, &GridView::Click, this,
            [this] { Guard(QStringLiteral("Foods_Click"), [this] { Foods_Click(foods_->MouseRow()); }); });
    connect(foods_, &GridView::DblClick, this,
            [this] { Guard(QStringLiteral("Foods_DblClick"), [this] { Foods_DblClick(foods_->MouseRow()); }); });
    connect(foods_, &GridView::MouseUp, this,
            [this](int, int, double, double) { Guard(QStringLiteral("Foods_MouseUp"), [this] { emit MouseUp(); }); });
    connect(foods_, &GridView::AfterUserResize, this, [this](int32_t, int32_t) {
        Guard(QStringLiteral("Foods_AfterUserResize"), [this] { emit ColResize(); });
    });
    connect(foods_, &GridView::MouseMove, this, [this](int button, int, double, double) {
        Guard(QStringLiteral("Foods_MouseMove"), [&] { Foods_MouseMove(button); });
    });
    connect(foods_, &GridView::OLEStartDrag, this, [this](QMimeData *data, int &allowed) {
        Guard(QStringLiteral("Foods_OLEStartDrag"), [&] { Foods_OLEStartDrag(data, allowed); });
    });
    foods_->installEventFilter(this);
    foods_->SetAllowUserResizing(1);

    connect(optionsCmd_, &QPushButton::clicked, this,
            [this] { Guard(QStringLiteral("OptionsCmd_Click"), [this] { OptionsCmd_Click(); }); });
    // Closing the menu reports MouseUp even when nothing was picked. A picked entry reports it
    // once more through its own handler below, so a host can hear it twice for one pick.
    connect(optionsMenu_, &QMenu::aboutToHide, this,
            [this] { Guard(QStringLiteral("OptionsCmd_Click"), [this] { emit MouseUp(); }); });
    auto toggle = [this](QAction *action, const char *name, bool (FoodList::*get)() const,
                         void (FoodList::*set)(bool)) {
        // Connected to triggered rather than toggled, because OptionsCmd_Click calls setChecked to
        // refresh the marks and that must not flip an option. The new value comes from the stored
        // option, not from the mark.
        connect(action, &QAction::triggered, this, [this, name, get, set] {
            Guard(QString::fromLatin1(name), [this, get, set] {
                (this->*set)(!(this->*get)());
                emit MouseUp();
            });
        });
    };
    toggle(showKeyWordsToggle_, "ShowKeyWordsToggle_Click", &FoodList::IsShowKeyWords, &FoodList::setIsShowKeyWords);
    toggle(autoSelectFirstToggle_, "AutoSelectFirstToggle_Click", &FoodList::IsAutoSelectFirst,
           &FoodList::setIsAutoSelectFirst);
    toggle(singleClickSelectToggle_, "SingleClickSelectToggle_Click", &FoodList::IsSingleClickSelect,
           &FoodList::setIsSingleClickSelect);
}

// ---- Members hosts reach by name

void FoodList::setNutrient(const QString &id)
{
    // Text that is not a whole number becomes 0, as toInt gives on failure. In names mode the id
    // is merely kept, since no value column shows it.
    nutrientId_ = id.trimmed().toInt();
    if (mode_ != 0) {
        // Restarting the wait lets several quick changes of nutrient cost one refill. The refill
        // has to clear the old values first, which NutrientTimer_Timer does, because filled rows
        // are otherwise skipped.
        nutrientTimer_->stop();
        nutrientTimer_->setInterval(200);
        nutrientTimer_->start();
    }
}

void FoodList::Sort(int32_t col, bool descending)
{
    GridModel &model = *foods_->Model();
    model.SetCol(col);
    model.SetColSel(col);
    int16_t order = GridCodes::SortGenericDescending;
    // Ascending needs both descending = false and a previous descending sort. After a new filter,
    // Sort(5, false) three times gives descending, ascending, descending. The memory is one for
    // the list, so a change of column does not reset it; takeSearchText does.
    if (!descending && methodSortOrder_ == GridCodes::SortGenericDescending)
        order = GridCodes::SortGenericAscending;
    model.Sort(order, col, col);
    methodSortOrder_ = order;
}

QString FoodList::foodid() const
{
    // The remembered key is the document a new-document row has just made. It goes first because
    // the current row still holds the template's id, which the next test keeps from being reported
    // as a food.
    if (!rememberedKey_.isEmpty())
        return rememberedKey_;
    if (!isHitRowCurrent() || IsWizardSelected())
        return QString();
    // A group row passes both tests above but has no key, so it too reads as an empty id.
    return foods_->Model()->TextMatrix(currentRow(), 3);
}

void FoodList::setfoodid(const QString &) { throw CxError(393); }

// The header row is counted: five hits give 6.
int32_t FoodList::ListCount() const { return foods_->Model()->Rows(); }

int32_t FoodList::ListIndex() const { return currentRow(); }

void FoodList::setListIndex(int32_t index)
{
    GridModel &model = *foods_->Model();
    const int32_t rows = model.Rows();
    // With 10 rows, 25 becomes 9, -3 becomes 0 (the header row), and 10 itself passes through to
    // SetRow, which refuses it.
    if (index > rows)
        index = rows - 1;
    if (index < 0)
        index = 0;
    try {
        model.SetRow(index);
    } catch (const CxError &) {
        // An index equal to the row count leaves the row as it was.
    }
    if (model.Row() >= 0)
        foods_->ShowCell(model.Row(), std::max(0, model.Col()));
}

void FoodList::setIsTreeView(bool on)
{
    isTreeView_ = on;
    // Goes straight to takeSearchText because setFilter turns away a text it takes for the one
    // already searched, and the list has to be searched again here.
    takeSearchText(searchText_);
    Resize();
}

QString FoodList::ListItem() const
{
    const GridModel &model = *foods_->Model();
    if (model.Row() < 0 || model.Col() < 0)
        return QString();
    // The text of the current cell, so it depends on the current column too; FoodName is the one
    // that reads the name column.
    return model.Text();
}

void FoodList::AddItem(const QString &) { WER::ReportAssert(false, QStringLiteral("FLAddItem")); }

QString FoodList::FoodName() const
{
    if (!rememberedKey_.isEmpty()) {
        bool numeric = false;
        const int32_t id = rememberedKey_.trimmed().toInt(&numeric);
        // This method is const and cannot look the database up, so it uses the control found
        // earlier. Without one, or with a key that is not a number, the name is empty.
        return database_ && numeric ? database_->DocName(id) : QString();
    }
    return isHitRowCurrent() ? foods_->Model()->TextMatrix(currentRow(), 1) : QString();
}

Variant FoodList::value() const { return Variant(FoodName()); }

void FoodList::setFilter(const QString &text)
{
    // Keeps the text exactly as the host gave it; searchText_ gets the trimmed form that is
    // searched.
    assignedFilter_ = text;
    filterTimer_->stop();
    nutrientTimer_->stop();
    // The same text again only cancels a search still waiting on the timer.
    if (!OlderListRules::TakesNewSearchText(text, searchText_))
        return;
    takeSearchText(text);
}

void FoodList::takeSearchText(const QString &text)
{
    // Marks the hits on screen as out of date, so the status line reads "Searching..." until a
    // pass has completed.
    searchComplete_ = false;
    searchText_ = text.trimmed();
    methodSortOrder_ = -99;
    // Typing restarts the 150 millisecond wait at each key, so a quickly typed word is searched
    // once. An emptied filter waits just 1 millisecond. The loaded own-source names are kept, as
    // they do not depend on the text.
    RestartFilterTimer(searchText_.isEmpty() ? 1 : 150, false);
    // Lets the next pass move to row 1 even when a lower row is current; without it,
    // selectFirstRowIfDue leaves such a row alone.
    selectFirst_ = true;
}

QString FoodList::FindFilter(const QString &text)
{
    // Its tries pump events between them: a key typed meanwhile ends them.
    const Win32API::InputWatch pass;
    RelaxHost host(*this);
    return FoodSearch::FindFilter(host, text);
}

void FoodList::setSmartFilter(const QString &text)
{
    // Unlike setFilter, this does its searching before it returns and uses no timer. Input does
    // not end a try either: TryFilter runs an interrupted pass again until it completes.
    const Win32API::InputWatch pass;
    RelaxHost host(*this);
    FoodSearch::SmartFilter(host, text);
}

void FoodList::setMode(int32_t mode)
{
    mode_ = mode;
    setUpColumns();
}

void FoodList::setDataSource(const QString &name)
{
    dataSource_ = name;
    // Forgetting the control makes DatabaseControl look it up under the new name at its next call.
    database_ = nullptr;
    update();
}

void FoodList::Clear()
{
    GridModel &model = *foods_->Model();
    model.Clear(GridCodes::ClearEverywhere, GridCodes::ClearText);
    model.Clear(GridCodes::ClearEverywhere, GridCodes::ClearFormatting);
    model.SetRows(1);
    // With this cleared, the next pass selects its first row through selectFirstRowIfDue only if
    // the option to select the first item is on.
    rowSelected_ = false;
}

void FoodList::Update(QObject *, bool, bool) { update(); }

// ---- Scope

void FoodList::setSearchIncludeStatusSettings(int32_t bits)
{
    includeStatus_ = bits;
    // The status bits are applied during the pass, not when names are loaded, so the loaded names
    // stay. The short wait lets several settings made in a row share one search.
    RestartFilterTimer(100, false);
}

void FoodList::setSearchExcludeStatusSettings(int32_t bits)
{
    excludeStatus_ = bits;
    RestartFilterTimer(100, false);
}

void FoodList::setisShadow(bool on)
{
    shadow_ = on;
    Resize();
}

void FoodList::ResetDataSources()
{
    // The list holds a leading 0, and RunSearch tests for more than one entry. {0} therefore
    // searches the shared cache, while {0, 5} after AddDataSource(5) searches the names of the own
    // sources.
    ownDataSources_ = {0};
    ownNames_ = {};
    RestartFilterTimer(100, true);
}

void FoodList::AddDataSource(int32_t dataSourceId)
{
    ownDataSources_.append(dataSourceId);
    // The loaded names cover the earlier set of sources. Emptying them makes SearchOwnSources ask
    // the database again.
    ownNames_ = {};
    RestartFilterTimer(100, true);
}

bool FoodList::IsWizardSelected() const
{
    const GridModel *model = foods_->Model();
    const int32_t row = currentRow();
    if (model->Rows() <= 1 || row <= 0 || row >= model->Rows())
        return false;
    const QString key = model->TextMatrix(row, 3);
    // Group rows have an empty key, and a key that reads as a pair is taken for a food. Only a
    // plain key goes on to the folder lookup.
    if (key.isEmpty() || GlobalX::IsPair(key))
        return false;
    // DatabaseControl stores the control it finds, hence the const_cast in a const method.
    DBCC *db = const_cast<FoodList *>(this)->DatabaseControl();
    if (!db || !db->DBClass())
        return false;
    // The test is where the document lives, not how the row was made: any row whose document is in
    // the templates folder counts as a new-document row.
    return db->DocFolderID(GlobalX::PairSecond(key)) == db->TemplatesFolderID();
}

QString FoodList::OpenWizard()
{
    const int32_t row = currentRow();
    if (row <= 0 || row >= foods_->Model()->Rows() || !IsWizardSelected()) {
        GlobalX::ErrorBox(QStringLiteral("Unable to open wizard: please select the wizard to open."));
        return QString();
    }
    const QString key = foods_->Model()->TextMatrix(row, 3);
    // The control can be dereferenced without a test because IsWizardSelected is true only when
    // there is one. The typed filter goes along to the dialog.
    const int32_t newId =
        InstalledNewDocumentDialogs().NewDoc(*DatabaseControl(), GlobalX::PairSecond(key), searchText_);
    // -1 means that no document was made and becomes an empty string, which chooseWizardRow takes
    // as a reason to stop.
    return newId == -1 ? QString() : QString::number(newId);
}

void FoodList::AppendNewDocumentRows()
{
    DBCC *db = DatabaseControl();
    if (!db)
        return;
    const std::optional<KeyedCollection<QString>> templates = db->GetTemplates(1);
    if (!templates)
        return;
    GridModel &model = *foods_->Model();
    // These rows go after the last hit, so this must run once the pass has completed. Their text
    // is written directly, as they have no position in the searched arrays.
    for (int i = 0; i < templates->Count(); ++i) {
        const int32_t templateId = templates->KeyAt(i).toInt();
        const int32_t row = model.Rows();
        model.SetRows(row + 1);
        model.SetRowData(row, Variant(int32_t(1)));
        model.SetTextMatrix(row, 1, QStringLiteral("New ") + db->DocName(templateId) + QStringLiteral("..."));
        // The template's id, as a plain number: this is what lets IsWizardSelected recognise the
        // row and OpenWizard know what to create.
        model.SetTextMatrix(row, 3, QString::number(templateId));
    }
}

// ---- The selected composition and the values hosts ask by name

void FoodList::CalcSelectedComposition()
{
    // Worked out once and shared by the value methods below. RunSearch, a row change and a click
    // drop it, so anything else that changes the food behind the current row has to reset it as
    // well.
    if (selectedComposition_)
        return;
    auto composition = std::make_shared<Composition>();
    DBCC *db = DatabaseControl();
    const int32_t row = currentRow();
    // Without a row to compose or a database, a composition of unknown values is stored rather
    // than null, so the callers can dereference the result without a test.
    if (!OlderListRules::ComposesCurrentRow(row, foods_->Model()->Rows(), db != nullptr)) {
        composition->SetNutrients2Unknown();
        selectedComposition_ = composition;
        return;
    }
    QString newName;
    QString newId;
    float newGrams = 0;
    int32_t mapStatus = 0;
    int32_t errorCode = 0;
    // The food is composed as 100 grams. That is why NutrientValue's "total" is the amount in 100
    // grams and not in some chosen quantity.
    db->CalcAmount(*composition, QString(), foods_->Model()->TextMatrix(row, 3), QStringLiteral("100"),
                   QStringLiteral("G"), 100.0f, QString(), newName, newId, newGrams, mapStatus, errorCode);
    selectedComposition_ = composition;
}

int32_t FoodList::NutrientDerivation(int32_t NutId)
{
    if (currentRow() == 0)
        return OlderListRules::DerivationWithoutRow;
    CalcSelectedComposition();
    return selectedComposition_->NutrientDerivation(NutId);
}

double FoodList::NutrientValue(int32_t NutId, const QString &perunit)
{
    CalcSelectedComposition();
    const Composition &c = *selectedComposition_;
    // Units are matched without regard to case, so "Per100G" and "per100g" are the same.
    const QString unit = perunit.toLower();
    if (unit == QLatin1String("per100g") || unit == QLatin1String("perday"))
        return c.NutrientPer100G(NutId);
    if (unit == QLatin1String("per100ml"))
        return c.NutrientPer100ML(NutId);
    if (unit == QLatin1String("1mj")) {
        DBCC *db = DatabaseControl();
        const std::shared_ptr<Nutrients> nutrients = db ? db->Nutrients() : nullptr;
        const NutrientRef energy = nutrients ? nutrients->DefaultEnergyForDB() : nullptr;
        // Energy is the database's own default energy nutrient. Without a database or such a
        // nutrient the answer is unknown, not 0.
        return energy ? c.NutrientPer1MJ(NutId, energy->id) : NV::Unknown;
    }
    if (unit == QLatin1String("perserve"))
        return c.NutrientPerServe(NutId);
    if (unit == QLatin1String("total") || unit.isEmpty())
        return c.Nutrient(NutId);
    // A unit this method does not recognise gives 0, which a caller cannot tell from a real value
    // of 0.
    return 0;
}

bool FoodList::IsLiquid()
{
    if (currentRow() <= 0)
        return false;
    CalcSelectedComposition();
    // A food counts as liquid when its composition can give a value per 100 millilitres, and not
    // by its name or its folder.
    return !CalcFunctions::IsUnknownNutVal(selectedComposition_->NutrientPer100ML(0));
}

bool FoodList::IsServes()
{
    if (currentRow() <= 0)
        return false;
    CalcSelectedComposition();
    return !CalcFunctions::IsUnknownNutVal(selectedComposition_->ServeWt());
}

std::shared_ptr<IList> FoodList::IList()
{
    if (currentRow() <= 0)
        return nullptr;
    CalcSelectedComposition();
    return selectedComposition_->IList();
}

// ---- Value columns, options and keywords

namespace {
// A hidden column (column 0 under the standard look) takes no room on screen.
std::vector<int32_t> colWidths(const GridModel &model)
{
    std::vector<int32_t> widths;
    // Entry n is the width of column n in twips, for columns 0 to 6 at most. Hidden columns go in
    // as 0 so that the later entries keep their positions.
    for (int32_t col = 0; col <= 6 && col < model.Cols(); ++col)
        widths.push_back(model.ColHidden(col) ? 0 : model.ColWidth(col));
    return widths;
}
} // namespace

int32_t FoodList::NutrientColLeft() const
{
    return OlderListRules::NutrientColLeft(colWidths(*foods_->Model()), showBorder_);
}

int32_t FoodList::NutrientColRight() const
{
    return OlderListRules::NutrientColRight(colWidths(*foods_->Model()), showBorder_);
}

int32_t FoodList::NameColWidth() const { return foods_->Model()->ColWidth(1); }

// Lists without a key of their own share the options stored under "FoodList", so changing an
// option in one changes it for the others.
QString FoodList::RegKey() const { return regKey_.isEmpty() ? QStringLiteral("FoodList") : regKey_; }

// Read from the settings at each call and not held in a field; an option that was never stored
// counts as off.
bool FoodList::readOption(const QString &name) const { return Win32API::ReadSettingBool(RegKey(), name, false); }

void FoodList::writeOption(const QString &name, bool value) { Win32API::WriteSettingBool(RegKey(), name, value); }

bool FoodList::IsShowKeyWords() const { return readOption(QStringLiteral("ShowKeyWords")); }

// The strip follows at once and the current text is searched again, even
// though it is unchanged.
void FoodList::setIsShowKeyWords(bool on)
{
    // Stored first, because both Resize and the new search read the option back through
    // IsShowKeyWords.
    writeOption(QStringLiteral("ShowKeyWords"), on);
    Resize();
    takeSearchText(searchText_);
}

bool FoodList::IsAutoSelectFirst() const { return readOption(QStringLiteral("AutoSelectFirst")); }
void FoodList::setIsAutoSelectFirst(bool on) { writeOption(QStringLiteral("AutoSelectFirst"), on); }
bool FoodList::IsSingleClickSelect() const { return readOption(QStringLiteral("SingleClickSelect")); }
void FoodList::setIsSingleClickSelect(bool on) { writeOption(QStringLiteral("SingleClickSelect"), on); }

// The button shows or hides at once rather than at the next resize.
void FoodList::setIsShowOptionsButton(bool on)
{
    showOptionsButton_ = on;
    Resize();
}

void FoodList::setIsShowBorder(bool on)
{
    showBorder_ = on;
    Resize();
    update();
}

QStringList FoodList::xxKeyWords()
{
    // Reading turns "no keywords yet" into an empty list for good. UpdateProbePrompt hands the
    // optional itself to the prompt rules, so a read can change what they are given.
    if (!keyWords_)
        keyWords_ = QStringList();
    return *keyWords_;
}

// Built at the first read and kept, even when the cache is rebuilt later.
QStringList FoodList::words()
{
    if (!words_)
        words_ = OlderListRules::BuildWordIndex(Publics::SharedFoodNames().names);
    return *words_;
}

void FoodList::DisableUI() { GlobalX::DisableControlAndChildren(this); }

// ---- Properties

void FoodList::InitProperties()
{
    ownDataSources_ = {0};
    ownNames_ = {};
    dataSource_.clear();
    quantity_.clear();
    designFoodId_.clear();
    searchText_.clear();
    nutrientId_ = -1;
    mode_ = 0;
    excludeDocId_ = -1;
    // Matches no sort order, so the first Sort after this goes descending, whichever direction is
    // asked for.
    methodSortOrder_ = -99;
}

void FoodList::ReadProperties(const PropertyBag &bag)
{
    Guard(QStringLiteral("UserControl_ReadProperties"), [&] {
        showAll_ = false;
        showOptionsButton_ = false;
        ownDataSources_ = {0};
        ownNames_ = {};
        shadow_ = false;
        excludeDocId_ = -1;
        dataSource_ = bag.ReadProperty(QStringLiteral("DataSource"), Variant(QString())).ToString();
        dataSource_ = bag.ReadProperty(QStringLiteral("DataSource"), Variant(dataSource_)).ToString();
        designFoodId_ = bag.ReadProperty(QStringLiteral("FoodID"), Variant(QString())).ToString();
        // Set directly, which schedules no search; the text waits for whatever next starts the
        // timer.
        searchText_ = bag.ReadProperty(QStringLiteral("Filter"), Variant(QString())).ToString();
        setMode(bag.ReadProperty(QStringLiteral("Mode"), Variant(int32_t(0))).ToInt32());
        // The program's standard grid look, then no grid lines, as the mode has it.
        vsFlexArrayFunctions::ApplyStandardStyle(*foods_, uint32_t(MainModule::GridColourScheme), false);
        foods_->SetGridLines(0);
        // Drawing has to be on before the next layout, since Resize reports an assertion when it
        // finds it off.
        SetGridRedraw(true);
    });
}

void FoodList::WriteProperties(PropertyBag &bag)
{
    Guard(QStringLiteral("UserControl_WriteProperties"), [&] {
        bag.WriteProperty(QStringLiteral("DataSource"), Variant(dataSource_));
        bag.WriteProperty(QStringLiteral("DataSource"), Variant(dataSource_), Variant(QString()));
        bag.WriteProperty(QStringLiteral("Nutrient"), Variant(nutrientId_), Variant(QString()));
        bag.WriteProperty(QStringLiteral("Quantity"), Variant(quantity_), Variant(QString()));
        bag.WriteProperty(QStringLiteral("FoodID"), Variant(designFoodId_), Variant(QString()));
        bag.WriteProperty(QStringLiteral("Filter"), Variant(searchText_), Variant(QString()));
        bag.WriteProperty(QStringLiteral("Mode"), Variant(mode_), Variant(int32_t(0)));
    });
}

// ---- Layout

void FoodList::Layout() { Resize(); }

void FoodList::paintEvent(QPaintEvent *event)
{
    UserControl::paintEvent(event);
    if (!showBorder_)
        return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // drawRect covers one pixel more than the rectangle's width and height, so without the -1 the
    // right and bottom edges would fall outside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void FoodList::Resize()
{
    // Twips as the layout rule gives them; pixels only when placing.
    auto px = [this](double twips) { return foods_->TwipsToPixelsX(twips); };
    // The inset is in twips and follows the screen: at 15 twips to the pixel, 48 twips come to
    // about 3 pixels.
    const int b = showBorder_ ? px(kBorderInset) : 0;
    const int w = std::max(0, width());
    const int h = std::max(0, height());
    const bool keyWords = IsShowKeyWords();

    topFrame_->setGeometry(0, 0, w, topFrame_->height());
    label_->setGeometry(b, label_->y(), std::max(0, topFrame_->width() - 2 * b),
                        std::max(0, topFrame_->height() - 2 * label_->y()));
    topFrame_->setVisible(keyWords);

    // The bar sits at the bottom at its fixed height; in a control lower than the bar it stays at
    // 0 and is cut off below.
    frame_->setGeometry(0, std::max(0, h - frame_->height()), w, frame_->height());
    frame_->raise();
    const bool button = IsShowOptionsButton();
    optionsCmd_->setVisible(button);
    // What is left beside the button: 300 wide with an inset of 3 and a button of 80 gives 300 - 6
    // - 80 = 214.
    const int infoWidth = frame_->width() - 2 * b - (button ? optionsCmd_->width() : 0);
    info_->setGeometry(b, info_->y(), std::max(0, infoWidth), info_->height());
    optionsCmd_->move(std::max(0, frame_->width() - optionsCmd_->width()), optionsCmd_->y());

    WER::ReportAssert(foods_->Model()->Redraw() != GridCodes::RedrawOff, QStringLiteral("FLLayoutRedraw"));
    const int gridTop = b + (keyWords ? topFrame_->y() + topFrame_->height() : 0);
    // Depends on the bar and the prompt strip having been placed above. With the bar at y 376, an
    // inset of 3 and no strip, the grid starts at 3 and is 376 - 3 - 6 = 367 high.
    foods_->setGeometry(b, gridTop, std::max(0, w - 2 * b), std::max(0, frame_->y() - gridTop - 2 * b));
    // A taller grid can show rows whose values have not been fetched yet.
    if (mode_ == 1)
        FillNutrientValues(false);
    if (!foods_->isVisible() && isVisible())
        foods_->show();
    if (mode_ == 0) {
        // The contents rectangle takes in the vertical scroll bar, so a visible one is subtracted;
        // otherwise the end of long names would lie under it.
        int client = foods_->contentsRect().width();
        if (foods_->verticalScrollBar()->isVisible())
            client -= foods_->verticalScrollBar()->width();
        foods_->Model()->SetColWidth(1, int32_t(std::lround(foods_->PixelsToTwipsX(std::max(0, client)))));
    }
}

void FoodList::setUpColumns()
{
    GridModel &model = *foods_->Model();
    // True on the first call only, so a later change of mode keeps the headings and, on the way to
    // names mode, the rows as well.
    if (model.Cols() != kCols) {
        model.SetCols(kCols);
        model.SetRows(1);
        const char *headers[] = {"", "Food", "Source", "Per100g", "100g", "1MJ", "100gDW", ""};
        for (int32_t col = 1; col < 8; ++col)
            model.SetTextMatrix(0, col, QString::fromLatin1(headers[col]));
    }
    model.SetFixedRows(1);
    model.SetFixedCols(1);
    model.SetSelectionMode(1);
    foods_->SetGridLines(0);
    if (mode_ != 0) {
        // Value mode as the current list sets it up: 100 rows, the header row as
        // high as a hit row.
        model.SetRows(100);
        // Column 3 has no width in either mode: whatever its heading says, it carries the food key
        // that the code reads back.
        const int32_t widths[] = {0, 2880, 1440, 0, 750, 750, 750, 0};
        for (int32_t col = 0; col < 8; ++col)
            model.SetColWidth(col, widths[col]);
        // Needs row 1 to exist, which the 100 rows set above provide.
        model.SetRowHeight(0, model.RowHeight(1));
    } else {
        // Column 1 is left out because Resize fits it to the grid. The header row stays as row 0
        // but is made 0 high, so row numbers mean the same in both modes.
        for (int32_t col : {0, 2, 3, 4, 5, 6, 7})
            model.SetColWidth(col, 0);
        model.SetRowHeight(0, 0);
    }
    // Names only: the name column fills the grid, so there is nothing to
    // scroll sideways to.
    foods_->SetScrollBars(mode_ == 0 ? 2 : 3);
    for (int32_t col = 1; col < 8; ++col)
        model.SetColAlignment(col, (col <= 2 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
}

// ---- The filter timer and the search pass

void FoodList::FilterTimer_Timer()
{
    // The key that typed the filter was handed to the list before this pass:
    // only one typed while it runs cuts it short.
    const Win32API::InputWatch pass;
    filterTimer_->stop();
    nutrientTimer_->stop();
    // Developers step through searches: theirs are never cut short.
    canInterruptSearch_ = !DebugMod::DeveloperMode;
    // Value mode shows figures from the user's own documents, so their cached values are brought
    // up to date first, unless those documents are excluded.
    if (mode_ == 1 && !(excludeStatus_ & kOwnDocumentsBit)) {
        DBCC *db = DatabaseControl();
        if (db && db->DBClass()) {
            bool cancelled = false;
            bool updated = false;
            db->DBClass()->UpdateNutrientDataCache(cancelled, updated);
            // Excluding the user's documents makes the restarted pass skip this block. Without it,
            // a cancelled update would be offered again at every retry.
            if (cancelled)
                excludeStatus_ |= kOwnDocumentsBit;
            if (cancelled || updated) {
                searchComplete_ = false;
                // The search itself is left to the next timeout, so this one ends without touching
                // the rows.
                filterTimer_->start();
                return;
            }
        }
    }
    const bool interrupted = RunSearch();
    searchComplete_ = !interrupted;
    // An interrupted pass is tried again after the timer's current interval, but not while the
    // grid is hidden. searchComplete_ stays false until a pass gets through.
    if (interrupted && foods_->isVisible())
        filterTimer_->start();
    // RunSearch has already written the status line, but before searchComplete_ became true, so
    // its text still reads "Searching..."; this call puts it right.
    UpdateStatusLine();
}

bool FoodList::RunSearch()
{
    selectedComposition_.reset();
    // Returns true when input cut the pass short. In that case neither ListChanged nor the prompt
    // follows, so hosts hear of completed passes and not of half-filled lists.
    const bool interrupted = ownDataSources_.size() > 1 ? SearchOwnSources() : SearchNameCache();
    if (!interrupted) {
        UpdateStatusLine();
        emit ListChanged();
        UpdateProbePrompt();
    }
    return interrupted;
}

bool FoodList::SearchNameCache()
{
    const Publics::FoodNameArrays &cache = Publics::SharedFoodNames();
    const qint64 now = monotonicNow();
    // The database is asked when the cache is empty, on the first pass, or after more than 10
    // seconds: with a check at 5000, a pass at 12000 goes without and one at 15001 asks again.
    if (cache.names.size() < 2 || lastCacheCheck_ < 0 || now - lastCacheCheck_ > kCacheCheckMilliseconds) {
        if (DBCC *db = DatabaseControl()) {
            bool reloaded = false;
            db->LoadFoodNames(false, reloaded);
        }
        // Noted only when a database was there to ask, so a list that has none yet tries again at
        // its next pass.
        lastCacheCheck_ = now;
    }
    // Entries begin at position 1, so fewer than two names means there is nothing to search. The
    // list is cut to its header and the pass counts as completed, which still tells the host.
    if (cache.names.size() < 2 || !DatabaseControl()) {
        foods_->Model()->SetRows(1);
        return false;
    }
    UpdateStatusLine();
    const bool interrupted = SearchAndRank(cache);
    // After an interrupted pass these rows would stand among unfinished hits, and the retry would
    // add them again.
    if (!interrupted && showWizards_ && !MainModule::IsMenuvo())
        AppendNewDocumentRows();
    return interrupted;
}

bool FoodList::SearchOwnSources()
{
    DBCC *db = DatabaseControl();
    // Loaded at the first pass that needs them and then kept, until ResetDataSources or
    // AddDataSource empties them.
    if (db && db->DBClass() && ownNames_.names.size() < 2) {
        ownNames_ = {};
        db->DBClass()->GetDocFoodNames(ownDataSources_, ownNames_);
    }
    if (ownNames_.names.size() < 2 || !db) {
        foods_->Model()->SetRows(1);
        return false;
    }
    info_->setText(QStringLiteral(" Searching..."));
    // repaint draws at once. The pass then holds the thread, and an ordinary update would not show
    // until it was over.
    info_->repaint();
    const bool interrupted = SearchAndRank(ownNames_);
    if (!interrupted && showWizards_ && !MainModule::IsMenuvo())
        AppendNewDocumentRows();
    GridModel &model = *foods_->Model();
    if (model.Row() < 0 && model.Rows() >= 1)
        model.SetRow(0);
    return interrupted;
}

bool FoodList::SearchAndRank(const Publics::FoodNameArrays &arrays)
{
    FoodSearch::RankedSearchOptions options;
    options.scope.includeStatus = includeStatus_;
    options.scope.excludeStatus = excludeStatus_;
    options.scope.excludeDocId = excludeDocId_;
    options.showKeyWords = IsShowKeyWords();
    options.showAll = showAll_;
    options.olderListRules = true;
    // Must be in place before the pass, because WriteHitRow stores just a position per row and the
    // cells are read through this source.
    foods_->Model()->SetRowSource(std::make_shared<HitRowSource>(arrays, *imageList_));
    SearchHost host(*this);
    bool interrupted = false;
    FoodSearch::SearchAndRank(arrays, searchText_, options, host, interrupted);
    // Done for interrupted passes too, as the pass may have switched drawing off through its host.
    SetGridRedraw(true);
    // A search that found nothing to group leaves no keywords behind, so the
    // question reads "No item found..." instead of the last search's choices.
    if (!interrupted && options.showKeyWords && !host.Grouped())
        keyWords_ = QStringList();
    if (!interrupted) {
        GridModel &model = *foods_->Model();
        // Selects the first hit when the pass left the header or no row current. A lower row that
        // is already current stays.
        if (model.Row() < 1 && model.Rows() > 1) {
            model.SetRow(1);
            foods_->SetTopRow(1);
        }
    }
    return interrupted;
}

DBCC *FoodList::DatabaseControl()
{
    if (database_ || dataSource_.isEmpty())
        return database_;
    // Only a control that was found is kept, so a failed lookup is repeated at the next call. The
    // result can be null and callers have to test it.
    if (auto *control = qobject_cast<DBCC *>(Publics::FindDBControl(window(), dataSource_)))
        database_ = control;
    return database_;
}

void FoodList::RestartFilterTimer(int32_t milliseconds, bool discardOwnLists)
{
    nutrientTimer_->stop();
    filterTimer_->stop();
    if (discardOwnLists)
        ownNames_ = {};
    DBCC *db = DatabaseControl();
    // Without an open database the timers stay stopped and no search is pending; the search text
    // is kept all the same.
    if (db && db->DBClass()) {
        filterTimer_->setInterval(milliseconds);
        filterTimer_->start();
    }
}

void FoodList::UpdateStatusLine()
{
    const GridModel &model = *foods_->Model();
    const int32_t row = currentRow();
    QString text;
    // The order of the tests decides. An unfinished search hides everything else, and value mode
    // shows the position: row 3 of a 42-row grid reads " 3 of 41", as the header is not counted.
    if (!searchComplete_)
        text = QStringLiteral(" Searching...");
    else if (row <= 0)
        text = QStringLiteral(" Press Down arrow then Enter to select");
    else if (mode_ != 0)
        text = QStringLiteral(" %1 of %2").arg(row).arg(model.Rows() - 1);
    else if (!foodid().isEmpty())
        text = QLatin1Char(' ') + model.TextMatrix(row, 2);
    else
        text = QStringLiteral(" Press Enter key to select");
    info_->setText(text);
}

void FoodList::UpdateProbePrompt()
{
    // Takes the keywords the last grouping left, so it has to run after the pass has replaced or
    // emptied them.
    const OlderListRules::ProbePrompt prompt = OlderListRules::UpdateProbePrompt(keyWords_, searchText_);
    label_->setText(prompt.caption);
    // No speech voice on this platform: a developer reads the question in the log.
    if (DebugMod::DeveloperMode && prompt.spoken) {
        if (speechRunner())
            speechRunner()(prompt.caption);
        else
            DebugMod::LogLine(QStringLiteral("FoodList prompt: ") + prompt.caption, false, true);
    }
}

// ---- Rows

void FoodList::WriteHitRow(int32_t row, int32_t position)
{
    // Row 0 is the header. A call for it is reported and writes nothing, so the headings survive.
    WER::ReportAssert(row != 0, QStringLiteral("FLHitRow0"));
    if (row <= 0)
        return;
    GridModel &model = *foods_->Model();
    if (row >= model.Rows())
        model.SetRows(row + 1);
    model.SetRowSourceKey(row, position);
    // Row data of 1 marks a hit or a new-document row, and -1 marks a group caption.
    model.SetRowData(row, Variant(int32_t(1)));
    // Rows out of view fetch their values when they come into view.
    if (mode_ == 1 && foods_->RowIsVisible(row))
        FillRowNutrientValues(row);
}

void FoodList::WriteGroupRow(int32_t row, const QString &text)
{
    GridModel &model = *foods_->Model();
    if (row <= 0 || row >= model.Rows())
        return;
    // A row used before may still point at a hit. The key -1 makes the row source return nothing,
    // so the caption written below stands alone.
    model.SetRowSourceKey(row, -1);
    model.SetRowData(row, Variant(int32_t(-1)));
    model.SetTextMatrix(row, 1, text);
    model.SetCellForeColor(row, 1, QColor(0, 0, 255));
    model.SetCellPicture(row, 1, QImage());
}

void FoodList::selectFirstRowIfDue()
{
    GridModel &model = *foods_->Model();
    if (model.Rows() < 2)
        return;
    // Two things are needed: a reason to move (no row current, or a new filter) and leave to do so
    // (a row was selected before, or the option is on).
    if ((model.Row() < 1 || selectFirst_) && (rowSelected_ || IsAutoSelectFirst())) {
        // Setting the row that is already current would change nothing for the grid, though row 1
        // now holds another food. The handler is called directly so that the remembered key and
        // composition are dropped.
        if (model.Row() == 1)
            Foods_RowColChange();
        else
            model.SetRow(1);
        foods_->SetTopRow(1);
        selectFirst_ = false;
    }
}

void FoodList::FillRowNutrientValues(int32_t row)
{
    GridModel &model = *foods_->Model();
    // Text in column 4 marks the row as filled, which makes repeated calls cheap. New figures for
    // the same rows therefore need ClearNutrientValues first.
    if (row <= 0 || row >= model.Rows() || !model.TextMatrix(row, 4).isEmpty())
        return;
    const QString key = model.TextMatrix(row, 3);
    if (key.isEmpty())
        return;
    // Uses the control found earlier and does not look for one. Without it the row is marked "?"
    // and, having text now, is not asked for again until cleared.
    DBCC *db = database_;
    if (!db) {
        model.SetTextMatrix(row, 4, QStringLiteral("?"));
        return;
    }
    float per100g = -32, perMJ = -32, per100gDry = -32, weightPerUnit = -32, kjPerUnit = -32;
    QString quantity;
    db->NutVal(key, nutrientId_, per100g, perMJ, per100gDry, kAmount100g, weightPerUnit, kjPerUnit, quantity);
    model.SetTextMatrix(row, 4, valueText(per100g));
    model.SetTextMatrix(row, 5, valueText(perMJ));
    model.SetTextMatrix(row, 6, valueText(per100gDry));
}

void FoodList::FillNutrientValues(bool allRows)
{
    GridModel &model = *foods_->Model();
    const int32_t rows = model.Rows();
    if (allRows) {
        for (int32_t row = 1; row < rows; ++row) {
            FillRowNutrientValues(row);
            // Progress in percent: row 50 of 200 reports 25. The product is taken in 64 bits so
            // that a very long list cannot overflow it.
            ProgressMod::StepProgress(int32_t(int64_t(row) * 100 / rows), QString());
        }
        return;
    }
    // Stops at the first row out of view, so the cost follows the height of the grid and not the
    // number of hits.
    for (int32_t row = std::max(1, foods_->TopRow()); row < rows && foods_->RowIsVisible(row); ++row)
        FillRowNutrientValues(row);
}

void FoodList::ClearNutrientValues()
{
    GridModel &model = *foods_->Model();
    for (int32_t row = 1; row < model.Rows(); ++row)
        for (int32_t col = 4; col < model.Cols(); ++col)
            if (!model.TextMatrix(row, col).isEmpty())
                model.SetTextMatrix(row, col, QString());
}

void FoodList::NutrientTimer_Timer()
{
    // Drawing is off while the old values are cleared and the visible ones fetched, so the blank
    // cells in between are not shown. Rows further down are filled when scrolled to.
    SetGridRedraw(false);
    ClearNutrientValues();
    FillNutrientValues(false);
    SetGridRedraw(true);
}

void FoodList::SetGridRedraw(bool on)
{
    foods_->Model()->SetRedraw(on ? GridCodes::RedrawBuffered : GridCodes::RedrawOff);
}

// ---- The grid's notifications

bool FoodList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == foods_ && event->type() == QEvent::FocusIn)
        Guard(QStringLiteral("Foods_GotFocus"), [this] { selectFirst_ = false; });
    return UserControl::eventFilter(watched, event);
}

void FoodList::Foods_RowColChange()
{
    if (currentRow() >= 1) {
        rowSelected_ = true;
        selectFirst_ = false;
    }
    // The remembered key belonged to the row left behind. Clearing it makes foodid and FoodName
    // follow the new row, and it must happen before the status line asks for foodid.
    rememberedKey_.clear();
    selectedComposition_.reset();
    UpdateStatusLine();
    rowChangeTimer_->stop();
    rowChangeTimer_->setInterval(200);
    rowChangeTimer_->start();
}

// One row stays selected: a drag over several rows moves the current row to
// where the mouse ended.
void FoodList::Foods_AfterSelChange(int32_t oldRowSel)
{
    GridModel &model = *foods_->Model();
    const int32_t row = model.Row();
    const int32_t end = model.RowSel();
    // Both corrections below make the two ends equal, so a notification they raise in turn ends
    // here.
    if (row == end)
        return;
    // With row 3 current, a drag from 3 to 6 makes 6 the current row. If the selection had already
    // ended elsewhere, say at 5, it is folded back to row 3.
    if (oldRowSel == row)
        model.SetRow(end);
    else
        model.SetRowSel(row);
}

void FoodList::Foods_Click(int32_t mouseRow)
{
    selectedComposition_.reset();
    if (mouseRow == 0) {
        SortByHeader(foods_->MouseCol());
        return;
    }
    // A new-document row has to produce its document before the host hears of a choice; if none is
    // made, no signal goes out.
    if (IsWizardSelected() && !chooseWizardRow())
        return;
    // With this option on, hosts get DblClick in place of Click, so one handler for a double click
    // serves both ways of choosing.
    if (IsSingleClickSelect())
        emit DblClick();
    else
        emit Click();
}

void FoodList::Foods_DblClick(int32_t mouseRow)
{
    if (mouseRow == 0)
        return;
    if (IsWizardSelected() && !chooseWizardRow())
        return;
    emit DblClick();
}

bool FoodList::chooseWizardRow()
{
    // From here on foodid and FoodName report the new document, although the current row is still
    // the template's.
    rememberedKey_ = OpenWizard();
    return !rememberedKey_.isEmpty();
}

void FoodList::SortByHeader(int32_t col)
{
    if (col < 0)
        return;
    GridModel &model = *foods_->Model();
    model.SetCol(col);
    // Order 1 is ascending and 2 descending. Clicking column 4 three times gives 1, 2, 1, and
    // another column starts at 1 again. This memory is separate from the one Sort keeps.
    const int16_t order = col == headerSortCol_ && headerSortOrder_ == 1 ? 2 : 1;
    headerSortCol_ = col;
    headerSortOrder_ = order;
    info_->setText(QStringLiteral("Sorting..."));
    info_->repaint();
    // Columns past 2 need the values of every row, not just those in view, before they can be
    // compared; on a long list that takes time, hence the progress display.
    if (col > 2) {
        ProgressMod::ShowProgress(100, QString());
        FillNutrientValues(true);
        ProgressMod::CloseProgress();
    }
    model.Sort(order == 1 ? GridCodes::SortGenericAscending : GridCodes::SortGenericDescending, col, col);
    FillNutrientValues(false);
    info_->setText(QString());
}

void FoodList::Foods_MouseMove(int button)
{
    GridModel &model = *foods_->Model();
    const int32_t row = foods_->MouseRow();
    // A drag starts only with bit 2 of the buttons set and the mouse over the current row, so the
    // food dragged is the one selected.
    if (!(button & 2) || row <= 0 || row >= model.Rows() || row != model.Row())
        return;
    auto data = std::make_unique<QMimeData>();
    int allowed = Qt::CopyAction;
    Foods_OLEStartDrag(data.get(), allowed);
    // Foods_OLEStartDrag leaves the data empty when there is no database, row or key, which means
    // there is nothing to drag.
    if (data->formats().isEmpty())
        return;
    if (dragRunner()) {
        // The data is still owned here and is deleted when this method returns, so a runner must
        // not keep the pointer.
        dragRunner()(data.get(), Qt::DropActions(allowed));
        return;
    }
    auto *drag = new QDrag(foods_);
    // QDrag takes ownership of the data, hence release rather than get.
    drag->setMimeData(data.release());
    drag->exec(Qt::DropActions(allowed) & Qt::CopyAction);
}

void FoodList::Foods_OLEStartDrag(QMimeData *data, int &allowedEffects)
{
    DBCC *db = database_;
    const int32_t row = currentRow();
    if (!db || !data || row <= 0 || row >= foods_->Model()->Rows())
        return;
    const QString key = foods_->Model()->TextMatrix(row, 3).trimmed();
    if (key.isEmpty())
        return;
    OLEDragDropObject payload;
    // The database path travels with the key, as a key means nothing without the database it
    // belongs to.
    payload.Setdbpath(db->DatabasePath());
    payload.Add(key);
    std::unique_ptr<QMimeData> made(DragPayloadMime::StartDrag(payload));
    // The formats are copied into the caller's object, since the payload made here is deleted on
    // return.
    for (const QString &format : made->formats())
        data->setData(format, made->data(format));
    allowedEffects = Qt::CopyAction;
}

// Every entry is offered for every database.
void FoodList::OptionsCmd_Click()
{
    // The marks are read afresh before each popup, because the options live in the settings and
    // another list with the same key may have changed them.
    showKeyWordsToggle_->setChecked(IsShowKeyWords());
    autoSelectFirstToggle_->setChecked(IsAutoSelectFirst());
    singleClickSelectToggle_->setChecked(IsSingleClickSelect());
    // The button's top right corner in this control's coordinates; the button's own position is
    // relative to the bar, so both offsets are added.
    const QPoint corner(frame_->x() + optionsCmd_->x() + optionsCmd_->width(), frame_->y() + optionsCmd_->y());
    optionsMenu_->popup(mapToGlobal(corner));
}

int32_t FoodList::currentRow() const { return foods_->Model()->Row(); }

bool FoodList::isHitRowCurrent() const
{
    const int32_t row = currentRow();
    // Excludes the header and a current row of -1. Group and new-document rows pass as well, so
    // callers that need a food must also look at the key.
    return row > 0 && row < foods_->Model()->Rows();
}
