// The food search list: its children and properties, the filter and the timer
// that turns a burst of keystrokes into one search pass, the pass over the
// food-name cache or the list's own data sources, binding to the database
// control by name, the members hosts read, the grid's notifications and the
// options menu, and the relaxing searches through the search engine.
#include "foods/widgets/FoodList2.h"

#include "common/ControlLookups.h"
#include "common/CxError.h"
#include "common/InputProbe.h"
#include "common/ProductVariant.h"
#include "common/SettingsStore.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "common/widgets/UxThemeMod.h"
#include "dbcontrol/DBCC.h"
#include "foods/FoodSearch.h"
#include "foods/SearchRelaxation.h"
#include "foods/widgets/FoodList2SearchHost.h"
#include "foods/widgets/FoodListKeywordSide.h"
#include "session/DBClass.h"
#include "ui/grid/widgets/GridView.h"
#include "ui/support/OmImageList.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>

namespace {

const QString kModule = QStringLiteral("FoodList2");
// The food-name cache is checked for a changed database at most this often.
constexpr qint64 kCacheCheckMilliseconds = 10000;
// Bit of the exclude mask that leaves the open database's own documents out.
constexpr int32_t kOwnDocumentsBit = 0x80;

QTimer *newTimer(QObject *parent, const char *name, int milliseconds)
{
    auto *timer = new QTimer(parent);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(milliseconds);
    timer->stop();
    return timer;
}

// Milliseconds on the monotonic clock.
qint64 monotonicNow()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

} // namespace


// The relaxing searches try filters through this list's own pass.
class FoodList2::RelaxHost : public FoodSearch::RelaxationHost {
public:
    explicit RelaxHost(FoodList2 &list) : list_(list) {}
    void SetFilterText(const QString &text) override { list_.filter_ = text; }
    QString FilterText() const override { return list_.filter_; }
    int32_t Mode() const override { return list_.mode_; }
    bool RunSearch() override { return list_.RunSearch(); }
    void PumpEvents() override { DebugMod::SafeDoEvents(); }
    int32_t RowCount() const override { return list_.foods_->Model()->Rows(); }
    void SetRowCount(int32_t rows) override { list_.foods_->Model()->SetRows(std::max(1, rows)); }
    void SetCurrentRow(int32_t row) override
    {
        GridModel &model = *list_.foods_->Model();
        if (row >= 0 && row < model.Rows())
            model.SetRow(row);
    }
    bool IsWizardSelected() const override { return list_.IsWizardSelected(); }
    void SetSearchComplete(bool complete) override { list_.searchComplete_ = complete; }
    void SetCanInterruptSearch() override { list_.canInterruptSearch_ = true; }
    void AssignFilter(const QString &text) override { list_.setFilter(text); }
    void RaiseSmartFilterComplete(QString &filter) override { emit list_.SmartFilterComplete(filter); }

private:
    FoodList2 &list_;
};

FoodList2::FoodList2(QWidget *parent) : UserControl(QStringLiteral("FoodList2"), parent)
{
    buildChildren();
}

FoodList2::~FoodList2()
{
    // The grid's rows may still read the searched arrays while it goes.
    filterTimer_->stop();
    nutrientTimer_->stop();
    rowChangeTimer_->stop();
}

