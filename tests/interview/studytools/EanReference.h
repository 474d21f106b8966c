// The EAN data manager's world for its tests: the reference database, the
// folder of product text files and the brands file in a folder of the test's
// own (the settings point at them), text files written by code one product a
// row, bars that count what the steps tell them, the boxes answered by a
// script, and any table of the reference database read back as texts.
#pragma once

#include "StudyDatabase.h"
#include "tests/session/SessionTestSupport.h"

#include "common/SettingsStore.h"
#include "common/TextConversions.h"
#include "data/access/DAODBEngine.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyRecordset.h"
#include "interview/studytools/EanProductCodes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <functional>
#include <gtest/gtest.h>

namespace EanTest {

// One product row of a text file: column A the code, C the company, L the
// brand and P the name.
struct ProductLine {
    int row;
    QString code;
    QString name;
    QString brand = {};
    QString company = {};
};

// Counts what a step tells one of its bars.
class CountingBar : public EanStepBar {
public:
    void SetMax(int32_t maximum) override { maxima << maximum; }
    void start() override { ++starts; }
    void Increment() override { ++increments; }
    void SetActionName(const QString &name) override { names << name; }
    void SetVisible(bool on) override { visible = on; }
    QList<int32_t> maxima;
    QStringList names;
    int starts = 0;
    int increments = 0;
    bool visible = false;
};

class EanReference : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir().mkpath(TextFolder());
        Win32API::WriteSetting(EanSettings::Section, EanSettings::ReferenceDatabaseValue, Variant(ReferencePath()));
        Win32API::WriteSetting(EanSettings::Section, EanSettings::TextFolderValue, Variant(TextFolder()));
        Win32API::WriteSetting(EanSettings::Section, EanSettings::BrandsFileValue, Variant(BrandsPath()));
        Win32API::WriteSetting(EanSettings::Section, EanSettings::DatabaseProgramValue, Variant(QString()));
        codes.SetBars(&progress, &fileProgress);
        codes.SetEventPump([this] {
            ++pumps;
            if (onPump)
                onPump();
        });
    }

    QString ReferencePath() const { return folder.Path(QStringLiteral("reference/EANReference.CXB")); }
    QString TextFolder() const { return folder.Path(QStringLiteral("text")); }
    QString TextPath(const QString &name) const { return TextFolder() + QLatin1Char('/') + name; }
    QString BrandsPath() const { return folder.Path(QStringLiteral("download/brands.cxp")); }

    // A product text file under the text folder: the marker in A1, headings in
    // row 2, then the lines, each of sixteen tab-separated cells.
    void WriteTextFile(const QString &relative, const QVector<ProductLine> &lines,
                       const QString &marker = QStringLiteral("PIF"))
    {
        QMap<int, QStringList> rows;
        const auto put = [&rows](int row, int column, const QString &text) {
            QStringList &cells = rows[row];
            while (cells.size() < 16)
                cells << QString();
            cells[column - 1] = text;
        };
        put(1, 1, marker);
        put(2, 1, QStringLiteral("GTIN"));
        put(2, 16, QStringLiteral("Product name"));
        for (const ProductLine &line : lines) {
            put(line.row, 1, line.code);
            put(line.row, 3, line.company);
            put(line.row, 12, line.brand);
            put(line.row, 16, line.name);
        }
        QByteArray bytes;
        for (int row = 1; row <= rows.lastKey(); ++row)
            bytes += rows.value(row).join(QLatin1Char('\t')).toUtf8() + "\r\n";
        const QString path = TextPath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A statement on the reference database, made with its tables by a first
    // step when it has none yet.
    void Reference(const QString &sql, const QVector<Variant> &values = {})
    {
        auto db = DAODBEngine::OpenDatabase(ReferencePath(), false, false, false, false);
        db->Execute(sql, Variant(int32_t(128)), values);
        db->CloseDB();
    }
    // The reference database with its four tables and nothing in them.
    void MakeReference()
    {
        boxes.shown.clear();
        ASSERT_NO_THROW(codes.CompileBaseProducts());
        boxes.shown.clear();
        progress = CountingBar();
        fileProgress = CountingBar();
    }
    // A product as the import stores it, with its category description.
    void AddProduct(const QString &code, const QString &name, const QString &brand, const QString &category)
    {
        Reference(QStringLiteral("INSERT INTO Products (GTIN, Name, Brand, UnspcDescription) VALUES (?, ?, ?, ?)"),
                  {Variant(code), Variant(name), brand.isEmpty() ? Variant::Null() : Variant(brand),
                   category.isEmpty() ? Variant::Null() : Variant(category)});
    }
    void AddCategory(int32_t id, const QString &name)
    {
        Reference(QStringLiteral("INSERT INTO Categories (CategoryID, EANName) VALUES (?, ?)"),
                  {Variant(id), Variant(name)});
    }

    // Each row of the query as its columns' texts joined by "|" ("" for Null).
    QStringList Rows(const QString &sql) { return StudyTest::QueryRows(ReferencePath(), sql); }
    QStringList Products() { return Rows(QStringLiteral("SELECT GTIN, Name, company, Brand FROM Products ORDER BY GTIN")); }

    SessionTest::Folder folder;
    SessionTest::Boxes boxes;
    CountingBar progress;
    CountingBar fileProgress;
    int pumps = 0;
    std::function<void()> onPump;
    EanProductCodes codes;
};

} // namespace EanTest
