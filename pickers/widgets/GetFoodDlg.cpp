// The food picker: its children in the designed twips, one GetFoodID a dialog,
// the data-source choice shared with the Query view (its ticks kept per database
// under "GetFood\" and the caller's key), the arrow keys of the search box handed
// to the list, and the position kept per user under "GetFood".
#include "pickers/widgets/GetFoodDlg.h"

#include "common/VirtualKeys.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "common/widgets/ControlHelpers.h"
#include "common/widgets/DialogPreparation.h"
#include "common/widgets/WindowPlacementUi.h"
#include "dbcontrol/DBCC.h"
#include "pickers/ChoiceSettings.h"
#include "pickers/ListKeys.h"
#include "pickers/widgets/ChoiceAdapters.h"
#include "session/DBClass.h"
#include "ui/grid/widgets/GridView.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <algorithm>

namespace {

const QString kModule = QStringLiteral("GetFoodDlg");
const QString kPlacement = QStringLiteral("GetFood");

std::function<void(GetFoodDlg &)> &shownHook()
{
    static std::function<void(GetFoodDlg &)> hook;
    return hook;
}

class DialogPicker : public FoodPicker {
public:
    QString GetFoodID(DBCC *db, const QString &caption, const QString &key, const QString &filter,
                      int32_t excludedDocId) override
    {
        GetFoodDlg dialog;
        return dialog.GetFoodID(db, caption, key, filter, excludedDocId);
    }
};

std::shared_ptr<FoodPicker> &installedPicker()
{
    static std::shared_ptr<FoodPicker> picker;
    return picker;
}

} // namespace

FoodPicker &InstalledFoodPicker()
{
    static DialogPicker program;
    return installedPicker() ? *installedPicker() : static_cast<FoodPicker &>(program);
}

void SetFoodPicker(std::shared_ptr<FoodPicker> picker)
{
    installedPicker() = std::move(picker);
}

void GetFoodDlg::SetShownHook(std::function<void(GetFoodDlg &)> hook)
{
    shownHook() = std::move(hook);
}