void FoodList2::buildChildren()
{
    rect_ = new QFrame(this);
    rect_->setObjectName(QStringLiteral("rect"));
    static_cast<QFrame *>(rect_)->setFrameShape(QFrame::Box);
    rect_->setAttribute(Qt::WA_TransparentForMouseEvents);
    rect_->lower();

    foods_ = new GridView(this);
    foods_->setObjectName(QStringLiteral("Foods"));
    prompt_ = new QLabel(this);
    prompt_->setObjectName(QStringLiteral("Prompt"));
    prompt_->setWordWrap(true);
    prompt_->hide();

    bottomFrame_ = new QWidget(this);
    bottomFrame_->setObjectName(QStringLiteral("BottomFrame"));
    info_ = new QLineEdit(bottomFrame_);
    info_->setObjectName(QStringLiteral("Info"));
    info_->setText(QStringLiteral("Press Down arrow to select"));
    info_->setFrame(false);
    info_->setEnabled(false);
    optionsCmd_ = new QPushButton(QStringLiteral("Options >"), bottomFrame_);
    optionsCmd_->setObjectName(QStringLiteral("OptionsCmd"));
    optionsCmd_->hide();
    const int barHeight = std::max(info_->sizeHint().height(), optionsCmd_->sizeHint().height());
    bottomFrame_->resize(bottomFrame_->width(), barHeight);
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

    notifyMsg_ = new QLineEdit(QStringLiteral("No items found."), this);
    notifyMsg_->setObjectName(QStringLiteral("NotifyMsg"));
    notifyMsg_->hide();
    notifyMsg_->setEnabled(false);

    imageList_ = std::make_unique<OmImageList>();
    imageList_->Create();
    // One image a kind of food or document the name lists know (icon numbers 1 to 16).
    for (int i = 0; i < 16; ++i) {
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        const QColor colour = QColor::fromHsv((i * 47) % 360, 140, 200);
        for (int y = 3; y < 13; ++y)
            for (int x = 3; x < 13; ++x)
                image.setPixelColor(x, y, colour);
        imageList_->AddFromHandle(image, OmImageList::ImageBitmap, Variant(), 0);
    }

    filterTimer_ = newTimer(this, "FilterTimer", 150);
    nutrientTimer_ = newTimer(this, "NutrientTimer", 200);
    rowChangeTimer_ = newTimer(this, "RowChangeTimer", 200);
    floodingTimer_ = newTimer(this, "FloodingTimer", 1200);
    scrollTimer_ = newTimer(this, "ScrollTimer", 50);

    setUpColumns();

    // Each tick stops its timer first, so that none runs on while an error report
    // is under way (the guarded body is skipped then).
    connect(filterTimer_, &QTimer::timeout, this, [this] {
        filterTimer_->stop();
        nutrientTimer_->stop();
        Guard(QStringLiteral("FilterTimer_Timer"), [this] { FilterTimer_Timer(); });
    });
    connect(nutrientTimer_, &QTimer::timeout, this, [this] {
        nutrientTimer_->stop();
        Guard(QStringLiteral("NutrientTimer_Timer"), [this] { NutrientTimer_Timer(); });
    });
    connect(rowChangeTimer_, &QTimer::timeout, this, [this] {
        rowChangeTimer_->stop();
        Guard(QStringLiteral("RowChangeTimer_Timer"), [this] { RowChangeTimer_Timer(); });
    });
    // Nothing starts these two; their ticks only stop or re-arm themselves.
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
    connect(foods_, &GridView::Click, this,
            [this] { Guard(QStringLiteral("Foods_Click"), [this] { Foods_Click(foods_->MouseRow()); }); });
    connect(foods_, &GridView::DblClick, this,
            [this] { Guard(QStringLiteral("Foods_DblClick"), [this] { Foods_DblClick(foods_->MouseRow()); }); });
    connect(foods_, &GridView::MouseUp, this,
            [this](int, int, double, double) { Guard(QStringLiteral("Foods_MouseUp"), [this] { emit MouseUp(); }); });
    connect(foods_, &GridView::AfterUserResize, this, [this](int32_t, int32_t) {
        Guard(QStringLiteral("Foods_AfterUserResize"), [this] { emit ColResize(); });
    });
    connect(foods_, &GridView::MouseMove, this, [this](int button, int shift, double x, double y) {
        Guard(QStringLiteral("Foods_MouseMove"), [&] { Foods_MouseMove(button, shift, x, y); });
    });
    connect(foods_, &GridView::OLEStartDrag, this, [this](QMimeData *data, int &allowed) {
        Guard(QStringLiteral("Foods_OLEStartDrag"), [&] { Foods_OLEStartDrag(data, allowed); });
    });
    foods_->installEventFilter(this);
    // The user may widen the columns of value mode by their header.
    foods_->SetAllowUserResizing(1);
    // The hover colour follows the pointer without a button held.
    foods_->viewport()->setMouseTracking(true);

    connect(optionsCmd_, &QPushButton::clicked, this,
            [this] { Guard(QStringLiteral("OptionsCmd_Click"), [this] { OptionsCmd_Click(); }); });
    connect(optionsMenu_, &QMenu::aboutToHide, this,
            [this] { Guard(QStringLiteral("OptionsCmd_Click"), [this] { emit MouseUp(); }); });
    connect(showKeyWordsToggle_, &QAction::triggered, this, [this] {
        Guard(QStringLiteral("ShowKeyWordsToggle_Click"), [this] {
            setIsShowKeyWords(!IsShowKeyWords());
            emit MouseUp();
        });
    });
    connect(autoSelectFirstToggle_, &QAction::triggered, this, [this] {
        Guard(QStringLiteral("AutoSelectFirstToggle_Click"), [this] {
            setIsAutoSelectFirst(!IsAutoSelectFirst());
            emit MouseUp();
        });
    });
    connect(singleClickSelectToggle_, &QAction::triggered, this, [this] {
        Guard(QStringLiteral("SingleClickSelectToggle_Click"), [this] {
            setIsSingleClickSelect(!IsSingleClickSelect());
            emit MouseUp();
        });
    });
}

