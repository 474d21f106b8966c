// The validation, display texts, Type list and ordered Properties write of the
// database properties dialog.
#include "dbdialogs/PropertiesSettings.h"

#include "common/CxError.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "session/DBClass.h"

#include <cmath>

// Checks the dialog's input, formats its display texts and writes its values to the Properties
// record. ValidateSettings stops at the first failure and names the tab to show.
// WritePropertiesFields follows PropertiesColumnOrder rather than the map's own order and begins
// no transaction itself. PropertiesSaveScope supplies one, and its destructor rolls back unless
// Commit has succeeded.
std::optional<ValidationFailure> ValidateSettings(const PropertiesValidationInput &input, bool referencePageShown)
{
    if (input.startUpTemplateText.isEmpty())
        return ValidationFailure{QStringLiteral("Startup template required."), 1};
    if (referencePageShown && input.referenceSourceText.isEmpty())
        return ValidationFailure{QStringLiteral("Reference source required."), 6};
    if (!input.createLocalCopies)
        return std::nullopt;
    if (input.localFolderText.trimmed().isEmpty())
        return ValidationFailure{QStringLiteral("Default local document folder required."), 4};
    if (input.localTemplateText.trimmed().isEmpty())
        return ValidationFailure{QStringLiteral("Default local document template required."), 4};
    return std::nullopt;
}

QString FileSizeText(int64_t bytes, const QLocale &locale)
{
    // Rounds half up for sizes: 499 bytes give 0 and so the bare " Kb", 500 bytes give "1 Kb".
    const auto kb = static_cast<int64_t>(std::llround(static_cast<double>(bytes) / 1000.0));
    if (kb == 0)
        return QStringLiteral(" Kb");
    QLocale grouped = locale;
    // Clears just the flag that suppresses grouping and keeps the locale's other number options;
    // with the flag set, 1235 would come out without its separator.
    grouped.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return grouped.toString(static_cast<qlonglong>(kb)) + QStringLiteral(" Kb");
}

QString LastModifiedText(const QDateTime &when, const QLocale &locale)
{
    if (!when.isValid())
        return {};
    return locale.toString(when.date(), QLocale::LongFormat) + QLatin1Char(' ') +
           locale.toString(when.time(), QLocale::LongFormat);
}

std::vector<EditionItem> EditionItems(int32_t databaseCode)
{
    std::vector<EditionItem> items;
    for (int32_t code = 1; code <= 4; ++code)
        items.push_back({code, DBClass::DBTypeStr(code)});
    // A code such as 7 gets a fifth entry, 0, so the list has an item to stand for it; code 3 gets
    // the plain four.
    if (databaseCode < 1 || databaseCode > 4)
        items.push_back({0, DBClass::DBTypeStr(0)});
    return items;
}

const std::vector<QString> &PropertiesColumnOrder()
{
    // WritePropertiesFields loops over this list, so a column missing here is silently not written
    // even when a page supplies it.
    static const std::vector<QString> order = {
        QStringLiteral("RefDataSourcePathName"),      QStringLiteral("IsAllowSelectionFromDatabase"),
        QStringLiteral("StartUpTemplateID"),          QStringLiteral("Description"),
        QStringLiteral("IsCreateLocalDocsFromFoods"), QStringLiteral("DefaultLocalDocFolder"),
        QStringLiteral("DefaultLocalDocTemplate"),
    };
    return order;
}

void WritePropertiesFields(MyDatabase &database, const PropertiesFields &fields)
{
    std::shared_ptr<MyRecordset> rs = database.OpenRecordset(QStringLiteral("Properties"), 0, false);
    if (!rs || rs->EOF_())
        throw CxError(3021, QStringLiteral("DBP897897"));
    rs->Edit();
    for (const QString &column : PropertiesColumnOrder()) {
        const auto it = fields.find(column);
        // An absent column keeps its stored value, unlike a null value, which clears it.
        if (it == fields.end())
            continue;
        MyField &field = *rs->Fields()->Item(Variant(column));
        const QVariant &value = it->second;
        // Null must be tested first: an empty variant matches neither type below and would be
        // written as the number 0.
        if (value.isNull())
            field.setValue(Variant::Null());
        else if (value.typeId() == QMetaType::QString)
            GlobalDBFunctions::SetFieldString(field, value.toString());
        else if (value.typeId() == QMetaType::Bool)
            GlobalDBFunctions::SetFieldBoolean(field, value.toBool());
        else
            GlobalDBFunctions::SetFieldLong(field, value.toInt());
    }
    // The values are stored here; an exception in the loop leaves before this point.
    rs->Update();
    rs->CloseRS();
}

PropertiesSaveScope::PropertiesSaveScope(MyDatabase &database) : database_(database)
{
    database_.BeginTrans();
    open_ = true;
}

PropertiesSaveScope::~PropertiesSaveScope()
{
    if (!open_)
        return;
    // A destructor is noexcept by default, so a CxError escaping from here would end the program.
    try {
        database_.Rollback();
    } catch (const CxError &) {
        // The engine already dropped the transaction with the failed statement.
    }
}

void PropertiesSaveScope::Commit()
{
    database_.CommitTrans();
    // Cleared after CommitTrans returns, so a commit that throws still gets the rollback from the
    // destructor.
    open_ = false;
}
