// What the question controls' tests share: the interview layout switch on for
// the test's length (the meal pages exist only with it), a meal's checklist and
// summary built by code, a caption read back from its labels, and clicks on a
// list row or on a tree item's check box as the user makes them.
#pragma once

#include "tests/common/PrintQString.h"
#include "tests/interview/dietaryhistory/ChecklistFixture.h"

#include "common/StartupFlags.h"
#include "interview/dietaryhistory/widgets/SmartLabel.h"

#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace DietHistoryTest {

class InterviewLayoutOn : public ::testing::Test {
protected:
    InterviewLayoutOn() { MainModule::TivenLayoutMode = true; }
    ~InterviewLayoutOn() override { MainModule::TivenLayoutMode = false; }
};

// The shown runs of a caption, a bold one in asterisks: "What types of |*Bread*|…".
inline QString ShownCaption(const SmartLabel &label)
{
    QStringList runs;
    for (const QLabel *run : label.Labels())
        if (!run->isHidden())
            runs << (run->font().bold() ? QStringLiteral("*%1*").arg(run->text()) : run->text());
    return runs.join(QLatin1Char('|'));
}

inline void ClickRow(QListWidget &list, int row)
{
    QListWidgetItem *item = list.item(row);
    ASSERT_NE(item, nullptr) << row;
    list.scrollToItem(item);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(item).center());
}

inline QListWidgetItem *RowCaptioned(QListWidget &list, const QString &caption)
{
    const QList<QListWidgetItem *> found = list.findItems(caption, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.front();
}

// Where the item's check box is drawn.
inline QRect CheckBoxOf(QTreeWidget &view, QTreeWidgetItem *item)
{
    QStyleOptionViewItem option;
    option.initFrom(view.viewport());
    option.widget = &view;
    option.rect = view.visualItemRect(item);
    option.features |= QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = item->text(0);
    option.checkState = item->checkState(0);
    option.font = view.font();
    option.fontMetrics = QFontMetrics(view.font());
    return view.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &view);
}

inline void ClickCheckBox(QTreeWidget &view, QTreeWidgetItem *item)
{
    ASSERT_NE(item, nullptr);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, CheckBoxOf(view, item).center());
}

// The tree's items as "a > b" paths, a trailing "*" when ticked and "+" when
// open with items under it.
inline QStringList ShownTree(QTreeWidget &view)
{
    QStringList out;
    std::function<void(QTreeWidgetItem *, const QString &)> walk = [&](QTreeWidgetItem *item, const QString &prefix) {
        const QString path = prefix.isEmpty() ? item->text(0) : prefix + QStringLiteral(" > ") + item->text(0);
        out << path + (item->checkState(0) == Qt::Checked ? QStringLiteral("*") : QString()) +
                   (item->isExpanded() && item->childCount() > 0 ? QStringLiteral("+") : QString());
        for (int i = 0; i < item->childCount(); ++i)
            walk(item->child(i), path);
    };
    for (int i = 0; i < view.topLevelItemCount(); ++i)
        walk(view.topLevelItem(i), QString());
    return out;
}

} // namespace DietHistoryTest