// ---- Members hosts reach by name

QString FoodList2::Nutrient() const { return QString::number(nutrientId_); }

void FoodList2::setNutrient(const QString &id)
{
    nutrientId_ = id.trimmed().toInt();
    if (mode_ != 0) {
        nutrientTimer_->stop();
        nutrientTimer_->setInterval(200);
        nutrientTimer_->start();
    }
}

void FoodList2::Sort(int32_t col, bool descending)
{
    GridModel &model = *foods_->Model();
    model.SetCol(col);
    model.SetColSel(col);
    int16_t order = GridCodes::SortGenericDescending;
    if (!descending && lastSortOrder_ == GridCodes::SortGenericDescending)
        order = GridCodes::SortGenericAscending;
    model.Sort(order, col, col);
    lastSortOrder_ = order;
}

void FoodList2::setQuantity(const QString &text) { quantity_ = text; }

int32_t FoodList2::TType() const
{
    const int32_t row = currentRow();
    WER::ReportAssert(row < foods_->Model()->Rows(), QStringLiteral("FL948938432"));
    if (row <= 0 || row >= foods_->Model()->Rows())
        return 0;
    return foods_->Model()->RowData(row).ToInt32();
}

QString FoodList2::foodid() const
{
    if (!selectedKey_.isEmpty())
        return selectedKey_;
    if (!isHitRowCurrent() || IsWizardSelected())
        return QString();
    return foods_->Model()->TextMatrix(currentRow(), 3);
}

void FoodList2::setXXfoodid(const QString &) { throw CxError(393); }

int32_t FoodList2::ListCount() const { return foods_->Model()->Rows(); }

int32_t FoodList2::ListIndex() const { return currentRow(); }

void FoodList2::setListIndex(int32_t index)
{
    GridModel &model = *foods_->Model();
    const int32_t rows = model.Rows();
    if (index > rows)
        index = rows - 1;
    if (index < 0)
        index = 0;
    const int32_t before = model.Row();
    try {
        model.SetRow(index);
    } catch (const CxError &) {
        // An index equal to the row count leaves the row as it was.
    }
    // The host chose the hit the cursor already stood on: it is chosen now,
    // and told as a move would tell it.
    if (index > 0 && model.Row() == index && before == index && !hasSelectedRow_)
        Foods_RowColChange();
    if (model.Row() >= 0)
        foods_->ShowCell(model.Row(), std::max(0, model.Col()));
}

