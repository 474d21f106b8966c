// Navigation and menus: the arrow buttons and the view menu with its categories,
// the table's menu and keys, the ingredient list's nutrient menu, and the
// nutrient profile's add, remove and edit commands.
#include "analysis/widgets/Summaries2.h"

#include <QAction>
#include <QMenu>

void Summaries2::setUpMenus()
{
    static const char *const captions[] = {"General", "Profile", "All Components", "EER,EAR,AI,UL", "SDT",
                                           "RDI", "Goals", "Label", "Ingredient List", "Daily Intakes (%)"};
    for (int32_t index = 0; index <= LastViewEntry; ++index) {
        QAction *entry = profilesMenu_->addAction(QString::fromLatin1(captions[index]));
        entry->setObjectName(QStringLiteral("Profiles(%1)").arg(index));
        profiles_.push_back(entry);
    }
    profilesSeparator_ = profilesMenu_->addSeparator();
    profilesSeparator_->setObjectName(QStringLiteral("sep"));
}

void Summaries2::NextViewButton_Click() {}
void Summaries2::PreviousViewButton_Click() {}
void Summaries2::AnalysesViewButton_MouseDown() {}
void Summaries2::ShowProfilesMenu() {}
void Summaries2::SetProfilesMenu() {}
void Summaries2::SetListMenu() {}

void Summaries2::Analyses_MouseDown(int button, int shift, double x, double y)
{
    (void)button;
    (void)shift;
    (void)x;
    (void)y;
}

void Summaries2::Analyses_KeyDown(int &keyCode, int shift)
{
    (void)keyCode;
    (void)shift;
}

void Summaries2::Analyses_AfterScroll() {}
void Summaries2::DropDownBtn_Click() {}
void Summaries2::Profiles_Click(int32_t index) { (void)index; }
void Summaries2::Categories_Click(int32_t index) { (void)index; }
void Summaries2::NutrientBtn_Click() {}
void Summaries2::ProfileNutrientMenuCmd_Click(int32_t index) { (void)index; }
void Summaries2::OtherNutrientMenuCmd_Click() {}
void Summaries2::CXTabStrip_Click() {}
void Summaries2::SetByNutrient(int32_t nutId) { (void)nutId; }
void Summaries2::ViewAddToSummaryCmd_Click() {}
void Summaries2::ViewRemoveFromSummary_Click() {}
void Summaries2::SelectSummaryCmd_Click() {}
