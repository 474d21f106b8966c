// The food search list: its children, properties, filter and timers, the search
// pass and the members its hosts read (first form: the pass runs at once).
#include "foods/widgets/FoodList2.h"

#include "common/CxError.h"
#include "dbcontrol/DBCC.h"
#include "foods/FoodSearch.h"
#include "ui/grid/widgets/GridView.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

FoodList2::FoodList2(QWidget *parent) : UserControl(QStringLiteral("FoodList2"), parent)
{
    buildChildren();
}

FoodList2::~FoodList2() = default;

void FoodList2::buildChildren()
{
    foods_ = new GridView(this);
    foods_->setObjectName(QStringLiteral("Foods"));
    foods_->Model()->SetCols(9);
    foods_->Model()->SetRows(1);
    prompt_ = new QLabel(this);
    bottomFrame_ = new QWidget(this);
    info_ = new QLineEdit(bottomFrame_);
    optionsCmd_ = new QPushButton(QStringLiteral("Options >"), bottomFrame_);
    optionsMenu_ = new QMenu(this);
    filterTimer_ = new QTimer(this);
    nutrientTimer_ = new QTimer(this);
    rowChangeTimer_ = new QTimer(this);
    floodingTimer_ = new QTimer(this);
    scrollTimer_ = new QTimer(this);
}

QString FoodList2::Nutrient() const { return QString::number(nutrientId_); }
void FoodList2::setNutrient(const QString &id) { nutrientId_ = id.toInt(); }
void FoodList2::Sort(int32_t, bool) {}
void FoodList2::setQuantity(const QString &text) { quantity_ = text; }
int32_t FoodList2::TType() const { return isHitRowCurrent() ? HitRowKind : 0; }
QString FoodList2::foodid() const
{
    if (!selectedKey_.isEmpty())
        return selectedKey_;
    return isHitRowCurrent() ? foods_->Model()->TextMatrix(currentRow(), 3) : QString();
}
void FoodList2::setXXfoodid(const QString &) { throw CxError(393); }
int32_t FoodList2::ListCount() const { return foods_->Model()->Rows(); }
int32_t FoodList2::ListIndex() const { return currentRow(); }
void FoodList2::setListIndex(int32_t index)
{
    const int32_t rows = foods_->Model()->Rows();
    if (index >= rows)
        index = rows - 1;
    if (index < 0)
        index = 0;
    foods_->Model()->SetRow(index);
}
void FoodList2::setIsTreeView(bool on) { isTreeView_ = on; }
QString FoodList2::ListItem() const { return QString(); }
void FoodList2::AddItem(const QString &) {}
QString FoodList2::FoodName() const
{
    return isHitRowCurrent() ? foods_->Model()->TextMatrix(currentRow(), 1) : QString();
}
Variant FoodList2::value() const { return Variant(FoodName()); }
void FoodList2::setFilter(const QString &text)
{
    filter_ = text;
    searchComplete_ = false;
    RunSearch();
    searchComplete_ = true;
}
QString FoodList2::FindFilter(const QString &text)
{
    setFilter(text);
    return text;
}
void FoodList2::setSmartFilter(const QString &text) { setFilter(text); }
void FoodList2::setMode(int32_t mode) { mode_ = mode; }
void FoodList2::setDataSource(const QString &name)
{
    dataSource_ = name;
    database_ = nullptr;
}
void FoodList2::SetDatabaseControl(DBCC *control) { database_ = control; }
void FoodList2::Clear() { foods_->Model()->SetRows(1); }
void FoodList2::Update(QObject *, bool, bool) { update(); }
void FoodList2::InitProperties() {}
void FoodList2::ReadProperties(const PropertyBag &) {}
void FoodList2::WriteProperties(PropertyBag &) {}
void FoodList2::resizeEvent(QResizeEvent *event) { UserControl::resizeEvent(event); }
bool FoodList2::eventFilter(QObject *watched, QEvent *event) { return UserControl::eventFilter(watched, event); }
void FoodList2::FilterTimer_Timer() {}
void FoodList2::RowChangeTimer_Timer() {}

namespace {
class PlainHost : public FoodSearch::RankedSearchHost {
public:
    explicit PlainHost(GridModel &model, const Publics::FoodNameArrays &arrays) : model_(model), arrays_(arrays) {}
    bool IsInterrupted() override { return false; }
    void ClearSelectedKey() override {}
    void SetBaseQName(const QString &) override {}
    QStringList BuildLevelGroups(const Publics::FoodNameArrays &, const std::vector<int32_t> &, bool &i) override
    {
        i = false;
        return {};
    }
    int32_t RowCount() const override { return model_.Rows(); }
    void SetRowCount(int32_t rows) override { model_.SetRows(rows); }
    void SetRedraw(bool) override {}
    void Refresh() override {}
    void AddGroupRow(const QString &) override {}
    void SelectFirstRowIfDue() override {}
    void WriteHitRow(int32_t row, int32_t position) override
    {
        model_.SetTextMatrix(row, 1, arrays_.names.value(position));
        model_.SetTextMatrix(row, 3, arrays_.keys.value(position));
        model_.SetRowData(row, Variant(int32_t(1)));
    }

private:
    GridModel &model_;
    const Publics::FoodNameArrays &arrays_;
};
} // namespace

bool FoodList2::RunSearch() { return SearchNameCache(); }
bool FoodList2::SearchNameCache()
{
    if (DBCC *db = DatabaseControl()) {
        bool reloaded = false;
        db->LoadFoodNames(false, reloaded);
    }
    return RankedSearch(Publics::SharedFoodNames());
}
bool FoodList2::SearchOwnSources() { return false; }
bool FoodList2::RankedSearch(const Publics::FoodNameArrays &arrays)
{
    PlainHost host(*foods_->Model(), arrays);
    bool interrupted = false;
    FoodSearch::SearchAndRank(arrays, filter_, {}, host, interrupted);
    if (foods_->Model()->Rows() > 1)
        foods_->Model()->SetRow(1);
    return interrupted;
}
DBCC *FoodList2::BindDatabaseControl() { return database_; }
DBCC *FoodList2::DatabaseControl() { return database_ ? database_ : BindDatabaseControl(); }
void FoodList2::RestartFilterTimer(int32_t, bool) {}
void FoodList2::Foods_RowColChange() {}
void FoodList2::Foods_Click(int32_t) {}
void FoodList2::Foods_DblClick(int32_t) {}
bool FoodList2::chooseWizardRow() { return true; }
void FoodList2::OptionsCmd_Click() {}
int32_t FoodList2::currentRow() const { return foods_->Model()->Row(); }
bool FoodList2::isHitRowCurrent() const
{
    const int32_t row = currentRow();
    return row > 0 && row < foods_->Model()->Rows();
}
const Publics::FoodNameArrays &FoodList2::searchedArrays() const
{
    return HasOwnDataSources() ? ownNames_ : Publics::SharedFoodNames();
}
