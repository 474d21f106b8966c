// The EAN data manager's steps over the reference database: the text import
// (row by row, a code stored once, a failed store told and passed over), the
// compile of base products (one transaction, rolled back by any error) and the
// brands file written through BrandDS, which replaces the old file only with a
// complete new one.
#include "interview/studytools/EanProductCodes.h"

#include "common/CxError.h"
#include "common/FilesAndPaths.h"
#include "common/MessageBoxes.h"
#include "common/ProductIdentity.h"
#include "common/ProgramFolders.h"
#include "common/SettingsStore.h"
#include "common/TextConversions.h"
#include "common/diagnostics/DebugMod.h"
#include "common/spreadsheet/SpreadsheetWorkbook.h"
#include "data/access/DAODBEngine.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "data/access/TransactionScope.h"
#include "datasources/BrandDS.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QProcess>

namespace {

// Columns of a product text file.
constexpr int kEanCodeColumn = 1;     // A
constexpr int kEanCompanyColumn = 3;  // C
constexpr int kEanBrandColumn = 12;   // L
constexpr int kEanNameColumn = 16;    // P
// Rows 1 and 2 hold no products: A1 carries the "PIF" mark that ImportProductTextFile tests for.
// The row also sets the lowest row in which that method looks for a left-over code.
constexpr int kEanFirstProductRow = 3;

// The reference database's tables, made when a file lacks them.
struct EanTable {
    const char *name;
    const char *definition;
};
// Products has no key, so a repeated GTIN there is held back only by mStoredCodes. EANProductCodes
// does have one, on ProductCode, and CompileBaseProducts relies on it to refuse a code a second
// time.
constexpr EanTable kEanTables[] = {
    {"Products", "CREATE TABLE Products (GTIN TEXT(50), Name TEXT(255), company TEXT(255), Brand TEXT(100), "
                 "UnspcDescription TEXT(255))"},
    {"Categories", "CREATE TABLE Categories (CategoryID LONG CONSTRAINT PrimaryKey PRIMARY KEY, EANName TEXT(255))"},
    {"BaseProducts",
     "CREATE TABLE BaseProducts (id LONG CONSTRAINT PrimaryKey PRIMARY KEY, Name TEXT(255), Brand TEXT(100), "
     "CategoryID LONG)"},
    {"EANProductCodes",
     "CREATE TABLE EANProductCodes (ProductCode TEXT(50) CONSTRAINT PrimaryKey PRIMARY KEY, baseproductid LONG)"},
};

// The inner join drops a product whose UnspcDescription equals no EANName, and gives a product
// once for each category row it matches. The aliases let the fields be fetched by their plain
// names.
const QString kEanBaseProductsQuery =
    QStringLiteral("SELECT Products.Name AS Name,Products.GTIN AS GTIN, Products.Brand AS Brand, "
                   "Categories.CategoryID AS CategoryID"
                   " FROM Products INNER JOIN Categories ON Products.UnspcDescription = Categories.EANName;");

// The per-user data folder, each level found in any letter case, then the
// relative path's levels the same way.
QString eanUnderDataFolder(const QString &relative)
{
    // SkipEmptyParts lets a doubled or trailing slash in a setting add no level: "EAN//Text/"
    // gives the same two levels as "EAN/Text".
    QStringList levels = {QStringLiteral("Ombrix Software"), GlobalX::ProductTitle()};
    levels += relative.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString path = GlobalX::DataRoot();
    // A level that is not found is added as spelled, so the result may name something that does
    // not exist yet. Callers that write make the folder themselves with mkpath.
    for (const QString &level : levels) {
        const QString found = GlobalX::LocateNamedFile(path, level);
        path = found.isEmpty() ? path + QLatin1Char('/') + level : found;
    }
    return path;
}

QString eanLocation(const QString &value, const QString &fallback)
{
    // A value of blanks only counts as unset and gives the fallback. An absolute path is used as
    // it stands; a relative one, the fallback included, goes under the data folder.
    const QString set = Win32API::ReadSetting(EanSettings::Section, value, Variant(QString()),
                                              Win32API::SettingType::Text)
                            .trimmed();
    const QString relative = set.isEmpty() ? fallback : set;
    return QDir::isAbsolutePath(relative) ? relative : eanUnderDataFolder(relative);
}

// Hides both bars when a step ends, however it ends.
class EanBarsHidden {
public:
    EanBarsHidden(EanStepBar *a, EanStepBar *b) : a_(a), b_(b) {}
    ~EanBarsHidden()
    {
        for (EanStepBar *bar : {a_, b_})
            if (bar)
                bar->SetVisible(false);
    }
    // A copy would hide the bars when it went out of scope, in the middle of the step, so copying
    // is ruled out.
    EanBarsHidden(const EanBarsHidden &) = delete;
    EanBarsHidden &operator=(const EanBarsHidden &) = delete;

private:
    // The bars are borrowed and must outlive the step. Either may be null, which the destructor
    // checks.
    EanStepBar *a_;
    EanStepBar *b_;
};

} // namespace