GetFoodDlg::GetFoodDlg(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("GetFoodDlg"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowTitle(QStringLiteral("Select Food/Recipe"));
    build();
    // Loading: the list's own options apart from the food-items grid's.
    foodList_->setRegKey(QStringLiteral("GetFoodDlgFoodList"));
    foodList_->setisShadow(false);
    GlobalX::PrepareDialog(this);
    // The saved position, kept clear of the screen's edges; the size stays as designed.
    Win32API::RestoreWindowPlacement(this, kPlacement, true, -1, -1, -1, -1, false);
}

GetFoodDlg::~GetFoodDlg() = default;

void GetFoodDlg::build()
{
    const auto place = [this](QWidget *w, int left, int top, int width, int height) {
        w->setGeometry(GlobalX::TwipsRectInPixels(this, QRect(left, top, width, height)));
    };
    setFixedSize(GlobalX::TwipsRectInPixels(this, QRect(0, 0, 9795, 7080)).size());

    label1_ = new QLabel(QStringLiteral("Food:"), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    place(label1_, 135, 135, 2400, 240);
    filter_ = new QLineEdit(this);
    filter_->setObjectName(QStringLiteral("Filter"));
    place(filter_, 135, 405, 5235, 330);
    filter_->installEventFilter(this);
    foodList_ = new FoodList2(this);
    foodList_->setObjectName(QStringLiteral("FoodList"));
    place(foodList_, 135, 810, 5235, 5775);
    checkLocalData_ = new QCheckBox(QStringLiteral("Also show foods/recipes in this database"), this);
    checkLocalData_->setObjectName(QStringLiteral("CheckLocalData"));
    place(checkLocalData_, 135, 6750, 5145, 240);
    label2_ = new QLabel(QStringLiteral("Search these data sources:"), this);
    label2_->setObjectName(QStringLiteral("Label2"));
    place(label2_, 5445, 135, 2670, 240);
    dataSources_ = new DatasourceSelListBox2(this);
    dataSources_->setObjectName(QStringLiteral("DataSources"));
    place(dataSources_, 5472, 384, 4188, 6156);
    selectCmd_ = new QPushButton(QStringLiteral("&Select Data Sources >"), this);
    selectCmd_->setObjectName(QStringLiteral("SelectCmd"));
    selectCmd_->setAutoDefault(false);
    place(selectCmd_, 5445, 6660, 2070, 330);
    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setObjectName(QStringLiteral("OKButton"));
    okButton_->setDefault(true);
    place(okButton_, 7650, 6660, 945, 330);
    cancelButton_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancelButton_->setObjectName(QStringLiteral("CancelButton"));
    cancelButton_->setAutoDefault(false);
    place(cancelButton_, 8730, 6660, 945, 330);

    selectMenu_ = new QMenu(this);
    selectMenu_->setObjectName(QStringLiteral("SelectMenu"));
    QAction *selectDefault = selectMenu_->addAction(QStringLiteral("&Default"));
    selectDefault->setObjectName(QStringLiteral("SelectDefault"));
    QAction *selectAll = selectMenu_->addAction(QStringLiteral("&All"));
    selectAll->setObjectName(QStringLiteral("SelectAll"));
    QAction *selectNone = selectMenu_->addAction(QStringLiteral("&None"));
    selectNone->setObjectName(QStringLiteral("SelectNone"));

    // The controls take their designed properties now, before the dialog binds them.
    foodList_->LoadProperties(PropertyBag());
    dataSources_->LoadProperties(PropertyBag());

    setTabOrder(filter_, okButton_);
    setTabOrder(okButton_, cancelButton_);
    setTabOrder(cancelButton_, selectCmd_);
    setTabOrder(selectCmd_, checkLocalData_);
    setTabOrder(checkLocalData_, foodList_);
    setTabOrder(foodList_, dataSources_);

    connect(selectDefault, &QAction::triggered, this,
            [this] { guarded(QStringLiteral("SelectDefault_Click"), [this] { choice_->SelectDefault(); }); });
    connect(selectAll, &QAction::triggered, this,
            [this] { guarded(QStringLiteral("SelectAll_Click"), [this] { choice_->SelectAll(); }); });
    connect(selectNone, &QAction::triggered, this,
            [this] { guarded(QStringLiteral("SelectNone_Click"), [this] { choice_->SelectNone(); }); });
    const auto apply = [this] { guarded(QStringLiteral("DataSources_Click"), [this] { choice_->Apply(); }); };
    connect(dataSources_, &DatasourceSelListBox2::Click, this, apply);
    connect(dataSources_, &DatasourceSelListBox2::ItemCheck, this, apply);
    connect(selectCmd_, &QPushButton::clicked, this, [this] {
        guarded(QStringLiteral("SelectCmd_Click"), [this] {
            selectMenu_->popup(mapToGlobal(QPoint(selectCmd_->x() + selectCmd_->width(), selectCmd_->y())));
        });
    });
    connect(checkLocalData_, &QCheckBox::clicked, this, [this] {
        guarded(QStringLiteral("CheckLocalData_Click"),
                [this] { choice_->ShowLocalDocuments(checkLocalData_->isChecked()); });
    });
    connect(filter_, &QLineEdit::textChanged, this, [this](const QString &text) {
        guarded(QStringLiteral("Filter_Change"), [this, text] { foodList_->setFilter(text); });
    });
    connect(okButton_, &QPushButton::clicked, this, [this] {
        guarded(QStringLiteral("OKButton_Click"), [this] {
            cancelled_ = false;
            done(Accepted);
        });
    });
    connect(cancelButton_, &QPushButton::clicked, this, [this] {
        guarded(QStringLiteral("CancelButton_Click"), [this] {
            cancelled_ = true;
            done(Rejected);
        });
    });
    connect(foodList_, &FoodList2::DblClick, this, [this] {
        guarded(QStringLiteral("FoodList_DblClick"), [this] {
            cancelled_ = false;
            done(Accepted);
        });
    });
}

void GetFoodDlg::guarded(const QString &procedure, const std::function<void()> &body)
{
    DebugMod::RunEntryPoint(-1, kModule, procedure, body);
}

QString GetFoodDlg::SettingsSection() const
{
    return DataSourceChoice::PickerSection(key_);
}

QString GetFoodDlg::GetFoodID(DBCC *db, const QString &caption, const QString &key, const QString &filter,
                              int32_t excludedDocId)
{
    cancelled_ = true;
    WER::ReportAssert(!key.isEmpty(), QStringLiteral("GetFoodDlg.GetFoodID"));
    key_ = key;
    setWindowTitle(caption);
    db_ = db;
    filter_->blockSignals(true);
    filter_->setText(filter);
    filter_->blockSignals(false);
    filter_->selectAll();

    ::DBClass *session = db_->DBClass();
    dataSources_->setDB(session);
    foodList_->SetDatabaseControl(db_);
    ticks_ = std::make_unique<SelectorTicks>(*dataSources_);
    scope_ = std::make_unique<FoodListScope>(*foodList_);
    settings_ = std::make_unique<DatabaseBooleanSettings>(*db_);
    choice_ = std::make_unique<DataSourceChoice>(SettingsSection(), *ticks_, *scope_, *settings_, *settings_,
                                                 FoodSelectionDefaultsOf(session));
    choice_->Restore();
    checkLocalData_->setChecked(choice_->LocalDocumentsShown());
    foodList_->setExcludeDocID(excludedDocId);
    foodList_->setFilter(filter);

    exec();

    const QString result = cancelled_ ? QString() : foodList_->foodid();
    // Unloading: the placement goes to the user's settings whatever ended the dialog.
    Win32API::SaveWindowPlacement(this, kPlacement);
    return result;
}

void GetFoodDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (shownHook())
        QMetaObject::invokeMethod(
            this, [this] { shownHook()(*this); }, Qt::QueuedConnection);
}

void GetFoodDlg::closeEvent(QCloseEvent *event)
{
    // The close box leaves the cancelled flag as it is: nothing is chosen.
    cancelled_ = true;
    QDialog::closeEvent(event);
}

// Up and Down move the list's row by one, Page Up and Page Down by ten; the caret
// stays. A step past either end stops at the first or last hit: the list itself
// would leave a step of exactly one past its last row where it was.
void GetFoodDlg::moveInList(int step)
{
    const int32_t rows = foodList_->ListCount();
    const int32_t first = foodList_->Foods()->Model()->FixedRows();
    if (rows <= first)
        return;
    foodList_->setListIndex(std::clamp(foodList_->ListIndex() + step, first, rows - 1));
}

bool GetFoodDlg::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == filter_ && event->type() == QEvent::KeyPress) {
        const int32_t step = ListIndexStepForKey(static_cast<QKeyEvent *>(event)->key());
        if (step != 0) {
            guarded(QStringLiteral("Filter_KeyDown"), [this, step] { moveInList(step); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void GetFoodDlg::DisableUI()
{
    setEnabled(false);
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (auto *control = qobject_cast<UserControl *>(child))
            control->DisableUI();
        child->setEnabled(false);
    }
}
