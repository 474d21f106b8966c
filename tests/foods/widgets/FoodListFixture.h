// What the food search list's own tests share: a host window with a text box
// that sets the list's Filter as the user types, the database control "DB" on
// a copy of the shipped database, no pending input unless a test scripts it,
// and a nutrient data cache the tests fill with the values they want to see.
#pragma once

#include "../../dbcontrol/DBControlTestSupport.h"

#include "common/InputProbe.h"
#include "dbcontrol/DBCC.h"
#include "foods/widgets/FoodList2.h"
#include "nutrients/model/Nutrients.h"
#include "session/DataSourceFiles.h"
#include "session/ExportPublishing.h"
#include "ui/grid/widgets/GridView.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

namespace FoodListTest {

// The database's own documents' values, as a test sets them.
class FakeValues : public DataSourceFile {
public:
    void NutVal3(int32_t foodId, int32_t, float &n100, float &nmj, float &n100dw, const QString &, float &, float &,
                 QString &) override
    {
        const float value = values.value(foodId, -32.0f);
        n100 = value;
        nmj = value;
        n100dw = value;
    }
    QMap<int32_t, float> values;
};

// The nutrient data cache's build: cancelled by the user, or the fake values.
class FakeCacheBuild : public ExportPublishing {
public:
    std::shared_ptr<DataSourceFile> BuildCXS(DBClass &, bool &cancelled) override
    {
        ++builds;
        cancelled = cancel;
        if (cancel)
            return nullptr;
        return values;
    }
    bool cancel = false;
    int builds = 0;
    std::shared_ptr<FakeValues> values = std::make_shared<FakeValues>();
};

class FoodListFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Win32API::SetInputProbe([] { return false; });
        build_ = std::make_shared<FakeCacheBuild>();
        SetExportPublishing(build_);
        Publics::ResetGlobalArrays();
        form_.setObjectName(QStringLiteral("Form"));
        form_.resize(400, 300);
        auto *layout = new QVBoxLayout(&form_);
        text_ = new QLineEdit(&form_);
        text_->setObjectName(QStringLiteral("Text"));
        layout->addWidget(text_);
        list_ = new FoodList2(&form_);
        list_->setObjectName(QStringLiteral("FoodList"));
        layout->addWidget(list_, 1);
        QObject::connect(text_, &QLineEdit::textChanged, list_, [this](const QString &t) { list_->setFilter(t); });
    }
    void TearDown() override
    {
        delete db_;
        db_ = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CurrentNutrients.reset();
        Publics::ResetGlobalArrays();
        SetExportPublishing(nullptr);
        Win32API::SetInputProbe(nullptr);
    }

    // The list placed on the form as a host saves it (mode, DataSource "DB").
    void Place(int32_t mode = 0)
    {
        PropertyBag bag;
        bag.WriteProperty(QStringLiteral("DataSource"), Variant(QStringLiteral("DB")));
        bag.WriteProperty(QStringLiteral("Mode"), Variant(mode), Variant(int32_t(0)));
        list_->LoadProperties(bag);
        form_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form_));
    }
    // The database control "DB" on a copy of the shipped database.
    void OpenShippedDatabase()
    {
        CurrentNutrients.reset();
        const QString shipped = TestSupport::BinaryDir() + QStringLiteral("/Templates/Australia - Standard.CXT");
        const QString path = folder_.Path(QStringLiteral("Foods.CXB"));
        QFile::remove(path);
        ASSERT_TRUE(QFile::copy(shipped, path)) << shipped.toStdString();
        QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        db_ = new DBCC(&form_);
        db_->setObjectName(QStringLiteral("DB"));
        db_->hide();
        db_->SetDatabasePath(path);
        ASSERT_NE(db_->DBClass(), nullptr);
        // The database's own names are read once; the tests' names take their place.
        bool reloaded = false;
        db_->LoadFoodNames(false, reloaded);
        FillNames(KitchenNames());
    }
    static QStringList KitchenNames()
    {
        return {QStringLiteral("Bread, white"), QStringLiteral("Bread, wholemeal, toasted"),
                QStringLiteral("Milk, cow, skim"), QStringLiteral("Skim milk powder"), QStringLiteral("Rice, white, boiled"),
                QStringLiteral("Brown rice"), QStringLiteral("Rice bran"), QStringLiteral("Buttermilk"),
                QStringLiteral("Milk chocolate"), QStringLiteral("Apple, raw"), QStringLiteral("Apple pie"),
                QStringLiteral("Banana bread"), QStringLiteral("Carrot, raw"), QStringLiteral("Soy milk")};
    }
    // The food-name cache by code: keys 1001 on, folder "Foods", every other
    // name from the data source "NUTTAB".
    static void FillNames(const QStringList &names)
    {
        Publics::FoodNameArrays &cache = Publics::SharedFoodNames();
        cache = {};
        cache.names << QString();
        cache.keys << QString();
        cache.folders << QString();
        cache.dataSources << QString();
        cache.status.push_back(0);
        cache.icons.push_back(0);
        for (qsizetype i = 0; i < names.size(); ++i) {
            cache.names << names.at(i);
            cache.keys << QString::number(1001 + i);
            cache.folders << QStringLiteral("Foods");
            cache.dataSources << (i % 2 ? QStringLiteral("NUTTAB") : QString());
            cache.status.push_back(0);
            cache.icons.push_back(int32_t(1 + i % 4));
        }
    }
    GridModel &Grid() const { return *list_->Foods()->Model(); }
    // Waits for the next completed search pass.
    bool WaitForList(int milliseconds = 5000)
    {
        QSignalSpy changed(list_, &FoodList2::ListChanged);
        return changed.wait(milliseconds);
    }
    // The texts of column 1 of the hit rows.
    QStringList Names() const
    {
        QStringList names;
        for (int32_t row = 1; row < Grid().Rows(); ++row)
            names << Grid().TextMatrix(row, 1);
        return names;
    }

    DBControlTest::DatabaseFolder folder_;
    std::shared_ptr<FakeCacheBuild> build_;
    QWidget form_;
    QLineEdit *text_ = nullptr;
    FoodList2 *list_ = nullptr;
    DBCC *db_ = nullptr;
};

} // namespace FoodListTest