namespace EanSettings {

QString ReferenceDatabasePath()
{
    return eanLocation(ReferenceDatabaseValue, QStringLiteral("EAN/EANReference.CXB"));
}

QString TextFolder()
{
    return eanLocation(TextFolderValue, QStringLiteral("EAN/Text"));
}

QString BrandsFilePath()
{
    return eanLocation(BrandsFileValue, QStringLiteral("downloaddata/brands.cxp"));
}

QString DatabaseProgram()
{
    // Unlike the three locations, this value is not put under the data folder, so a bare program
    // name stays as typed. An empty result means no program is set, which OpenInDatabaseProgram
    // tests.
    return Win32API::ReadSetting(Section, DatabaseProgramValue, Variant(QString()), Win32API::SettingType::Text)
        .trimmed();
}

} // namespace EanSettings

EanProductCodes::EanProductCodes() = default;

EanProductCodes::~EanProductCodes()
{
    // A step that ends by an exception skips its own CloseRS and leaves mTarget set. It is closed
    // here, while mReferenceDB still exists, or by the next openReferenceDatabase.
    if (mTarget)
        mTarget->CloseRS();
}

void EanProductCodes::SetBars(EanStepBar *progress, EanStepBar *fileProgress)
{
    mProgress = progress;
    mFileProgress = fileProgress;
}

void EanProductCodes::SetEventPump(std::function<void()> pump)
{
    mPump = std::move(pump);
}

void EanProductCodes::letEventsRun()
{
    if (mPump)
        mPump();
    else
        DebugMod::SafeDoEvents();
}

void EanProductCodes::show(EanStepBar *bar, bool visible)
{
    if (bar)
        bar->SetVisible(visible);
}

bool EanProductCodes::openReferenceDatabase(bool forWriting)
{
    // The recordset belongs to the database about to be dropped, so it is closed and released
    // before mReferenceDB is.
    if (mTarget)
        mTarget->CloseRS();
    mTarget.reset();
    mReferenceDB.reset();
    const QString path = EanSettings::ReferenceDatabasePath();
    switch (DAODBEngine::KindOfFile(path)) {
    case DAODBEngine::FileKind::Access:
        if (forWriting) {
            GlobalX::ErrorBox(QStringLiteral("The EAN reference database ") + path +
                              QStringLiteral(" is a Microsoft Access file, which this program can read but not "
                                             "write."));
            return false;
        }
        // An Access file returns here, before the table check below, because missing tables could
        // not be made in it. A reading step therefore needs its table to be in the file already.
        mReferenceDB = DAODBEngine::OpenDatabase(path, false, true, false, true);
        return true;
    case DAODBEngine::FileKind::Missing:
        QDir().mkpath(QFileInfo(path).absolutePath());
        DAODBEngine::CreateDatabase(path);
        // The new file is empty at this point; it is opened below like an existing one, and the
        // loop there gives it its tables.
        break;
    default:
        break;
    }
    mReferenceDB = DAODBEngine::OpenDatabase(path, false, false, false, true);
    // The check runs on each open of a writable file, for reading steps too, so CompileBrandsFile
    // on a new database finds an empty BaseProducts instead of failing on a missing table.
    for (const EanTable &table : kEanTables)
        if (!GlobalDBFunctions::TableExists(*mReferenceDB, QString::fromLatin1(table.name)))
            mReferenceDB->Execute(QString::fromLatin1(table.definition));
    return true;
}

