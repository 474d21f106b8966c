// The food search list on a form over a copy of the shipped database, for the
// tests of its scope, its "New ..." rows, the chosen food's values and its
// options: a few food documents added by code, a database control whose
// calculations are counted (and, for the keys a test gives, made up), settings
// of the test's own, and the "Create New" dialog replaced by a script.
#pragma once

#include "../../dbcontrol/DBControlTestSupport.h"

#include "common/ControlLookups.h"
#include "common/ProgramFolders.h"
#include "common/MessageBoxes.h"
#include "dbcontrol/DBCC.h"
#include "foods/widgets/FoodList2.h"
#include "foods/widgets/FoodListKeywordSide.h"
#include "foods/widgets/NewDocumentDialog.h"
#include "nutrients/composition/Composition.h"
#include "nutrients/model/Nutrients.h"
#include "session/DBClass.h"
#include "ui/grid/GridModel.h"
#include "ui/grid/widgets/GridView.h"

#include <QFile>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>

namespace ScopeTest {

// The shipped database's templates and folders.
constexpr int32_t kFoodRecordTemplate = 10;
constexpr int32_t kRecipeTemplate = 11;
constexpr int32_t kFoodTemplate = 12;
constexpr int32_t kIngredientTemplate = 13;
constexpr int32_t kRecipes = 5;
constexpr int32_t kFoods = 6;
constexpr int32_t kIngredients = 7;

// Food documents the tests add.
constexpr int32_t kApplePie = 100;   // a recipe
constexpr int32_t kAppleRaw = 101;   // a food
constexpr int32_t kAppleJuice = 102; // an ingredient

// A database control that counts its calculations. For a key given in `made`
// the composition is filled by the test instead of calculated.
class CountingDBCC : public DBCC {
public:
    using DBCC::DBCC;

    struct Call {
        QString key;
        QString amount;
        QString measure;
        float grams = 0;
    };

    void CalcAmount(Composition &composition, const QString &foodName, const QString &foodKey,
                    const QString &amountText, const QString &measureText, float measureGrams, const QString &frequency,
                    QString &newFoodName, QString &newFoodId, float &newMeasureGrams, int32_t &mapStatus,
                    int32_t &errorCode) override
    {
        calls.push_back({foodKey, amountText, measureText, measureGrams});
        auto made = madeUp.find(foodKey);
        if (made != madeUp.end()) {
            made->second(composition);
            return;
        }
        DBCC::CalcAmount(composition, foodName, foodKey, amountText, measureText, measureGrams, frequency, newFoodName,
                         newFoodId, newMeasureGrams, mapStatus, errorCode);
    }