void FoodList2::setIsTreeView(bool on)
{
    isTreeView_ = on;
    setFilter(filter_);
    Resize();
}

QString FoodList2::ListItem() const
{
    const GridModel &model = *foods_->Model();
    if (model.Row() < 0 || model.Col() < 0)
        return QString();
    return model.Text();
}

void FoodList2::AddItem(const QString &) { WER::ReportAssert(false, QStringLiteral("FL2AddItem")); }

QString FoodList2::FoodName() const
{
    if (!selectedKey_.isEmpty()) {
        bool numeric = false;
        const int32_t id = selectedKey_.trimmed().toInt(&numeric);
        WER::ReportAssert(numeric, QStringLiteral("FL2FoodNameKey"));
        DBCC *db = database_;
        return db && numeric ? db->DocName(id) : QString();
    }
    return isHitRowCurrent() ? foods_->Model()->TextMatrix(currentRow(), 1) : QString();
}

Variant FoodList2::value() const
{
    if (!selectedKey_.isEmpty()) {
        bool numeric = false;
        const int32_t id = selectedKey_.trimmed().toInt(&numeric);
        WER::ReportAssert(numeric, QStringLiteral("FL2ValueKey"));
        DBCC *db = database_;
        return Variant(db && numeric ? db->DocName(id) : QString());
    }
    return Variant(isHitRowCurrent() ? foods_->Model()->TextMatrix(currentRow(), 1) : QString());
}

void FoodList2::setFilter(const QString &text)
{
    CheckGridFonts();
    filterTimer_->stop();
    nutrientTimer_->stop();
    searchComplete_ = false;
    filter_ = text;
    lastSortOrder_ = -99;
    RestartFilterTimer(text.trimmed().isEmpty() ? 1 : 150, false);
    selectFirst_ = true;
}

QString FoodList2::FindFilter(const QString &text)
{
    // Its tries pump events between them: a key typed meanwhile ends them.
    const Win32API::InputWatch pass;
    RelaxHost host(*this);
    return FoodSearch::FindFilter(host, text);
}

void FoodList2::setSmartFilter(const QString &text)
{
    const Win32API::InputWatch pass;
    RelaxHost host(*this);
    FoodSearch::SmartFilter(host, text);
}

void FoodList2::setMode(int32_t mode)
{
    mode_ = mode;
    setUpColumns();
}

void FoodList2::setDataSource(const QString &name)
{
    dataSource_ = name;
    database_ = nullptr;
    update();
}

void FoodList2::SetDatabaseControl(DBCC *control) { database_ = control; }

void FoodList2::Clear()
{
    GridModel &model = *foods_->Model();
    model.Clear(GridCodes::ClearEverywhere, GridCodes::ClearText);
    model.Clear(GridCodes::ClearEverywhere, GridCodes::ClearData);
    for (int32_t row = 0; row < model.Rows(); ++row)
        model.SetRowData(row, Variant());
    model.SetRows(1);
    CheckGridFonts();
    hasSelectedRow_ = false;
}

void FoodList2::Update(QObject *, bool, bool) { update(); }

// ---- Properties

void FoodList2::InitProperties()
{
    ownDataSources_ = {0};
    ownNames_ = {};
    dataSource_.clear();
    quantity_.clear();
    designFoodId_.clear();
    filter_.clear();
    nutrientId_ = -1;
    mode_ = 0;
    excludeDocId_ = -1;
    lastSortOrder_ = -99;
}

