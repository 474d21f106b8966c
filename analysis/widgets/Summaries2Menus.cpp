// Navigation and menus: the arrow buttons and the view menu with its categories,
// the table's menu and keys, the ingredient list's nutrient menu, and the
// nutrient profile's add, remove and edit commands. What each menu offers is
// decided by the menu rules and the profile commands; this side shows it.
#include "analysis/widgets/Summaries2.h"

#include "analysis/NutrientProfile.h"
#include "analysis/ViewMenuRules.h"
#include "analysis/widgets/EditSummaryDlg.h"
#include "common/MessageBoxes.h"
#include "common/widgets/DialogPreparation.h"
#include "ui/controls/NutrientChooserPort.h"
#include "ui/controls/TabStrip2.h"
#include "ui/grid/GridModel.h"
#include "ui/grid/widgets/GridView.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// A menu or button shows "&" as an access key; names show it as itself.
QString shownText(const QString &name)
{
    QString text = name;
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// The view button opens the view menu on a press of any mouse button, before
// the button itself takes the press.
class PressFilter : public QObject {
public:
    PressFilter(QObject *parent, std::function<void()> onPress) : QObject(parent), onPress_(std::move(onPress)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) {
            onPress_();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> onPress_;
};

QAction *namedAction(QMenu *menu, const QString &caption, const QString &name)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

} // namespace

void Summaries2::setUpMenus()
{
    static const char *const captions[] = {"General", "Profile", "All Components", "EER,EAR,AI,UL", "SDT",
                                           "RDI", "Goals", "Label", "Ingredient List", "Daily Intakes (%)"};
    for (int32_t index = 0; index <= LastViewEntry; ++index) {
        QAction *entry = namedAction(profilesMenu_, QString::fromLatin1(captions[index]),
                                     QStringLiteral("Profiles(%1)").arg(index));
        entry->setCheckable(true);
        connect(entry, &QAction::triggered, this, [this, index] { Profiles_Click(index); });
        profiles_.push_back(entry);
    }
    profilesSeparator_ = profilesMenu_->addSeparator();
    profilesSeparator_->setObjectName(QStringLiteral("sep"));
    profilesSeparator_->setVisible(false);
    QAction *firstCategory = namedAction(profilesMenu_, QStringLiteral("Categories"), QStringLiteral("Categories(0)"));
    firstCategory->setVisible(false);
    connect(firstCategory, &QAction::triggered, this, [this] { Categories_Click(0); });
    categories_.push_back(firstCategory);
    // The menu is a pop-up: once it closes, the table takes the focus back.
    connect(profilesMenu_, &QMenu::aboutToHide, this, [this] {
        if (analyses_->isVisible())
            analyses_->setFocus();
    });

    // The table's menu; "Quick Facts", "&Copy To Clipboard" and their separators
    // stay hidden.
    QAction *quickFacts = namedAction(listMenu_, QStringLiteral("Quick Facts"), QStringLiteral("QuickFactsCmd"));
    quickFacts->setVisible(false);
    connect(quickFacts, &QAction::triggered, this, [this] { QuickFactsCmd_Click(); });
    QAction *sep01 = listMenu_->addSeparator();
    sep01->setObjectName(QStringLiteral("Sep01"));
    sep01->setVisible(false);
    QAction *add = namedAction(listMenu_, QStringLiteral("&Add to Profile"), QStringLiteral("ViewAddToSummaryCmd"));
    connect(add, &QAction::triggered, this, [this] { ViewAddToSummaryCmd_Click(); });
    QAction *remove =
        namedAction(listMenu_, QStringLiteral("&Remove from Profile"), QStringLiteral("ViewRemoveFromSummary"));
    connect(remove, &QAction::triggered, this, [this] { ViewRemoveFromSummary_Click(); });
    QAction *edit = namedAction(listMenu_, QStringLiteral("&Edit Profile"), QStringLiteral("SelectSummaryCmd"));
    connect(edit, &QAction::triggered, this, [this] { SelectSummaryCmd_Click(); });
    QAction *sep09 = listMenu_->addSeparator();
    sep09->setObjectName(QStringLiteral("Sep09"));
    sep09->setVisible(false);
    QAction *copy =
        namedAction(listMenu_, QStringLiteral("&Copy To Clipboard"), QStringLiteral("CopyToClipboardCommand"));
    copy->setVisible(false);
    connect(copy, &QAction::triggered, this, [this] { CopyToClipboardCommand_Click(); });
    connect(nipNutrientsButton_, &QPushButton::clicked, this, [this] { NIPNutrientsBtn_Click(); });

    // The ingredient list's nutrient menu: entries 0 to 2 from the start (1 is
    // never shown), more made as the profile needs them, before the separator.
    for (int32_t index = 0; index < ViewMenuRules::FirstProfileEntry; ++index) {
        QAction *entry = namedAction(nutrientsMenu_, QString(), QStringLiteral("ProfileNutrientMenuCmd(%1)").arg(index));
        entry->setCheckable(true);
        entry->setVisible(false);
        connect(entry, &QAction::triggered, this, [this, index] { ProfileNutrientMenuCmd_Click(index); });
        profileNutrientMenuCmd_.push_back(entry);
    }
    QAction *nsep = nutrientsMenu_->addSeparator();
    nsep->setObjectName(QStringLiteral("NSep"));
    QAction *other =
        namedAction(nutrientsMenu_, QStringLiteral("&Other Nutrient..."), QStringLiteral("OtherNutrientMenuCmd"));
    connect(other, &QAction::triggered, this, [this] { OtherNutrientMenuCmd_Click(); });
    nutrientButton_->setToolTip(QStringLiteral("Select type of analysis"));

    connect(nextButton_, &QPushButton::clicked, this, [this] { NextViewButton_Click(); });
    connect(previousButton_, &QPushButton::clicked, this, [this] { PreviousViewButton_Click(); });
    viewButton_->installEventFilter(new PressFilter(viewButton_, [this] { AnalysesViewButton_MouseDown(); }));
    connect(dropDownButton_, &QPushButton::clicked, this, [this] { DropDownBtn_Click(); });
    connect(nutrientButton_, &QPushButton::clicked, this, [this] { NutrientBtn_Click(); });
    connect(analyses_, &GridView::MouseDown, this,
            [this](int button, int shift, double x, double y) { Analyses_MouseDown(button, shift, x, y); });
    connect(analyses_, &GridView::KeyDown, this, [this](int &keyCode, int shift) { Analyses_KeyDown(keyCode, shift); });
    connect(analyses_, &GridView::AfterScroll, this, [this] { Analyses_AfterScroll(); });
    connect(tabStrip_, &TabStrip2::Click, this, [this] { CXTabStrip_Click(); });
}

void Summaries2::NextViewButton_Click()
{
    Guard(QStringLiteral("NextViewButton_Click"), [this] {
        ShowView(+1, true);
        Refresh2(false);
        // With visual styles the focus stays on the button, as the platform draws it.
        if (analyses_->isVisible() && !GlobalX::IsThemed())
            analyses_->setFocus();
    });
}

void Summaries2::PreviousViewButton_Click()
{
    Guard(QStringLiteral("PreviousViewbutton_Click"), [this] {
        ShowView(-1, true);
        Refresh2(false);
        if (analyses_->isVisible() && !GlobalX::IsThemed())
            analyses_->setFocus();
    });
}

void Summaries2::AnalysesViewButton_MouseDown()
{
    Guard(QStringLiteral("AnalysesViewButton_MouseDown"), [this] { ShowProfilesMenu(); });
}

void Summaries2::ShowProfilesMenu()
{
    SetProfilesMenu();
    // Under the view button; the pop-up keeps itself on the screen.
    profilesMenu_->popup(viewButton_->mapToGlobal(QPoint(0, viewButton_->height())));
}

void Summaries2::SetProfilesMenu()
{
    for (int32_t index = 0; index < profiles_.size(); ++index)
        profiles_.at(index)->setChecked(index == view_);
    if (!source_.IsBound())
        return;
    const bool foodRecord = IsFoodRecordStyle();
    const ViewMenuRules::OfferedViews offered = ViewMenuRules::ViewsOffered(foodRecord, IsEnergyEnabled());
    for (int32_t index = 0; index < profiles_.size(); ++index)
        profiles_.at(index)->setVisible(index < ViewMenuRules::ViewCount && offered[size_t(index)]);
    profiles_.at(IngredientListView)->setText(ViewMenuRules::ListViewCaption(foodRecord));
    profilesSeparator_->setVisible(false);

    const NutrientsRef nutrients = db_ ? DBNutrients() : nullptr;
    if (!nutrients)
        return;
    profilesSeparator_->setVisible(nutrients->count() > 0);
    for (QAction *category : std::as_const(categories_))
        category->setVisible(false);
    const QStringList names = ViewMenuRules::MenuCategories(*nutrients);
    for (int32_t index = 0; index < names.size(); ++index) {
        if (index >= categories_.size()) {
            QAction *entry = namedAction(profilesMenu_, QString(), QStringLiteral("Categories(%1)").arg(index));
            connect(entry, &QAction::triggered, this, [this, index] { Categories_Click(index); });
            categories_.push_back(entry);
        }
        QAction *entry = categories_.at(index);
        entry->setText(shownText(names.at(index)));
        entry->setData(names.at(index));
        entry->setVisible(true);
    }
}

void Summaries2::SetListMenu()
{
    Guard(QStringLiteral("SetListMenu"), [this] {
        const ViewMenuRules::ListMenuState state = ViewMenuRules::ListMenuEnabling(Table(), view_);
        for (const char *hidden : {"QuickFactsCmd", "Sep01"})
            if (QAction *entry = listMenu_->findChild<QAction *>(QString::fromLatin1(hidden)))
                entry->setVisible(false);
        listMenu_->findChild<QAction *>(QStringLiteral("ViewAddToSummaryCmd"))->setEnabled(state.addEnabled);
        listMenu_->findChild<QAction *>(QStringLiteral("ViewRemoveFromSummary"))->setEnabled(state.removeEnabled);
    });
}

void Summaries2::Analyses_MouseDown(int button, int shift, double x, double y)
{
    (void)shift;
    Guard(QStringLiteral("Analyses_MouseDown"), [&] {
        if (button != 2)
            return;
        // The entries act on the selection as it is; the press does not move it.
        SetListMenu();
        const QPoint at(analyses_->TwipsToPixelsX(x), analyses_->TwipsToPixelsY(y));
        listMenu_->popup(analyses_->viewport()->mapToGlobal(at));
    });
}

void Summaries2::Analyses_KeyDown(int &keyCode, int shift)
{
    Guard(QStringLiteral("Analyses_KeyDown"), [&] {
        switch (NutrientProfile::KeyCommandFor(keyCode, shift, view_)) {
        case NutrientProfile::KeyCommand::Add:
            ViewAddToSummaryCmd_Click();
            break;
        case NutrientProfile::KeyCommand::Remove:
            ViewRemoveFromSummary_Click();
            break;
        case NutrientProfile::KeyCommand::None:
            break;
        }
    });
}

void Summaries2::Analyses_AfterScroll()
{
    Guard(QStringLiteral("Analyses_AfterScroll"),
          [this] { SetViewTopRow(view_, int16_t(analyses_->TopRow())); });
}

void Summaries2::DropDownBtn_Click()
{
    Guard(QStringLiteral("DropDownBtn_Click"), [this] { ShowProfilesMenu(); });
}

void Summaries2::Profiles_Click(int32_t index)
{
    Guard(QStringLiteral("Profiles_Click"), [this, index] {
        SetView(index);
        Refresh2(false);
    });
}

void Summaries2::Categories_Click(int32_t index)
{
    Guard(QStringLiteral("Categories_Click"), [this, index] {
        const QString caption = index >= 0 && index < categories_.size()
                                    ? categories_.at(index)->data().toString()
                                    : QString();
        SetView(AllComponentsView);
        const int32_t heading = ViewMenuRules::CategoryHeadingRow(Table(), caption);
        if (heading >= 0) {
            analyses_->SetTopRow(heading);
            Table().SetRow(heading);
        }
        Refresh2(false);
    });
}

void Summaries2::NutrientBtn_Click()
{
    Guard(QStringLiteral("NutrientBtn_Click"), [this] {
        const NutrientsRef nutrients = DBNutrients();
        if (!nutrients) {
            GlobalX::ErrorBox(QStringLiteral("No nutrients have been defined."));
            return;
        }
        for (int32_t index = 1; index < profileNutrientMenuCmd_.size(); ++index)
            profileNutrientMenuCmd_.at(index)->setVisible(false);
        QAction *separator = nutrientsMenu_->findChild<QAction *>(QStringLiteral("NSep"));
        for (const ViewMenuRules::NutrientMenuEntry &e : ViewMenuRules::NutrientMenuEntries(*nutrients, byNutrientId_)) {
            while (profileNutrientMenuCmd_.size() <= e.index) {
                const int32_t index = int32_t(profileNutrientMenuCmd_.size());
                auto *entry = new QAction(nutrientsMenu_);
                entry->setObjectName(QStringLiteral("ProfileNutrientMenuCmd(%1)").arg(index));
                entry->setCheckable(true);
                nutrientsMenu_->insertAction(separator, entry);
                connect(entry, &QAction::triggered, this, [this, index] { ProfileNutrientMenuCmd_Click(index); });
                profileNutrientMenuCmd_.push_back(entry);
            }
            QAction *entry = profileNutrientMenuCmd_.at(e.index);
            entry->setText(shownText(e.caption));
            entry->setData(QString::number(e.nutId));
            entry->setChecked(e.checked);
            entry->setVisible(true);
        }
        nutrientsMenu_->popup(nutrientButton_->mapToGlobal(QPoint(0, nutrientButton_->height())));
    });
}

void Summaries2::ProfileNutrientMenuCmd_Click(int32_t index)
{
    Guard(QStringLiteral("ProfileNutrientMenuCmd_Click"), [this, index] {
        if (index >= 0 && index < profileNutrientMenuCmd_.size())
            SetByNutrient(profileNutrientMenuCmd_.at(index)->data().toString().toInt());
    });
}

void Summaries2::OtherNutrientMenuCmd_Click()
{
    Guard(QStringLiteral("OtherNutrientMenuCmd_Click"), [this] {
        const std::unique_ptr<NutrientChooserPort> chooser = MakeNutrientChooser(this);
        chooser->SelectNutrient(DBNutrients(), true);
        if (!chooser->Cancelled())
            SetByNutrient(chooser->NutId());
    });
}

void Summaries2::CXTabStrip_Click()
{
    Guard(QStringLiteral("CXTabStrip_Click"), [this] { Refresh2(false); });
}

void Summaries2::SetByNutrient(int32_t nutId)
{
    const NutrientsRef nutrients = DBNutrients();
    nutrientButton_->setText(shownText(ViewMenuRules::ByNutrientCaption(nutrients.get(), nutId)));
    byNutrientId_ = nutId;
    Refresh2(false);
    analyses_->setFocus();
}

void Summaries2::ViewAddToSummaryCmd_Click()
{
    Guard(QStringLiteral("ViewAddToSummaryCmd_Click"), [this] {
        if (const NutrientsRef nutrients = DBNutrients())
            NutrientProfile::AddSelection(Table(), *nutrients);
    });
}

void Summaries2::ViewRemoveFromSummary_Click()
{
    Guard(QStringLiteral("ViewRemoveFromSummary_Click"), [this] {
        const NutrientsRef nutrients = DBNutrients();
        if (nutrients && NutrientProfile::RemoveSelection(Table(), *nutrients))
            Refresh2(true);
    });
}

void Summaries2::SelectSummaryCmd_Click()
{
    Guard(QStringLiteral("SelectSummaryCmd_Click"), [this] {
        {
            EditSummaryDlg dialog(this);
            dialog.Edit(DBNutrients());
        }
        // Confirmed or cancelled, the pane is built afresh.
        Refresh2(true);
    });
}