    std::vector<Call> calls;
    std::map<QString, std::function<void(Composition &)>> madeUp;
};

// The "Create New" dialog as a script: records what it was asked and answers `answer`.
class ScriptedNewDocuments : public NewDocumentDialogs {
public:
    int32_t NewDoc(DBCC &, int32_t templateId, const QString &proposedName) override
    {
        asked.push_back({templateId, proposedName});
        return answer;
    }
    int32_t answer = -1;
    std::vector<std::pair<int32_t, QString>> asked;
};

// A program folder of the test's own with the build's nutrient definitions;
// the folder in use before is put back afterwards.
class ProgramFolderWithNutrients {
public:
    ProgramFolderWithNutrients() : previous_(GlobalX::ProgramFolder())
    {
        const QString program = dir_.path() + QStringLiteral("/program");
        QDir().mkpath(program);
        QFile::copy(TestSupport::BinaryDir() + QStringLiteral("/Nutrients.MDB"),
                    program + QStringLiteral("/Nutrients.MDB"));
        GlobalX::SetProgramFolderOverride(program);
    }
    ~ProgramFolderWithNutrients() { GlobalX::SetProgramFolderOverride(previous_); }
    QString Path(const QString &name) const { return dir_.path() + QLatin1Char('/') + name; }

private:
    QTemporaryDir dir_;
    QString previous_;
};

class ShippedDatabaseList : public ::testing::Test {
protected:
    void SetUp() override
    {
        CurrentNutrients.reset();
        Publics::ResetGlobalArrays();
        GlobalX::ClearRecordedMessages();
        const QString shipped = TestSupport::BinaryDir() + QStringLiteral("/Templates/Australia - Standard.CXT");
        path_ = folder_.Path(QStringLiteral("Kitchen.CXB"));
        ASSERT_TRUE(QFile::copy(shipped, path_)) << shipped.toStdString();
        QFile(path_).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        db = new CountingDBCC(&form);
        db->setObjectName(QStringLiteral("DB"));
        db->SetDatabasePath(path_);
        ASSERT_NE(db->DBClass(), nullptr);
        // The session's nutrients become the program's, as at start-up.
        ASSERT_NE(db->Nutrients(), nullptr);
        AddDocument(kApplePie, QStringLiteral("Apple pie"), kRecipeTemplate, kRecipes);
        AddDocument(kAppleRaw, QStringLiteral("Apple, raw"), kFoodTemplate, kFoods);
        AddDocument(kAppleJuice, QStringLiteral("Apple juice"), kIngredientTemplate, kIngredients);
        dialogs = std::make_shared<ScriptedNewDocuments>();
        SetNewDocumentDialogs(dialogs);
        list = new FoodList2(&form);
        list->setObjectName(QStringLiteral("FoodList"));
        list->SetDatabaseControl(db);
        form.resize(600, 400);
        list->setGeometry(0, 0, 600, 400);
        form.show();
    }

    void TearDown() override
    {
        SetNewDocumentDialogs(nullptr);
        SetFoodListKeywordSide(nullptr);
        delete list;
        list = nullptr;
        if (db)
            db->SetDatabasePath(QString());
        Publics::ResetGlobalArrays();
        CurrentNutrients.reset();
    }

    void AddDocument(int32_t id, const QString &name, int32_t templateId, int32_t folder, bool announce = true)
    {
        db->ExecuteSQL(QStringLiteral("INSERT INTO Documents (ID, FolderId, BasedOnTemplateID, Icon, Name, DocType) "
                                      "VALUES (%1, %2, %3, 1, '%4', 1);")
                           .arg(id)
                           .arg(folder)
                           .arg(templateId)
                           .arg(QString(name).replace(QLatin1Char('\''), QStringLiteral("''"))));
        // As a save does: the cache sees the change at its next check.
        if (announce)
            db->TouchUpdateID();
    }

    // Types the filter as a host does and waits until the pass has completed.
    void Search(const QString &filter)
    {
        list->setFilter(filter);
        EXPECT_TRUE(QTest::qWaitFor([this] { return list->IsFilterComplete(); }, 5000)) << filter.toStdString();
        // A pass the scope scheduled may still be due; let it run too.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !list->FilterTimer()->isActive(); }, 5000));
    }

    GridModel &Rows() const { return *list->Foods()->Model(); }
    QString Cell(int32_t row, int32_t col) const { return Rows().TextMatrix(row, col); }
    // The shown names of the rows after the header.
    QStringList Names() const
    {
        QStringList names;
        for (int32_t row = 1; row < Rows().Rows(); ++row)
            names << Cell(row, 1);
        return names;
    }
    int32_t RowOf(const QString &name) const
    {
        for (int32_t row = 1; row < Rows().Rows(); ++row)
            if (Cell(row, 1) == name)
                return row;
        return -1;
    }
    // The food row made current, as a host's arrow keys do.
    void Choose(const QString &name)
    {
        const int32_t row = RowOf(name);
        ASSERT_GT(row, 0) << name.toStdString();
        list->setListIndex(row);
    }

    CommonTest::SettingsSandbox settings_;
    ProgramFolderWithNutrients folder_;
    QString path_;
    QWidget form;
    CountingDBCC *db = nullptr;
    FoodList2 *list = nullptr;
    std::shared_ptr<ScriptedNewDocuments> dialogs;
};

} // namespace ScopeTest
