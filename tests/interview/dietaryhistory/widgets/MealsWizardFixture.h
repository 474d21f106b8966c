// The interview wizard on a database from the standard template with the
// wizard template and its checklist: a document control that hosts the diet
// record as an editor's does, the settings in a folder of their own, the
// interview layout switch on (a test may turn it off before it builds), and
// the user's clicks on a tree's check boxes and rows.
#pragma once

#include "tests/interview/dietaryhistory/ChecklistFixture.h"
#include "tests/interview/dietaryhistory/DietHistoryDatabase.h"

#include "common/SettingsStore.h"
#include "common/StartupFlags.h"
#include "document/widgets/DocumentControl.h"
#include "interview/dietaryhistory/widgets/InterviewTreeView.h"
#include "interview/dietaryhistory/widgets/TIVENMealChecklistCtl.h"
#include "interview/dietaryhistory/widgets/TIVENMeals2.h"
#include "interview/dietaryhistory/widgets/TIVENMealsWizard.h"
#include "interview/dietaryhistory/widgets/TIVENSummaryCtl.h"

#include "common/widgets/WindowPlacementUi.h"

#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace DietHistoryTest {

class MealsWizardTest : public DietHistoryDatabase {
protected:
    void SetUp() override
    {
        DietHistoryDatabase::SetUp();
        if (HasFatalFailure())
            return;
        Win32API::SetSettingsFolders(settings.path() + QStringLiteral("/user"),
                                     settings.path() + QStringLiteral("/machine"));
        MainModule::TivenLayoutMode = true;
        Open();
        control = std::make_unique<DocumentControl>();
        control->setObjectName(QStringLiteral("Doc"));
        control->Doc()->SetDB2(&session());
        ASSERT_TRUE(control->OpenDoc(kRecord, false));
        wizard = std::make_unique<TIVENMealsWizard>();
        wizard->resize(900, 600);
    }
    void TearDown() override
    {
        wizard.reset();
        control.reset();
        MainModule::TivenLayoutMode = false;
        DietHistoryDatabase::TearDown();
    }

    // The wizard shown and bound to the diet record.
    void ShowWizard()
    {
        wizard->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(wizard.get()));
        wizard->Init(control.get());
    }
    QStringList Tabs() const
    {
        QStringList tabs;
        for (int i = 0; i < wizard->TabStrip()->count(); ++i)
            tabs << wizard->TabStrip()->tabText(i);
        return tabs;
    }
    QStringList Meals() const
    {
        QStringList meals;
        for (int k = 0; k < wizard->PageCount(); ++k)
            meals << wizard->MealCtl(k)->MealName();
        return meals;
    }
    void ClickTab(const QString &caption)
    {
        QTabBar *bar = wizard->TabStrip();
        for (int i = 0; i < bar->count(); ++i)
            if (bar->tabText(i) == caption) {
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
                return;
            }
        ADD_FAILURE() << "no tab " << caption.toStdString();
    }

    QTemporaryDir settings;
    std::unique_ptr<DocumentControl> control;
    std::unique_ptr<TIVENMealsWizard> wizard;
};

// Where the user clicks a tree: a node's row text, and its check box.
inline QTreeWidgetItem *ItemNamed(QTreeWidget *tree, const QString &text)
{
    const QList<QTreeWidgetItem *> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

inline QPoint CheckBoxOf(QTreeWidget *tree, QTreeWidgetItem *item)
{
    QStyleOptionViewItem option;
    option.initFrom(tree);
    option.rect = tree->visualItemRect(item);
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = item->text(0);
    return tree->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, tree).center();
}

inline void ClickCheckBox(QTreeWidget *tree, const QString &text)
{
    QTreeWidgetItem *item = ItemNamed(tree, text);
    ASSERT_NE(item, nullptr) << text.toStdString();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, CheckBoxOf(tree, item));
}

inline void ClickRow(QTreeWidget *tree, const QString &text)
{
    QTreeWidgetItem *item = ItemNamed(tree, text);
    ASSERT_NE(item, nullptr) << text.toStdString();
    const QRect row = tree->visualItemRect(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(row.right() - 4, row.center().y()));
}

} // namespace DietHistoryTest
