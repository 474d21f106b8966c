// The older program's database converted through its preparation tool and
// dump. The tool runs as a separate process in a private folder of its own;
// the run looks for its markers between pumps of the window's events, then
// reads the dump into documents inside transactions a cancel rolls back.
#include "exchange/import/RovaniConversion.h"

#include "common/Cp1252.h"
#include "common/CxError.h"
#include "common/IdPairs.h"
#include "common/MessageBoxes.h"
#include "common/NameRules.h"
#include "common/ProgramFolders.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyRecordset.h"
#include "session/DBClass.h"
#include "values/NutValText.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <cmath>

using namespace RovaniDump;

namespace Rovani {

QStringList ConverterCommand(const QSettings *settings, const QString &programFolder)
{
    if (settings) {
        const QStringList configured = settings->value(QStringLiteral("RovaniConverter")).toStringList();
        if (!configured.isEmpty() && !configured.first().isEmpty())
            return configured;
    }
    const QString name = QStringLiteral("QUARDEX.EXE");
    const QDir folder(programFolder);
    if (folder.exists(name))
        return {folder.filePath(name)};
    const QStringList entries = folder.entryList(QDir::Files);
    for (const QString &entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return {folder.filePath(entry)};
    return {folder.filePath(name)};
}

} // namespace Rovani

namespace {

const QString kRule = QString(68, QLatin1Char('='));

QString Padded(const char *label)
{
    return QString::fromLatin1(label).leftJustified(32, QLatin1Char(' '));
}

void SetNutValue(MyRecordset &rs, const char *name, const QString &text)
{
    GlobalDBFunctions::SetFieldNutValue(*rs.Fields()->Item(Variant(QString::fromLatin1(name))),
                                        CalcFunctions::NutValFromText(text, QLocale::c()));
}

void Set(MyRecordset &rs, const char *name, const Variant &value)
{
    rs.Fields()->Item(Variant(QString::fromLatin1(name)))->setValue(value);
}

void SetString(MyRecordset &rs, const char *name, const QString &text)
{
    GlobalDBFunctions::SetFieldString(*rs.Fields()->Item(Variant(QString::fromLatin1(name))), text);
}

void SetTrimOrNull(MyRecordset &rs, const char *name, const QString &text)
{
    const QVariant v = TrimOrNull(text);
    if (v.isValid())
        SetString(rs, name, v.toString());
    else
        Set(rs, name, Variant::Null());
}

// A value as read into a numeric column: the number, else Null.
Variant NumberOrNull(const QVariant &value)
{
    return IsNumber(value) ? Variant(static_cast<float>(value.toDouble())) : Variant::Null();
}

QString RightTrimmed(const QString &text)
{
    qsizetype n = text.size();
    while (n > 0 && text[n - 1] == QLatin1Char(' '))
        --n;
    return text.left(n);
}

// What follows the amount in a row's quantity: the mapped, capitalised measure.
QString QuantityText(const QString &amount, QString measure)
{
    MapMeasureName(measure);
    CapitaliseInPlace(measure);
    return amount + measure;
}

} // namespace

RovaniConversion::RovaniConversion(DBClass &db, Ui ui, QStringList converter)
    : db_(db), ui_(ui), converter_(std::move(converter))
{
}

RovaniConversion::~RovaniConversion()
{
    // A converter still running when the run ends has nothing left to give.
    if (process_ && process_->state() != QProcess::NotRunning && !process_->waitForFinished(2000)) {
        process_->kill();
        process_->waitForFinished(1000);
    }
    DeleteTempFiles();
    if (!workFolder_.isEmpty())
        QDir(workFolder_).removeRecursively();
}

bool RovaniConversion::Cancelled() const
{
    return ui_.cancel && ui_.cancel->Cancelled();
}

void RovaniConversion::Pump()
{
    if (ui_.pump)
        ui_.pump->Pump();
}

bool RovaniConversion::NextRecord(int position)
{
    Pump();
    if (Cancelled())
        return false;
    if (ui_.progress)
        ui_.progress->SetValue(position);
    return true;
}

void RovaniConversion::Status(const QString &text)
{
    if (ui_.status)
        ui_.status->SetStatus(text);
}

void RovaniConversion::Log(const QString &line)
{
    if (log_)
        log_->write(Cp1252::Encode(line) + "\r\n");
}

QString RovaniConversion::WorkFile(const char *name) const
{
    return workFolder_.isEmpty() ? QString() : workFolder_ + QLatin1Char('/') + QLatin1String(name);
}

void RovaniConversion::DeleteTempFiles()
{
    log_.reset();
    if (workFolder_.isEmpty())
        return;
    for (const char *name : {kBreakMarker, kErrorMarker, kDoneMarker, kDumpFile})
        QFile::remove(WorkFile(name));
}

int32_t RovaniConversion::TemplateID(const QString &name)
{
    return db_.docid(name, Variant(db_.TemplatesFolderID()));
}

int32_t RovaniConversion::NewDocId()
{
    for (;;) {
        GlobalX::Randomize();
        const auto id = static_cast<int32_t>(std::nearbyint(GlobalX::Rnd() * 1000000000.0));
        if (id != 0 && !db_.DocExists(id))
            return id;
    }
}

void RovaniConversion::InvalidDump(const FieldReader &reader)
{
    GlobalX::ShowError(QStringLiteral("The Rovani/1 data could not be imported: ") + reader.Error());
    if (ui_.cancel)
        ui_.cancel->Cancel();
}

bool RovaniConversion::StartConverter(const QString &sourcePath)
{
    if (workFolder_.isEmpty()) {
        const QString temp = Win32API::TempFolder();
        QTemporaryDir dir(temp + QStringLiteral("rovani-XXXXXX"));
        if (temp.isEmpty() || !dir.isValid()) {
            GlobalX::InformationBox(
                QStringLiteral("Unable to run QUArdex.Exe: no private temporary folder could be made (75)"));
            return false;
        }
        dir.setAutoRemove(false);
        workFolder_ = dir.path();
    }
    DeleteTempFiles();
    const QFileInfo source(sourcePath);
    QStringList arguments = converter_.mid(1);
    arguments << QStringLiteral("MODE=CXEXPORT2") << QStringLiteral("DBDIR=") + QDir::toNativeSeparators(source.absolutePath())
              << QStringLiteral("DB=") + source.fileName();
    process_ = std::make_unique<QProcess>();
    process_->setWorkingDirectory(workFolder_);
    process_->setProgram(converter_.value(0));
    process_->setArguments(arguments);
    process_->setProcessChannelMode(QProcess::ForwardedChannels);
    process_->start();
    if (!process_->waitForStarted()) {
        // The runtime's numbers: 53 for a program that is not there, 75 for one that will not run.
        const int number = QFileInfo::exists(converter_.value(0)) ? 75 : 53;
        GlobalX::InformationBox(QStringLiteral("Unable to run QUArdex.Exe: ") + process_->errorString() +
                                     QStringLiteral(" (") + QString::number(number) + QLatin1Char(')'));
        process_.reset();
        DeleteTempFiles();
        return false;
    }
    return true;
}

int RovaniConversion::AwaitConverter()
{
    auto anyMarker = [this] {
        return QFile::exists(WorkFile(kErrorMarker)) || QFile::exists(WorkFile(kBreakMarker)) ||
               QFile::exists(WorkFile(kDoneMarker));
    };
    for (;;) {
        if (anyMarker())
            break;
        const bool ended = !process_ || process_->state() == QProcess::NotRunning;
        if (ended) {
            // One last look: the converter may have written its marker as it ended.
            if (anyMarker())
                break;
            Status(QString());
            GlobalX::InformationBox(QStringLiteral("Error running MORVANE: the converter ended without a result"));
            DeleteTempFiles();
            return 0;
        }
        Pump();
        if (Cancelled()) {
            DeleteTempFiles();
            return -1;
        }
        // The pause between looks; it also sees the converter end.
        if (process_)
            process_->waitForFinished(kMarkerPollMs);
        else
            QThread::msleep(kMarkerPollMs);
    }
    Status(QString());
    if (QFile::exists(WorkFile(kBreakMarker))) {
        DeleteTempFiles();
        return 0;
    }
    if (QFile::exists(WorkFile(kErrorMarker))) {
        QFile file(WorkFile(kErrorMarker));
        QString text;
        if (file.open(QIODevice::ReadOnly)) {
            FieldReader reader(file.readAll());
            reader.ReadText(text);
        }
        file.close();
        GlobalX::InformationBox(QStringLiteral("Error running MORVANE: ") + text);
        DeleteTempFiles();
        return 0;
    }
    return 1;
}

bool RovaniConversion::ConvertDatabase(const QString &sourcePath)
{
    const auto first = [this](std::initializer_list<const char *> names) {
        for (const char *name : names) {
            const int32_t id = TemplateID(QString::fromLatin1(name));
            if (id != -1)
                return id;
        }
        return int32_t(-1);
    };
    foodTemplate_ = first({"Food", "Ingredient", "_Food"});
    if (foodTemplate_ == -1) {
        GlobalX::ShowError(
            QStringLiteral("Unable to import data: the standard Food or Ingredient template is missing."));
        return false;
    }
    recipeTemplate_ = first({"Recipe", "_Recipe"});
    if (recipeTemplate_ == -1) {
        GlobalX::ShowError(QStringLiteral("Unable to import data: the standard '") + QStringLiteral("Recipe") +
                                QStringLiteral("' template is missing."));
        return false;
    }
    dietTemplate_ = first({"Food Record", "Menu", "_Food Record", "_Menu"});
    if (dietTemplate_ == -1) {
        GlobalX::ShowError(
            QStringLiteral("Unable to import data: the standard Menu or Food Record template is missing."));
        return false;
    }
    if (onProgressPage)
        onProgressPage();

    Status(QStringLiteral("Preparing Rovani/1 database..."));
    if (!StartConverter(sourcePath))
        return false;
    if (AwaitConverter() != 1)
        return false;

    Status(QStringLiteral("Importing..."));
    if (ui_.progress)
        ui_.progress->SetVisible(true);
    bool succeeded = false;
    const auto end = [&] {
        if (ui_.progress)
            ui_.progress->SetVisible(false);
        Status(QString());
        DeleteTempFiles();
        return succeeded;
    };

    QFile dump(WorkFile(kDumpFile));
    if (!dump.open(QIODevice::ReadOnly))
        throw CxError(53, QStringLiteral("The Rovani/1 dump cannot be opened: ") + dump.errorString());
    FieldReader reader(dump.readAll());
    dump.close();
    log_ = std::make_unique<QFile>(QFileInfo(sourcePath).absolutePath() + QLatin1Char('/') +
                                   QLatin1String(kLogFileName));
    if (!log_->open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw CxError(75, QStringLiteral("The log cannot be written: ") + log_->fileName());

    if (!ReadHead(reader, country_)) {
        InvalidDump(reader);
        return end();
    }
    const int countrySource = CountryDataSourceID(country_);
    if (countrySource == 0) {
        GlobalX::ShowError(QStringLiteral("Country ") + country_ +
                                QStringLiteral(" not yet supported. Please contact Ombrix Software."));
        log_.reset();
        return end();
    }
    // A name the program cannot take is refused before the first write, so
    // that neither the foods nor the diets of the dump are kept without it.
    try {
        RequireShownNames(reader, sourcePath);
    } catch (const CxError &e) {
        GlobalX::ShowError(e.Description());
        log_.reset();
        return end();
    }
    for (const QString &line : {kRule, QStringLiteral("Import Rovani/1 Data to Cibolux Log."), kRule, QString(), kRule,
                                Padded("Source Database:") + sourcePath, Padded("Country:") + country_, kRule,
                                QString()})
        Log(line);

    int32_t foods = -1, recipes = -1, diets = -1;
    bool inTransaction = false;
    try {
        db_.BeginTrans();
        inTransaction = true;
        Status(QStringLiteral("Importing Foods..."));
        for (const QString &line : {kRule, QStringLiteral("Foods Imported"), kRule})
            Log(line);
        QString name;
        db_.FolderAddNew(name, foods, QStringLiteral("Rovani1 Foods"), true);
        if (!ImportFoodRecords(reader, foods, true) || Cancelled()) {
            db_.Rollback(true);
            return end();
        }
        Status(QStringLiteral("Importing Recipes..."));
        for (const QString &line : {QString(), kRule, QStringLiteral("Recipes Imported"), kRule})
            Log(line);
        db_.FolderAddNew(name, recipes, QStringLiteral("Rovani1 Recipes"), true);
        if (!ImportFoodRecords(reader, recipes, false) || Cancelled()) {
            db_.Rollback(true);
            return end();
        }
        db_.CommitTrans();
        inTransaction = false;

        db_.BeginTrans();
        inTransaction = true;
        Status(QStringLiteral("Importing Diets..."));
        for (const QString &line : {QString(), kRule, QStringLiteral("Diets Imported"), kRule})
            Log(line);
        db_.FolderAddNew(name, diets, QStringLiteral("Rovani1 Diets"), true);
        if (!ImportPersons(reader, diets) || Cancelled()) {
            db_.Rollback(true);
            return end();
        }
        db_.CommitTrans();
        inTransaction = false;

        Status(QStringLiteral("Updating..."));
        // The converted documents' rows are known, so each is linked by its
        // own key rather than by a join over the whole table.
        db_.BeginTrans();
        inTransaction = true;
        LinkWrittenRows(convertedNames_);
        db_.CommitTrans();
        inTransaction = false;

        db_.BeginTrans();
        inTransaction = true;
        {
            auto rows = db_.OpenRecordset(
                QStringLiteral("SELECT * FROM DocFoods WHERE FoodId IS NULL AND NOT IsNull(FoodName);"), 0);
            rows->setLockEdits(false);
            const int count = GlobalDBFunctions::FullRecordCount(*rows);
            if (count > 0 && ui_.progress)
                ui_.progress->Start(count);
            const QString dsid = QString::number(countrySource);
            for (int i = 0; !rows->EOF_(); ++i) {
                const Variant nameValue = rows->Fields()->Item(Variant(QStringLiteral("FoodName")))->value();
                const QString found =
                    db_.DSFoodID(nameValue.IsNull() ? QString() : nameValue.ToString(), dsid);
                if (!found.isEmpty()) {
                    db_.EditRecord(*rows);
                    Set(*rows, "FoodID", Variant(found.toInt()));
                    Set(*rows, "fooddsid", Variant(countrySource));
                    db_.UpdateRecord(*rows);
                }
                if (ui_.progress)
                    ui_.progress->SetValue(i + 1);
                rows->MoveNext();
            }
            rows->CloseRS();
        }
        db_.CommitTrans();
        inTransaction = false;

        db_.BeginTrans();
        inTransaction = true;
        QHash<QString, int32_t> everyName;
        {
            auto all = db_.OpenRecordset(QStringLiteral("SELECT ID, Name FROM Documents ORDER BY ID;"), 0);
            while (!all->EOF_()) {
                const Variant n = all->FValue(QStringLiteral("Name"));
                if (!n.IsNull())
                {
                    const QString key = n.ToString().toLower();
                    if (!everyName.contains(key))
                        everyName.insert(key, all->FValue(QStringLiteral("ID")).ToInt32());
                }
                all->MoveNext();
            }
            all->CloseRS();
        }
        LinkWrittenRows(everyName);
        db_.CommitTrans();
        inTransaction = false;
    } catch (...) {
        if (inTransaction)
            db_.Rollback(true);
        end();
        throw;
    }

    Status(QStringLiteral("Creating Place Holders..."));
    for (int32_t folder : {foods, diets, recipes})
        db_.CreatePlaceHolderDocuments(Variant(folder), QLatin1String(kPlaceHolderFolder));
    succeeded = true;
    return end();
}

void RovaniConversion::RequireShownNames(const FieldReader &reader, const QString &sourcePath)
{
    // A dump that does not read through is left to the conversion, which
    // says where it stops.
    FieldReader names = reader;
    for (const bool isFoods : {true, false}) {
        int16_t n = 0;
        if (!ReadSectionHead(names, isFoods ? u"FOODS" : u"RECIPES", n))
            return;
        for (int i = 0; i < n; ++i) {
            RovaniDump::FoodRecord record;
            if (!ReadFoodRecord(names, isFoods ? u"FOOD" : u"RECIPE", record))
                return;
            // As the conversion passes it over, so is its name.
            const int source = StandardDataSourceID(record.nutrientTable);
            if (source != 0 && !db_.DSFoodID(record.name, QString::number(source)).isEmpty())
                continue;
            const QString what = (isFoods ? QStringLiteral("food ") : QStringLiteral("recipe ")) + record.code;
            const QString row = QStringLiteral("The ") + what;
            NameRules::RequireShownText(record.name, row, sourcePath, QStringLiteral("name"));
            for (const Measure &m : record.measures)
                NameRules::RequireShownText(ValueText(m.name), row, sourcePath, QStringLiteral("measure"));
            for (const Ingredient &line : record.ingredients)
                NameRules::RequireShownText(line.foodName, QStringLiteral("An ingredient of the ") + what,
                                            sourcePath, QStringLiteral("food name"));
        }
    }
    int16_t n = 0;
    if (!ReadSectionHead(names, u"PERSONS", n))
        return;
    for (int i = 0; i < n; ++i) {
        RovaniDump::Person person;
        if (!ReadPerson(names, person))
            return;
        NameRules::RequireShownText(ValueText(person.name), QStringLiteral("The diet %1").arg(i + 1), sourcePath,
                                    QStringLiteral("name"));
        for (const RovaniDump::Day &day : person.days)
            for (const FoodItem &item : day.items)
                NameRules::RequireShownText(item.foodName, QStringLiteral("A row of the diet %1").arg(i + 1), sourcePath,
                                            QStringLiteral("food name"));
    }
}

void RovaniConversion::LinkWrittenRows(const QHash<QString, int32_t> &names)
{
    const QString update = QStringLiteral("UPDATE DocFoods SET FoodID=?, fooddsid=Null WHERE Id=? AND SeqNo=? AND FoodName=?;");
    for (const WrittenRow &row : written_) {
        const auto found = names.constFind(row.foodName.toLower());
        if (found != names.constEnd())
            db_.ExecuteSQL(update, {Variant(found.value()), Variant(row.docId), Variant(row.seqNo), Variant(row.foodName)});
    }
}

bool RovaniConversion::ImportFoodRecords(FieldReader &reader, int32_t folderId, bool isFoods)
{
    int16_t n = 0;
    if (!ReadSectionHead(reader, isFoods ? u"FOODS" : u"RECIPES", n)) {
        InvalidDump(reader);
        return false;
    }
    if (ui_.progress)
        ui_.progress->Start(n > 0 ? n : 1);
    const int32_t templateId = isFoods ? foodTemplate_ : recipeTemplate_;
    auto documents = db_.OpenRecordset(QStringLiteral("Documents"), 0);
    auto measures = db_.OpenRecordset(QStringLiteral("DocMeasures"), 0);
    auto rows = db_.OpenRecordset(QStringLiteral("DocFoods"), 0);
    auto nutrients = db_.OpenRecordset(QStringLiteral("DocNutrients"), 0);
    const auto close = [&] {
        for (auto *rs : {&documents, &measures, &rows, &nutrients})
            (*rs)->CloseRS();
    };
    for (int i = 0; i < n; ++i) {
        if (!NextRecord(i)) {
            close();
            return false;
        }
        RovaniDump::FoodRecord record;
        if (!ReadFoodRecord(reader, isFoods ? u"FOOD" : u"RECIPE", record)) {
            close();
            InvalidDump(reader);
            return false;
        }
        const int source = StandardDataSourceID(record.nutrientTable);
        if (source != 0 && !db_.DSFoodID(record.name, QString::number(source)).isEmpty())
            continue;

        Log(record.name);
        QString name = TrimCapitalised(record.name);
        if (name.compare(record.name, Qt::CaseInsensitive) != 0)
            Log(QStringLiteral("   Renamed to ") + name);
        if (name.isEmpty())
            name = QStringLiteral("Unknown Food/Recipe (") + record.code + QLatin1Char(')');
        QString volume = record.volumeML;
        QString volumeG = record.volumeG;
        if (!record.volumeUnit.isEmpty() && record.volumeUnit != QLatin1String("ML")) {
            Log(QStringLiteral("    Warning: Invalid volume measure ") + record.volumeUnit +
                QStringLiteral(" - Volume not defined"));
            volume.clear();
        }
        if (!record.weightUnit.isEmpty() && record.weightUnit != QLatin1String("G")) {
            Log(QStringLiteral("    Warning: Invalid volume reference measure ") + record.weightUnit +
                QStringLiteral(" - Volume not defined"));
            volumeG.clear();
        }

        const int32_t id = NewDocId();
        documents->AddNew();
        Set(*documents, "ID", Variant(id));
        SetString(*documents, "Name", name);
        Set(*documents, "FolderId", Variant(folderId));
        Set(*documents, "BasedOnTemplateID", Variant(templateId));
        Set(*documents, "Icon", Variant(int32_t(2)));
        Set(*documents, "DocType", Variant(int16_t(1)));
        SetNutValue(*documents, "VolumeML", volume);
        SetNutValue(*documents, "VolumeG", volumeG);
        double yield = 0;
        if (CalcFunctions::ReadPlainDecimal(QStringView(record.yield).trimmed(), yield) && yield == 100)
            Set(*documents, "yieldvalue", Variant::Null());
        else
            SetNutValue(*documents, "yieldvalue", record.yield);
        SetString(*documents, "YieldType", QStringLiteral("Percent"));
        SetString(*documents, "ServeType", QStringLiteral("NumServes"));
        SetNutValue(*documents, "ServeValue", record.serves);
        if (!convertedNames_.contains(name.toLower()))
            convertedNames_.insert(name.toLower(), id);
        Set(*documents, "CObj", Variant::Null());
        db_.UpdateRecord(*documents);

        for (const Measure &m : record.measures) {
            const QString measure = ValueText(m.name);
            if (measure.isEmpty())
                continue;
            measures->AddNew();
            Set(*measures, "Id", Variant(id));
            SetString(*measures, "Measure", Capitalised(measure));
            Set(*measures, "EPWeight", NumberOrNull(m.weight));
            db_.UpdateRecord(*measures);
        }
        for (const Ingredient &line : record.ingredients) {
            rows->AddNew();
            Set(*rows, "Id", Variant(id));
            const bool numbered = IsNumber(line.seqNo);
            const auto seqNo = static_cast<int32_t>(line.seqNo.toDouble());
            Set(*rows, "SeqNo", numbered ? Variant(seqNo) : Variant::Null());
            Set(*rows, "FoodID", Variant::Null());
            Set(*rows, "fooddsid", Variant::Null());
            const QString foodName = RightTrimmed(Capitalised(line.foodName));
            SetString(*rows, "FoodName", foodName);
            if (numbered && !foodName.isEmpty())
                written_.append({id, seqNo, foodName});
            SetString(*rows, "Qty", QuantityText(ValueText(line.amount), line.measure));
            db_.UpdateRecord(*rows);
        }
        for (const NutrientPair &pair : record.nutrients) {
            nutrients->AddNew();
            Set(*nutrients, "Id", Variant(id));
            Set(*nutrients, "Nutrient", Variant(int32_t(pair.nutrient.toDouble())));
            if (IsNumber(pair.value)) {
                Set(*nutrients, "Value", Variant(static_cast<float>(pair.value.toDouble())));
            } else {
                Set(*nutrients, "Value", Variant(-32.0f));
                SetString(*nutrients, "Note", QStringLiteral("Unknown value: ") + ValueText(pair.value));
            }
            db_.UpdateRecord(*nutrients);
        }
    }
    close();
    return true;
}

bool RovaniConversion::ImportPersons(FieldReader &reader, int32_t folderId)
{
    int16_t n = 0;
    if (!ReadSectionHead(reader, u"PERSONS", n)) {
        InvalidDump(reader);
        return false;
    }
    if (ui_.progress)
        ui_.progress->Start(n > 0 ? n : 1);
    auto documents = db_.OpenRecordset(QStringLiteral("Documents"), 0);
    auto rows = db_.OpenRecordset(QStringLiteral("DocFoods"), 0);
    const auto close = [&] {
        documents->CloseRS();
        rows->CloseRS();
    };
    for (int i = 0; i < n; ++i) {
        if (!NextRecord(i)) {
            close();
            return false;
        }
        RovaniDump::Person person;
        if (!ReadPerson(reader, person)) {
            close();
            InvalidDump(reader);
            return false;
        }
        const QString asRead = ValueText(person.name);
        Log(asRead);
        QString name = TrimCapitalised(asRead);
        if (name.compare(asRead, Qt::CaseInsensitive) != 0)
            Log(QStringLiteral("   Renamed to ") + name);
        if (name.isEmpty())
            name = QStringLiteral("Unknown Diet ");
        const int32_t id = NewDocId();
        if (asRead.isEmpty())
            name = QStringLiteral("PERSON-") + QString::number(id) + QStringLiteral("(Name Missing)");

        documents->AddNew();
        Set(*documents, "ID", Variant(id));
        SetString(*documents, "Name", name);
        Set(*documents, "FolderId", Variant(folderId));
        Set(*documents, "BasedOnTemplateID", Variant(dietTemplate_));
        Set(*documents, "Icon", Variant(int32_t(4)));
        Set(*documents, "DocType", Variant(int16_t(2)));
        Set(*documents, "Age", NumberOrNull(person.age));
        SetTrimOrNull(*documents, "Gender", ValueText(person.gender));
        Set(*documents, "Lactation",
            IsNumber(person.lactation) ? Variant(person.lactation.toDouble() != 0) : Variant::Null());
        Set(*documents, "Weight", NumberOrNull(person.weight));
        Set(*documents, "Height", NumberOrNull(person.height));
        SetTrimOrNull(*documents, "Pregnancy", PregnancyText(person.pregnancy));
        SetTrimOrNull(*documents, "activity", ActivityText(person.activity));
        Set(*documents, "CObj", Variant::Null());
        db_.UpdateRecord(*documents);

        int32_t seq = 0;
        const bool oneDay = person.days.size() == 1;
        for (const RovaniDump::Day &day : person.days)
            for (const FoodItem &item : day.items) {
                rows->AddNew();
                Set(*rows, "Id", Variant(id));
                Set(*rows, "SeqNo", Variant(seq++));
                SetTrimOrNull(*rows, "Day", oneDay ? QString() : day.label);
                SetTrimOrNull(*rows, "Meal", item.meal);
                Set(*rows, "FoodID", Variant::Null());
                Set(*rows, "fooddsid", Variant::Null());
                const QVariant foodName = TrimOrNull(Capitalised(item.foodName));
                SetTrimOrNull(*rows, "FoodName", Capitalised(item.foodName));
                if (foodName.isValid())
                    written_.append({id, seq - 1, foodName.toString()});
                SetTrimOrNull(*rows, "Qty", QuantityText(item.amount, item.measure));
                SetTrimOrNull(*rows, "Freq", item.frequency);
                db_.UpdateRecord(*rows);
            }
    }
    close();
    return true;
}