void EanProductCodes::ImportTextFiles()
{
    if (!GlobalX::AskYesNo(ImportQuestion))
        return;
    // Products are emptied only when there is something to read them from.
    const QString folder = EanSettings::TextFolder();
    if (!QFileInfo(folder).isDir()) {
        GlobalX::ErrorBox(QStringLiteral("Cannot find the folder of EAN text files ") + folder);
        return;
    }
    if (!openReferenceDatabase(true))
        return;
    const EanBarsHidden hidden(mProgress, mFileProgress);
    mStopRequested = false;
    // The set stands for the contents of Products, so it must be cleared whenever the table is
    // emptied. Codes left from an earlier import would make their rows be skipped.
    mStoredCodes.clear();
    mNotReadToTheEnd.clear();
    // The delete is outside the transactions of the single files: an import that is stopped keeps
    // the files read so far and does not bring the old products back.
    mReferenceDB->Execute(QStringLiteral("DELETE FROM Products;"), Variant(int32_t(128)));
    // This must be open before the folder walk, since ImportProductTextFile returns without a word
    // when mTarget is null.
    mTarget = mReferenceDB->OpenRecordset(QStringLiteral("Products"), RecordsetType::Dynaset);
    ImportTextFolder(folder);
    mTarget->CloseRS();
    mTarget.reset();
    if (!mNotReadToTheEnd.isEmpty())
        GlobalX::InformationBox(QStringLiteral("These text files may hold products after the rows that were read "
                                               "(a name in row %1, or a code after the last name):\r\n\r\n")
                                    .arg(LastRowRead) +
                                mNotReadToTheEnd.join(QStringLiteral("\r\n")));
}

void EanProductCodes::ImportTextFolder(const QString &folder)
{
    const QDir dir(folder);
    const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    show(mProgress, true);
    if (mProgress) {
        // The bar counts the files of this folder alone, whatever their type: three text files and
        // two others give a maximum of 5, and a skipped file still moves the bar on.
        mProgress->SetMax(int32_t(files.size()));
        mProgress->SetActionName(QFileInfo(folder).fileName());
        mProgress->start();
    }
    for (const QFileInfo &file : files) {
        ImportProductTextFile(file.filePath());
        if (mProgress)
            mProgress->Increment();
        // Stop can only be heard while events run, so the flag is read straight after this call.
        letEventsRun();
        if (mStopRequested) {
            show(mProgress, false);
            return;
        }
    }
    // A linked folder could lead back up the tree: only real subfolders are read.
    const QFileInfoList subfolders =
        dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo &subfolder : subfolders) {
        // A stop inside a nested call shows up here when that call returns, so the whole walk
        // unwinds without opening another folder.
        if (mStopRequested)
            break;
        ImportTextFolder(subfolder.filePath());
    }
    show(mProgress, false);
}