void FoodList2::ReadProperties(const PropertyBag &bag)
{
    Guard(QStringLiteral("UserControl_ReadProperties"), [&] {
        showBorder_ = true;
        // The prompt's colours and the control's light ground, as every prompt of the program has them.
        const QColor back(250, 250, 250);
        QPalette own = palette();
        own.setColor(QPalette::Window, back);
        setPalette(own);
        setAutoFillBackground(true);
        QPalette promptPalette = prompt_->palette();
        promptPalette.setColor(QPalette::WindowText, QColor(0, 0, 128));
        prompt_->setPalette(promptPalette);
        QFont promptFont = prompt_->font();
        promptFont.setBold(false);
        prompt_->setFont(promptFont);
        QPalette framePalette = rect_->palette();
        framePalette.setColor(QPalette::WindowText, UxThemeMod::ThemeBorderColour());
        rect_->setPalette(framePalette);
        QPalette barPalette = bottomFrame_->palette();
        barPalette.setColor(QPalette::Window, back);
        barPalette.setColor(QPalette::Base, back);
        bottomFrame_->setPalette(barPalette);
        bottomFrame_->setAutoFillBackground(true);
        info_->setPalette(barPalette);
        showAll_ = false;
        showOptionsButton_ = false;
        ownDataSources_ = {0};
        ownNames_ = {};
        shadow_ = false;
        excludeDocId_ = -1;
        dataSource_ = bag.ReadProperty(QStringLiteral("DataSource"), Variant(QString())).ToString();
        dataSource_ = bag.ReadProperty(QStringLiteral("DataSource"), Variant(dataSource_)).ToString();
        designFoodId_ = bag.ReadProperty(QStringLiteral("FoodID"), Variant(QString())).ToString();
        filter_ = bag.ReadProperty(QStringLiteral("Filter"), Variant(QString())).ToString();
        setMode(bag.ReadProperty(QStringLiteral("Mode"), Variant(int32_t(0))).ToInt32());
        SetGridRedraw(true);
    });
}

void FoodList2::WriteProperties(PropertyBag &bag)
{
    Guard(QStringLiteral("UserControl_WriteProperties"), [&] {
        bag.WriteProperty(QStringLiteral("DataSource"), Variant(dataSource_));
        bag.WriteProperty(QStringLiteral("DataSource"), Variant(dataSource_), Variant(QString()));
        bag.WriteProperty(QStringLiteral("Nutrient"), Variant(nutrientId_), Variant(QString()));
        bag.WriteProperty(QStringLiteral("Quantity"), Variant(quantity_), Variant(QString()));
        bag.WriteProperty(QStringLiteral("FoodID"), Variant(designFoodId_), Variant(QString()));
        bag.WriteProperty(QStringLiteral("Filter"), Variant(filter_), Variant(QString()));
        bag.WriteProperty(QStringLiteral("Mode"), Variant(mode_), Variant(int32_t(0)));
    });
}

void FoodList2::resizeEvent(QResizeEvent *event)
{
    UserControl::resizeEvent(event);
    Guard(QStringLiteral("Resize"), [this] { Resize(); });
}

bool FoodList2::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == foods_ && event->type() == QEvent::FocusIn)
        Guard(QStringLiteral("Foods_GotFocus"), [this] { selectFirst_ = false; });
    return UserControl::eventFilter(watched, event);
}

void FoodList2::AmbientChanged(const QString &propertyName)
{
    if (propertyName != QLatin1String("Font"))
        return;
    Guard(QStringLiteral("UserControl_AmbientChanged"), [this] {
        UserControl::AmbientChanged(QStringLiteral("Font"));
        foods_->setFont(font());
        // Cells with a font of their own take the new one; the others follow the grid.
        GridModel &model = *foods_->Model();
        for (int32_t row = 0; row < model.Rows(); ++row)
            for (int32_t col = 0; col < model.Cols(); ++col)
                if (!model.CellFontName(row, col).isEmpty() || model.CellFontSize(row, col) != 0) {
                    model.SetCellFontName(row, col, font().family());
                    model.SetCellFontSize(row, col, float(font().pointSizeF()));
                }
    });
}

