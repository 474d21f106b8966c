// The Person Details dialog around a person details pane: placed as drawn,
// Enter, Escape, OK and Cancel each only hide it and leave the pane's fields as
// typed, and DisableUI reaches the pane's own controls through the pane.
#include "analysis/widgets/PersonDetailForm.h"
#include "analysis/widgets/PersonInfo.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace the_person_details_dialog_hides_and_keeps_the_pane {

// A pane with one field of its own and its own way to switch its controls off.
class Pane : public PersonInfo {
    Q_OBJECT
public:
    Pane()
    {
        weight = new QLineEdit(this);
        weight->setObjectName(QStringLiteral("Weight"));
        weight->setGeometry(10, 10, 80, 20);
    }
    Q_INVOKABLE void DisableUI()
    {
        ++disableCalls;
        setEnabled(false);
        weight->setEnabled(false);
    }
    QLineEdit *weight = nullptr;
    int disableCalls = 0;
};

class PersonDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        pane_ = new Pane;
        dialog_ = std::make_unique<PersonDetailForm>(nullptr, pane_);
    }
    void ShowAndType(const QString &text)
    {
        dialog_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog_.get()));
        pane_->weight->setFocus();
        pane_->weight->clear();
        QTest::keyClicks(pane_->weight, text);
    }

    Pane *pane_ = nullptr;
    std::unique_ptr<PersonDetailForm> dialog_;
};

TEST_F(PersonDialog, TheFormIsLaidOutAsDrawnAroundThePane)
{
    EXPECT_EQ(dialog_->windowTitle(), QStringLiteral("Person Details"));
    EXPECT_EQ(dialog_->size(), QSize(324, 156));
    EXPECT_EQ(dialog_->PersonInfo1(), pane_);
    EXPECT_EQ(pane_->objectName(), QStringLiteral("PersonInfo1"));
    EXPECT_EQ(pane_->geometry(), QRect(12, 12, 309, 101));
    EXPECT_EQ(dialog_->OKCmd()->geometry(), QRect(136, 124, 89, 25));
    EXPECT_TRUE(dialog_->OKCmd()->isDefault());
    EXPECT_EQ(dialog_->CancelCmd()->text(), QStringLiteral("Cancel"));

    // Without a pane given, the dialog hosts a person details pane of its own.
    PersonDetailForm own;
    ASSERT_NE(own.PersonInfo1(), nullptr);
    EXPECT_EQ(own.PersonInfo1()->parentWidget(), &own);
    EXPECT_EQ(own.PersonInfo1()->objectName(), QStringLiteral("PersonInfo1"));
}

TEST_F(PersonDialog, EachWayOutOnlyHidesItAndKeepsWhatWasTyped)
{
    const std::pair<const char *, std::function<void(PersonDetailForm &)>> ways[] = {
        {"Enter", [this](PersonDetailForm &) { QTest::keyClick(pane_->weight, Qt::Key_Return); }},
        {"Escape", [this](PersonDetailForm &) { QTest::keyClick(pane_->weight, Qt::Key_Escape); }},
        {"OK", [](PersonDetailForm &d) { QTest::mouseClick(d.OKCmd(), Qt::LeftButton); }},
        {"Cancel", [](PersonDetailForm &d) { QTest::mouseClick(d.CancelCmd(), Qt::LeftButton); }},
    };
    for (const auto &[way, leave] : ways) {
        ShowAndType(QStringLiteral("72.5"));
        leave(*dialog_);
        EXPECT_FALSE(dialog_->isVisible()) << way;
        EXPECT_EQ(pane_->weight->text(), QStringLiteral("72.5")) << way;
        EXPECT_EQ(dialog_->result(), 0) << way << ": the dialog records no button";
    }
}

TEST_F(PersonDialog, DisableUIReachesThePanesControlsThroughThePane)
{
    dialog_->DisableUI();
    EXPECT_FALSE(dialog_->isEnabled());
    EXPECT_EQ(pane_->disableCalls, 1);
    EXPECT_TRUE(pane_->weight->testAttribute(Qt::WA_ForceDisabled));
    EXPECT_TRUE(pane_->testAttribute(Qt::WA_ForceDisabled));
    EXPECT_TRUE(dialog_->OKCmd()->testAttribute(Qt::WA_ForceDisabled));
    EXPECT_TRUE(dialog_->CancelCmd()->testAttribute(Qt::WA_ForceDisabled));
}

} // namespace the_person_details_dialog_hides_and_keeps_the_pane

#include "the_person_details_dialog_hides_and_keeps_the_pane_gui_test.moc"
