// The reference values the build ships, installed for a window's test as the
// loader installs them, and a person typed into the person details pane by
// clicks and keys as a dietitian does.
#pragma once

#include "analysis/reference/ReferenceFacades.h"
#include "analysis/reference/ReferenceFileValues.h"
#include "analysis/widgets/PersonInfo.h"
#include "common/ProgramFolders.h"
#include "session/ReferenceValues.h"
#include "TestSupport.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace MainWinDocumentTest {

// Copies the shipped file into the program's Data folder (the test's own) and
// installs the facades and the file reader; call before the window starts.
inline void InstallShippedReferenceValues()
{
    const QString name = QStringLiteral("/Nutrient Reference Values for Australia and New Zealand.CXX");
    ASSERT_TRUE(QFile::copy(TestSupport::BinaryDir() + QStringLiteral("/Data") + name, GlobalX::DataFolder() + name));
    InstallReferenceFacades();
    InstallReferenceFileValues();
}

inline void RemoveReferenceValues()
{
    SetReferenceValues(nullptr);
    SetReferenceGoals(nullptr);
}

struct TypedPerson {
    QString age;
    QString sex;
    QString weight;
    QString height;
    // The shipped activity level whose name starts so ("1.6").
    QString level;
};

// Types the person into the pane, each box clicked first, each list stepped to
// its entry with the keys; returns once the pane has worked out her figures.
inline void TypePerson(PersonInfo *pane, const TypedPerson &person)
{
    ASSERT_TRUE(pane->isVisible()) << "the General tab shows the person details";
    auto typeInto = [pane](const char *name, const QString &text) {
        auto *box = pane->findChild<QLineEdit *>(QLatin1String(name));
        ASSERT_NE(box, nullptr) << name;
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClicks(box, text);
    };
    auto choose = [pane](const char *name, auto matches) {
        auto *list = pane->findChild<QComboBox *>(QLatin1String(name));
        ASSERT_NE(list, nullptr) << name;
        int wanted = -1;
        for (int i = 0; i < list->count() && wanted < 0; ++i)
            if (matches(list->itemText(i)))
                wanted = i;
        ASSERT_GE(wanted, 0) << name << " offers no such entry among " << list->count();
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Home);
        for (int step = list->currentIndex() < 0 ? -1 : list->currentIndex(); step < wanted; ++step)
            QTest::keyClick(list, Qt::Key_Down);
        ASSERT_EQ(list->currentIndex(), wanted) << name;
    };
    ASSERT_NO_FATAL_FAILURE(typeInto("Age", person.age));
    ASSERT_NO_FATAL_FAILURE(choose("Sex", [&](const QString &t) { return t == person.sex; }));
    ASSERT_NO_FATAL_FAILURE(typeInto("Weight", person.weight));
    ASSERT_NO_FATAL_FAILURE(typeInto("PHeight", person.height));
    ASSERT_NO_FATAL_FAILURE(choose("EENAme", [&](const QString &t) { return t.startsWith(person.level); }));
    auto *energy = pane->findChild<QLineEdit *>(QStringLiteral("EEBox"));
    ASSERT_TRUE(QTest::qWaitFor([energy] { return !energy->text().isEmpty(); }, 3000));
}

} // namespace MainWinDocumentTest