// ---- The filter timer and the search pass

void FoodList2::FilterTimer_Timer()
{
    // The key that typed the filter was handed to the list before this pass:
    // only one typed while it runs cuts it short.
    const Win32API::InputWatch pass;
    filterTimer_->stop();
    nutrientTimer_->stop();
    canInterruptSearch_ = true;
    if (mode_ == 1 && !(excludeStatus_ & kOwnDocumentsBit)) {
        DBCC *db = DatabaseControl();
        if (db && db->DBClass()) {
            bool cancelled = false;
            bool updated = false;
            db->DBClass()->UpdateNutrientDataCache(cancelled, updated);
            if (cancelled) {
                // The open database's documents stay out of the value search from now on.
                excludeStatus_ |= kOwnDocumentsBit;
                if (Win32API::ReadSettingBool(RegKey(), QStringLiteral("CancelFirstUse"), true))
                    Win32API::WriteSettingBool(RegKey(), QStringLiteral("CancelFirstUse"), false);
            }
            if (cancelled || updated) {
                searchComplete_ = false;
                filterTimer_->start();
                return;
            }
        }
    }
    const bool interrupted = RunSearch();
    searchComplete_ = !interrupted;
    if (interrupted && foods_->isVisible())
        filterTimer_->start();
    UpdateStatusLine();
}

void FoodList2::RowChangeTimer_Timer()
{
    rowChangeTimer_->stop();
    emit Change();
}

bool FoodList2::RunSearch()
{
    forgetSelectedComposition();
    selectedKey_.clear();
    CheckGridFonts();
    const bool interrupted = HasOwnDataSources() ? SearchOwnSources() : SearchNameCache();
    CheckGridFonts();
    if (!interrupted) {
        showCurrentRowSelected();
        UpdateStatusLine();
        emit ListChanged();
        keywordSide().UpdateProbePrompt(*this);
    }
    return interrupted;
}

bool FoodList2::SearchNameCache()
{
    const Publics::FoodNameArrays &cache = Publics::SharedFoodNames();
    const qint64 now = monotonicNow();
    if (cache.names.size() < 2 || lastCacheCheck_ < 0 || now - lastCacheCheck_ > kCacheCheckMilliseconds) {
        if (DBCC *db = DatabaseControl()) {
            bool reloaded = false;
            db->LoadFoodNames(false, reloaded);
        }
        lastCacheCheck_ = now;
    }
    if (cache.names.size() < 2 || !database_) {
        foods_->Model()->SetRows(1);
        return false;
    }
    UpdateStatusLine();
    bool interrupted = false;
    const bool keywordListing = IsShowKeyWords() || IsInterviewMode();
    if (!keywordListing || !keywordSide().ListByKeywords(*this, cache, interrupted))
        interrupted = RankedSearch(cache);
    if (!interrupted && !IsInterviewMode() && !IsShowKeyWords() && !MainModule::IsMenuvo() && showWizards_)
        AppendNewDocumentRows();
    return interrupted;
}

bool FoodList2::SearchOwnSources()
{
    if (!DatabaseControl()) {
        foods_->Model()->SetRows(1);
        return false;
    }
    // Lists of one entry or none are loaded again; large lists stay as loaded.
    if (ownNames_.names.size() < 2)
        loadOwnNameLists();
    if (ownNames_.names.size() < 2 || !database_) {
        foods_->Model()->SetRows(1);
        return false;
    }
    info_->setText(QStringLiteral(" Searching..."));
    info_->repaint();
    const bool interrupted = RankedSearch(ownNames_);
    if (!interrupted && !MainModule::IsMenuvo() && showWizards_)
        AppendNewDocumentRows();
    return interrupted;
}