void EanProductCodes::ImportProductTextFile(const QString &path)
{
    if (GlobalX::FileExtension(path).compare(QLatin1String("TXT"), Qt::CaseInsensitive) != 0 || !mReferenceDB ||
        !mTarget || path.isEmpty())
        return;
    const SpreadsheetWorkbook book = SpreadsheetWorkbook::Open(path);
    // Reads sheet 1 with blanks trimmed, so a cell holding only spaces counts as empty in the
    // tests below.
    const auto cell = [&book](int row, int column) { return GlobalX::TrimBlanks(book.Cell(1, row, column)); };
    if (cell(1, 1).compare(QLatin1String("PIF"), Qt::CaseInsensitive) != 0)
        return;
    // Searches upward for the last row with a name. With names down to row 7, last is 7 and the
    // check below looks for a code in A8. With no name at all last is 0, max(0, 2) + 1 makes it
    // look in A3, and the row loop does not run.
    int last = LastRowRead;
    while (last > 0 && cell(last, kEanNameColumn).isEmpty())
        --last;
    // Column A is to end where column P ends, and no name to reach the last row read.
    if (!cell(LastRowRead, kEanNameColumn).isEmpty() ||
        !cell(std::max(last, kEanFirstProductRow - 1) + 1, kEanCodeColumn).isEmpty())
        mNotReadToTheEnd << path;

    show(mFileProgress, true);
    if (mFileProgress) {
        mFileProgress->SetMax(last);
        mFileProgress->SetActionName(GlobalX::FileBaseName(path));
        mFileProgress->start();
    }
    letEventsRun();
    // Brand is cut to the size of its field before it is stored: if that size is 100, a brand of
    // 130 characters keeps its first 100.
    const int32_t brandSize = mTarget->Fields()->Item(QStringLiteral("Brand"))->Size();
    // A file's rows are committed together when the file ends (or stops), which
    // spares the disk a commit a row; a failed store still fails alone.
    TransactionScope<MyDatabase> fileRows(*mReferenceDB);
    for (int row = kEanFirstProductRow; row <= last; ++row) {
        if (mFileProgress)
            mFileProgress->Increment();
        letEventsRun();
        // Leaving by break still reaches the Commit after the loop, so the rows stored before the
        // stop are kept.
        if (mStopRequested)
            break;
        // A row without a code (a blank line between products) has nothing to
        // store; codes compare as the table's text does, without regard to case.
        const QString code = cell(row, kEanCodeColumn);
        // Folding makes "ab12" and "AB12" one key, so the second is skipped; the table receives
        // the code as first written.
        const QString key = code.toCaseFolded();
        if (code.isEmpty() || mStoredCodes.contains(key))
            continue;
        try {
            mTarget->AddNew();
            auto fields = mTarget->Fields();
            fields->Item(QStringLiteral("GTIN"))->setValue(Variant(code));
            GlobalDBFunctions::SetFieldString(*fields->Item(QStringLiteral("Name")), cell(row, kEanNameColumn));
            GlobalDBFunctions::SetFieldString(*fields->Item(QStringLiteral("company")), cell(row, kEanCompanyColumn));
            GlobalDBFunctions::SetFieldString(*fields->Item(QStringLiteral("Brand")),
                                              cell(row, kEanBrandColumn).left(brandSize));
            mTarget->Update();
            // The key is added only after Update has succeeded, so a code whose store failed can
            // still be stored from a later row.
            mStoredCodes.insert(key);
        } catch (const CxError &e) {
            GlobalX::ErrorBox(QStringLiteral("cannot load data: ") + e.Description());
        }
    }
    fileRows.Commit();
    show(mFileProgress, false);
}

void EanProductCodes::CompileBaseProducts()
{
    if (!GlobalX::AskYesNo(CompileBaseQuestion))
        return;
    if (!openReferenceDatabase(true))
        return;
    const EanBarsHidden hidden(mProgress, mFileProgress);
    // The old base products and codes go in the same transaction as the new
    // ones come, so an error leaves both tables as they were.
    TransactionScope<MyDatabase> transaction(*mReferenceDB);
    mReferenceDB->Execute(QStringLiteral("DELETE FROM BaseProducts;"), Variant(int32_t(128)));
    mReferenceDB->Execute(QStringLiteral("DELETE FROM EANProductCodes;"), Variant(int32_t(128)));
    auto codes = mReferenceDB->OpenRecordset(QStringLiteral("EANProductCodes"), RecordsetType::Dynaset);
    auto products = mReferenceDB->OpenRecordset(kEanBaseProductsQuery, RecordsetType::Snapshot);
    mTarget = mReferenceDB->OpenRecordset(QStringLiteral("BaseProducts"), RecordsetType::Dynaset);

    show(mProgress, true);
    // A DAO recordset counts only the records it has visited, so going to the last one makes
    // RecordCount complete for the bar. An empty recordset has no last record to move to, hence
    // the test.
    if (!products->EOF_()) {
        products->MoveLAst();
        products->MoveFirst();
    }
    if (mProgress)
        mProgress->SetMax(products->RecordCount());
    // Ids run from 1 in the order bases are first met, and are given out anew by each compile, so
    // a base product may change its id from one compile to the next.
    int32_t id = 1;
    QHash<QString, int32_t> idOfBase;
    // The four field objects are fetched once and read the current record, so they follow
    // MoveNext.
    auto name = products->Fields()->Item(QStringLiteral("Name"));
    auto code = products->Fields()->Item(QStringLiteral("GTIN"));
    auto brand = products->Fields()->Item(QStringLiteral("Brand"));
    auto category = products->Fields()->Item(QStringLiteral("CategoryID"));
    for (; !products->EOF_(); products->MoveNext()) {
        const QString productName = GlobalDBFunctions::FieldString(*name, QString());
        // Names are grouped by the exact cleaned text. A name that cleaning empties stands as its
        // own base, so it is not lumped together with others that were emptied.
        QString base = CleanProductDescription(productName);
        if (base.isEmpty())
            base = productName;
        auto known = idOfBase.constFind(base);
        if (known == idOfBase.constEnd()) {
            // insert returns the new entry's position, so known.value() below is the base's id
            // whether it was just made or met before.
            known = idOfBase.insert(base, id);
            mTarget->AddNew();
            auto fields = mTarget->Fields();
            fields->Item(QStringLiteral("id"))->setValue(Variant(id));
            GlobalDBFunctions::SetFieldString(*fields->Item(QStringLiteral("Name")), base);
            // Brand and category come from the first product met with this base. If codes 111 and
            // 222 both clean to the first base, one row with id 1 is written from 111's product,
            // both codes map to 1, and the next new base gets 2.
            fields->Item(QStringLiteral("Brand"))->setValue(brand->value());
            fields->Item(QStringLiteral("CategoryID"))->setValue(category->value());
            mTarget->Update();
            ++id;
        }
        // Only the code's store is guarded. An error while writing the base product above leaves
        // the method before Commit, and both tables keep their old rows.
        try {
            codes->AddNew();
            codes->Fields()->Item(QStringLiteral("ProductCode"))->setValue(code->value());
            codes->Fields()->Item(QStringLiteral("baseproductid"))->setValue(Variant(known.value()));
            codes->Update();
        } catch (const CxError &) {
            // A code stored once already (or none) maps nothing more.
        }
        if (mProgress)
            mProgress->Increment();
    }
    transaction.Commit();
    show(mProgress, false);
    products->CloseRS();
    codes->CloseRS();
    mTarget->CloseRS();
    mTarget.reset();
}

