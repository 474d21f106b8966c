// When a form switches itself off, every one of these lists goes with it: the
// inner list or combo no longer takes clicks or keys.
#include "dbadmin/lists/widgets/CaseCombo.h"
#include "dbadmin/lists/widgets/DataSourceLists.h"
#include "dbadmin/lists/widgets/NutListCtl.h"
#include "dbadmin/lists/widgets/NutrientsListBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace ListsSwitchOffTest {
namespace {

TEST(ListsOnADisabledForm, EveryInnerListIsSwitchedOff)
{
    const struct {
        const char *what;
        // Returns the common base, through which the loop initialises and disables the different
        // controls alike.
        std::function<UserControl *(QWidget *)> make;
        const char *inner;
    } cases[] = {
        {"nutrient settings", [](QWidget *p) { return new NutListCtl(p); }, "NutListbox"},
        {"nutrient categories", [](QWidget *p) { return new NutListCtl(p); }, "NGroups"},
        {"nutrients", [](QWidget *p) { return new NutrientsListBox(p); }, "Nutrients"},
        {"template names", [](QWidget *p) { return new DataSourceListBox(p); }, "ListBox"},
        {"data sources", [](QWidget *p) { return new DataSourceSelListBox(p); }, "ListBox"},
        {"letter case", [](QWidget *p) { return new CaseCombo(p); }, "Combo"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The form is the parent of the control and deletes it at the end of each round, so the
        // raw pointer needs no delete.
        QWidget form;
        UserControl *control = c.make(&form);
        control->InitNew();
        // The inner widget is found by object name, which lets the two NutListCtl cases check
        // different children of the same control.
        auto *inner = control->findChild<QWidget *>(QString::fromLatin1(c.inner));
        ASSERT_NE(inner, nullptr);
        // Without this check a list that was disabled from the start would pass the test below.
        ASSERT_TRUE(inner->isEnabled());
        control->DisableUI();
        EXPECT_FALSE(inner->isEnabled());
    }
}

} // namespace
} // namespace ListsSwitchOffTest