bool FoodList2::RankedSearch(const Publics::FoodNameArrays &arrays)
{
    FoodSearch::RankedSearchOptions options;
    options.scope.includeStatus = includeStatus_;
    options.scope.excludeStatus = excludeStatus_;
    options.scope.excludeDocId = excludeDocId_;
    options.showKeyWords = IsShowKeyWords();
    options.showAll = showAll_;
    useRowSource(arrays);
    SearchHost host(*this);
    bool interrupted = false;
    FoodSearch::SearchAndRank(arrays, filter_, options, host, interrupted);
    return interrupted;
}

DBCC *FoodList2::BindDatabaseControl()
{
    if (database_ || dataSource_.isEmpty())
        return database_;
    QObject *found = Publics::FindDBControl(window(), dataSource_);
    if (auto *control = qobject_cast<DBCC *>(found))
        database_ = control;
    return database_;
}

DBCC *FoodList2::DatabaseControl() { return database_ ? database_ : BindDatabaseControl(); }

void FoodList2::RestartFilterTimer(int32_t milliseconds, bool discardOwnLists)
{
    nutrientTimer_->stop();
    filterTimer_->stop();
    if (discardOwnLists)
        ownNames_ = {};
    DBCC *db = DatabaseControl();
    if (db && db->DBClass()) {
        filterTimer_->setInterval(milliseconds);
        filterTimer_->start();
    }
}

// ---- The grid's notifications and choosing a row

void FoodList2::Foods_RowColChange()
{
    CheckGridFonts();
    if (currentRow() > 0) {
        hasSelectedRow_ = true;
        selectFirst_ = false;
    }
    selectedKey_.clear();
    forgetSelectedComposition();
    showCurrentRowSelected();
    UpdateStatusLine();
    rowChangeTimer_->stop();
    rowChangeTimer_->setInterval(200);
    rowChangeTimer_->start();
}

void FoodList2::Foods_Click(int32_t row)
{
    forgetSelectedComposition();
    if (row == 0) {
        SortByHeader(foods_->MouseCol());
        return;
    }
    // A click on the row the cursor already stood on chooses it too.
    hasSelectedRow_ = true;
    selectFirst_ = false;
    if (IsWizardSelected() && !chooseWizardRow())
        return;
    if (IsSingleClickSelect())
        emit DblClick();
    else
        emit Click();
}

void FoodList2::Foods_DblClick(int32_t row)
{
    if (row == 0 || row != currentRow())
        return;
    if (IsWizardSelected() && !chooseWizardRow())
        return;
    emit DblClick();
}

bool FoodList2::chooseWizardRow()
{
    selectedKey_ = OpenWizard();
    return !selectedKey_.isEmpty();
}

void FoodList2::OptionsCmd_Click()
{
    showKeyWordsToggle_->setChecked(IsShowKeyWords());
    autoSelectFirstToggle_->setChecked(IsAutoSelectFirst());
    singleClickSelectToggle_->setChecked(IsSingleClickSelect());
    DBCC *db = DatabaseControl();
    showKeyWordsToggle_->setVisible(!(db && db->DBClass() && db->DBClass()->IsVRTDatabase()));
    const QPoint corner(bottomFrame_->x() + optionsCmd_->x() + optionsCmd_->width(),
                        bottomFrame_->y() + optionsCmd_->y());
    // The menu's closing raises MouseUp (aboutToHide).
    optionsMenu_->popup(mapToGlobal(corner));
}

int32_t FoodList2::currentRow() const { return foods_->Model()->Row(); }

bool FoodList2::isHitRowCurrent() const
{
    // The grid keeps its cursor inside the rows, so it stands on the first hit
    // as soon as there is one: that hit counts only once the user, or the
    // automatic choice of the first item, has chosen a row.
    const int32_t row = currentRow();
    return hasSelectedRow_ && row > 0 && row < foods_->Model()->Rows();
}

const Publics::FoodNameArrays &FoodList2::searchedArrays() const
{
    return HasOwnDataSources() ? ownNames_ : Publics::SharedFoodNames();
}