void EanProductCodes::CompileBrandsFile()
{
    if (!GlobalX::AskYesNo(CompileBrandsQuestion))
        return;
    // Passing false lets this step work from an Access file as well, since it only reads the
    // database.
    if (!openReferenceDatabase(false))
        return;
    const EanBarsHidden hidden(mProgress, mFileProgress);
    mTarget = mReferenceDB->OpenRecordset(QStringLiteral("BaseProducts"), RecordsetType::Snapshot);
    const QString path = EanSettings::BrandsFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    BrandDS brands;
    brands.Init(path, true, true);
    if (!mTarget->EOF_()) {
        mTarget->MoveLAst();
        mTarget->MoveFirst();
    }
    const int32_t count = mTarget->RecordCount();
    // Room is made for exactly count entries, at positions 1 to count. The loop below tests
    // position as well as the end of the recordset, so it cannot add past them.
    brands.Alloc(count);
    show(mProgress, true);
    if (mProgress)
        mProgress->SetMax(count);
    auto name = mTarget->Fields()->Item(QStringLiteral("Name"));
    auto brand = mTarget->Fields()->Item(QStringLiteral("Brand"));
    auto id = mTarget->Fields()->Item(QStringLiteral("id"));
    for (int32_t position = 1; !mTarget->EOF_() && position <= count; ++position, mTarget->MoveNext()) {
        brands.Add(position, GlobalDBFunctions::FieldString(*name, QString()),
                   GlobalDBFunctions::FieldString(*brand, QString()), QString(),
                   GlobalDBFunctions::FieldLong(*id, 0));
        if (mProgress)
            mProgress->Increment();
    }
    show(mProgress, false);
    mTarget->CloseRS();
    mTarget.reset();
    // Saving comes last, after all entries are added, so an error while reading the base products
    // leaves before the save.
    brands.SaveAs(path);
}

void EanProductCodes::OpenInDatabaseProgram()
{
    const QString program = EanSettings::DatabaseProgram();
    // An unset program is caught before a start is tried, and a failed start gives the same
    // message. The path goes in an argument list, so spaces in it do not split it.
    if (program.isEmpty() || !QProcess::startDetached(program, {EanSettings::ReferenceDatabasePath()}))
        GlobalX::InformationBox(NoAccessProgramMessage);
}
