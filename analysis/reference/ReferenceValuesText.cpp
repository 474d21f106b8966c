// Reading the reference values' text source line by line, refusing the first
// line that is not exactly right (the build must never ship a figure it misread),
// and writing the tables it gives into a new reference-values file.
#include "analysis/reference/ReferenceValuesText.h"

#include "common/CxError.h"
#include "data/access/DAODBEngine.h"
#include "data/access/MyDatabase.h"
#include "data/access/TransactionScope.h"
#include "nutrients/catalogue/CatalogueTables.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace ReferenceValuesText {

namespace {

// The end of the oldest age band, as the lookups read "and older".
constexpr double kOldest = 200;
// The hours of a day, which every example profile fills.
constexpr double kDayHours = 24;

const QString kMale = QStringLiteral("Male");
const QString kFemale = QStringLiteral("Female");

[[noreturn]] void failAt(const QString &name, int line, const QString &what)
{
    throw CxError(CxErr::InvalidPropertyValue, QStringLiteral("%1:%2: %3").arg(name).arg(line).arg(what));
}

// One line of the text, split into its cells; every reading of a cell names the
// line when the cell is not what the section expects.
class Line {
public:
    Line(const QString &name, int number, const QStringList &cells) : name_(name), number_(number), cells_(cells) {}

    int Number() const { return number_; }
    [[noreturn]] void Fail(const QString &what) const { failAt(name_, number_, what); }

    QString Text(int i, const char *column, int maxLength = 255) const
    {
        const QString &t = cells_.at(i);
        if (t.isEmpty())
            Fail(QStringLiteral("the %1 is empty").arg(QLatin1String(column)));
        if (t.size() > maxLength)
            Fail(QStringLiteral("the %1 \"%2\" is longer than %3 characters")
                     .arg(QLatin1String(column), t)
                     .arg(maxLength));
        return t;
    }
    double Number(int i, const char *column) const
    {
        static const QRegularExpression plain(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
        const QString &t = cells_.at(i);
        if (!plain.match(t).hasMatch())
            Fail(QStringLiteral("the %1 \"%2\" is not a number").arg(QLatin1String(column), t));
        return QLocale::c().toDouble(t);
    }
    double NotNegative(int i, const char *column) const
    {
        const double v = Number(i, column);
        if (v < 0)
            Fail(QStringLiteral("the %1 \"%2\" is below 0").arg(QLatin1String(column), cells_.at(i)));
        return v;
    }
    int32_t Id(int i, const char *column) const
    {
        static const QRegularExpression whole(QStringLiteral("^[1-9][0-9]{0,8}$"));
        const QString &t = cells_.at(i);
        if (!whole.match(t).hasMatch())
            Fail(QStringLiteral("the %1 \"%2\" is not a whole number above 0").arg(QLatin1String(column), t));
        return t.toInt();
    }
    // One of the words given, in exactly that spelling.
    QString OneOf(int i, const char *column, const QStringList &words) const
    {
        const QString &t = cells_.at(i);
        if (!words.contains(t))
            Fail(QStringLiteral("the %1 \"%2\" is not one of %3")
                     .arg(QLatin1String(column), t, words.join(QStringLiteral(", "))));
        return t;
    }

private:
    QString name_;
    int number_;
    QStringList cells_;
};

// A section of the text: its table and the cells each of its lines holds.
struct Section {
    QString Name;
    int Cells;
    bool Required;
};

const QVector<Section> &sections()
{
    static const QVector<Section> all = {
        {QStringLiteral("Nutrients"), 2, true},
        {QStringLiteral("NoValue"), 2, false},
        {QStringLiteral("PhysicalActivityFactors"), 5, true},
        {QStringLiteral("EnergyRequirements"), 8, true},
        {QStringLiteral("EnergyAdditions"), 4, true},
        {QStringLiteral("NutrientReferenceValues"), 8, true},
        {QStringLiteral("DIValues"), 4, true},
        {QStringLiteral("Activities"), 3, true},
        {QStringLiteral("ActivityLevels"), 4, true},
    };
    return all;
}

// A group of the reference tables: the categories its figures are kept under
// and the ages its bands must lie within.
struct Group {
    QStringList Categories;
    double From;
    double To;
};

const QMap<QString, Group> &groups()
{
    static const QMap<QString, Group> all = {
        {QStringLiteral("Infants"), {{kMale, kFemale}, 0, 1}},
        {QStringLiteral("Children"), {{kMale, kFemale}, 1, 9}},
        {QStringLiteral("Boys"), {{kMale}, 9, 19}},
        {QStringLiteral("Girls"), {{kFemale}, 9, 19}},
        {QStringLiteral("Men"), {{kMale}, 19, kOldest}},
        {QStringLiteral("Women"), {{kFemale}, 19, kOldest}},
        {QStringLiteral("Pregnancy"),
         {{QStringLiteral("FemaleTrimester1"), QStringLiteral("FemaleTrimester2"), QStringLiteral("FemaleTrimester3")},
          14,
          51}},
        {QStringLiteral("Lactation"), {{QStringLiteral("FemaleLactating")}, 14, 51}},
    };
    return all;
}

const QMap<QString, int32_t> &kinds()
{
    static const QMap<QString, int32_t> all = {{QStringLiteral("EAR"), 1},    {QStringLiteral("RDI"), 2},
                                               {QStringLiteral("AI"), 3},     {QStringLiteral("UL"), 4},
                                               {QStringLiteral("SDTmin"), 5}, {QStringLiteral("SDTmax"), 6}};
    return all;
}

// Powers of ten of the mass units a figure may be given in.
const QMap<QString, int> &massUnits()
{
    static const QMap<QString, int> all = {{QStringLiteral("g"), 0},
                                           {QStringLiteral("mg"), -3},
                                           {QString::fromUtf8("\xC2\xB5g"), -6},
                                           {QStringLiteral("ug"), -6}};
    return all;
}

// An age band as the tables print it: "0-6m" and "7-12m" for infants, "14-18"
// (14 to 19 exclusive), ">70" (71 and older).
struct Band {
    double From;
    double To;
};

Band band(const Line &line, const QString &text)
{
    if (text == QLatin1String("0-6m"))
        return {0, 0.5};
    if (text == QLatin1String("7-12m"))
        return {0.5, 1};
    static const QRegularExpression span(QStringLiteral("^([0-9]{1,3})-([0-9]{1,3})$"));
    static const QRegularExpression older(QStringLiteral("^>([0-9]{1,3})$"));
    if (const auto m = span.match(text); m.hasMatch()) {
        const int from = m.captured(1).toInt();
        const int to = m.captured(2).toInt();
        if (from > to)
            line.Fail(QStringLiteral("the age band \"%1\" ends before it starts").arg(text));
        return {double(from), double(to + 1)};
    }
    if (const auto m = older.match(text); m.hasMatch())
        return {m.captured(1).toDouble() + 1, kOldest};
    line.Fail(QStringLiteral("the age band \"%1\" is not of the form 0-6m, 7-12m, 14-18 or >70").arg(text));
}

// One reference value as read, with its line and how it is expressed, for the
// checks across lines.
struct ReadValue {
    Value V;
    int Line;
    QString Per;
    QString Kind;
};

class Reader {
public:
    Reader(const QString &name, const NutrientLookup &nutrients) : name_(name), nutrients_(nutrients) {}

    Contents Read(const QString &text)
    {
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i)
            readLine(i + 1, lines.at(i));
        finish(lines.size());
        return std::move(contents_);
    }

private:
    void readLine(int number, QString text)
    {
        if (text.endsWith(QLatin1Char('\r')))
            text.chop(1);
        const QString trimmed = text.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            return;
        if (trimmed.startsWith(QLatin1Char('['))) {
            openSection(number, trimmed);
            return;
        }
        if (!section_)
            failAt(name_, number, QStringLiteral("a line before the first [section]"));
        QStringList cells = trimmed.split(QLatin1Char('|'));
        for (QString &c : cells)
            c = c.trimmed();
        if (cells.size() != section_->Cells)
            failAt(name_, number, QStringLiteral("%1 cells separated by \"|\" where [%2] has %3")
                                      .arg(cells.size())
                                      .arg(section_->Name)
                                      .arg(section_->Cells));
        const Line line(name_, number, cells);
        const QString &s = section_->Name;
        if (s == QLatin1String("Nutrients"))
            readNutrientKey(line, cells);
        else if (s == QLatin1String("NoValue"))
            readNoValue(line, cells);
        else if (s == QLatin1String("PhysicalActivityFactors"))
            readLevel(line);
        else if (s == QLatin1String("EnergyRequirements"))
            readEquation(line);
        else if (s == QLatin1String("EnergyAdditions"))
            readAddition(line);
        else if (s == QLatin1String("NutrientReferenceValues"))
            readValue(line, cells);
        else if (s == QLatin1String("DIValues"))
            readIntake(line);
        else if (s == QLatin1String("Activities"))
            readActivity(line);
        else
            readActivityLevel(line, cells);
    }

    void openSection(int number, const QString &text)
    {
        if (!text.endsWith(QLatin1Char(']')))
            failAt(name_, number, QStringLiteral("the section \"%1\" does not end in \"]\"").arg(text));
        const QString wanted = text.mid(1, text.size() - 2).trimmed();
        for (const Section &s : sections()) {
            if (s.Name != wanted)
                continue;
            if (seen_.contains(s.Name))
                failAt(name_, number, QStringLiteral("a second [%1] section").arg(s.Name));
            seen_.insert(s.Name, number);
            section_ = &s;
            return;
        }
        failAt(name_, number, QStringLiteral("no table is called [%1]").arg(wanted));
    }

    // "24 Iron": a catalogue id and the catalogue's own name for it.
    int32_t catalogueNutrient(const Line &line, const QString &text)
    {
        static const QRegularExpression idAndName(QStringLiteral("^([0-9]{1,9})\\s+(.+)$"));
        const auto m = idAndName.match(text);
        if (!m.hasMatch())
            line.Fail(QStringLiteral("\"%1\" is not a catalogue id followed by its name").arg(text));
        const int32_t id = m.captured(1).toInt();
        const std::optional<CatalogueNutrient> n = nutrients_(id);
        if (!n)
            line.Fail(QStringLiteral("the catalogue has no nutrient %1").arg(id));
        if (n->Name != m.captured(2).trimmed())
            line.Fail(QStringLiteral("nutrient %1 is \"%2\" in the catalogue, not \"%3\"")
                          .arg(id)
                          .arg(n->Name, m.captured(2).trimmed()));
        return id;
    }

    void readNutrientKey(const Line &line, const QStringList &cells)
    {
        const QString key = line.Text(0, "nutrient key");
        if (keys_.contains(key))
            line.Fail(QStringLiteral("the nutrient key \"%1\" is given twice").arg(key));
        QVector<int32_t> ids;
        for (const QString &part : cells.at(1).split(QLatin1Char(';'))) {
            const int32_t id = catalogueNutrient(line, part.trimmed());
            if (keyOfNutrient_.contains(id))
                line.Fail(QStringLiteral("nutrient %1 is already under the key \"%2\"").arg(id).arg(keyOfNutrient_[id]));
            keyOfNutrient_.insert(id, key);
            ids << id;
        }
        keys_.insert(key, ids);
    }

    void readNoValue(const Line &line, const QStringList &cells)
    {
        const int32_t id = catalogueNutrient(line, cells.at(0));
        line.Text(1, "reason");
        if (noValueLines_.contains(id))
            line.Fail(QStringLiteral("nutrient %1 is listed twice").arg(id));
        noValueLines_.insert(id, line.Number());
        contents_.WithoutValues << id;
    }

    void readLevel(const Line &line)
    {
        Level l;
        l.Id = line.Id(0, "level id");
        l.Name = line.Text(1, "level name", MaxLevelName);
        l.MaleFactor = line.Number(2, "male factor");
        l.FemaleFactor = line.Number(3, "female factor");
        line.Text(4, "source");
        if (l.MaleFactor <= 0 || l.FemaleFactor <= 0)
            line.Fail(QStringLiteral("an activity factor must be above 0"));
        for (const Level &other : contents_.Levels) {
            if (other.Id == l.Id)
                line.Fail(QStringLiteral("the level id %1 is given twice").arg(l.Id));
            if (other.Name.compare(l.Name, Qt::CaseInsensitive) == 0)
                line.Fail(QStringLiteral("the level name \"%1\" is given twice").arg(l.Name));
        }
        levelLines_.insert(l.Id, line.Number());
        contents_.Levels << l;
    }

    void readEquation(const Line &line)
    {
        Equation e;
        e.Gender = line.OneOf(0, "sex", {kMale, kFemale});
        e.FromAge = line.NotNegative(1, "first age");
        e.ToAge = line.NotNegative(2, "end age");
        e.A = line.Number(3, "coefficient A");
        e.B = line.Number(4, "constant B");
        e.C = line.Number(5, "addition C");
        e.IsBMR = line.OneOf(6, "basal-rate flag", {QStringLiteral("Yes"), QStringLiteral("No")}) == QLatin1String("Yes");
        line.Text(7, "source");
        if (e.FromAge >= e.ToAge)
            line.Fail(QStringLiteral("the band ends before it starts"));
        for (const Equation &other : contents_.Equations)
            if (other.Gender == e.Gender && e.FromAge < other.ToAge && other.FromAge < e.ToAge)
                line.Fail(QStringLiteral("the band overlaps another %1 band").arg(e.Gender));
        contents_.Equations << e;
    }

    void readAddition(const Line &line)
    {
        const QString which = line.OneOf(0, "addition", {QStringLiteral("Trimester1"), QStringLiteral("Trimester2"),
                                                         QStringLiteral("Trimester3"), QStringLiteral("Lactating")});
        const double value = line.NotNegative(1, "addition");
        line.OneOf(2, "unit", {QStringLiteral("kJ")});
        line.Text(3, "source");
        if (additions_.contains(which))
            line.Fail(QStringLiteral("the addition %1 is given twice").arg(which));
        additions_.insert(which);
        if (which == QLatin1String("Trimester1"))
            contents_.Trimester1 = value;
        else if (which == QLatin1String("Trimester2"))
            contents_.Trimester2 = value;
        else if (which == QLatin1String("Trimester3"))
            contents_.Trimester3 = value;
        else
            contents_.Lactating = value;
    }

    const QVector<int32_t> &nutrientsOfKey(const Line &line, const QString &key)
    {
        const auto found = keys_.constFind(key);
        if (found == keys_.constEnd())
            line.Fail(QStringLiteral("no nutrient key \"%1\" is given under [Nutrients]").arg(key));
        return found.value();
    }

    // The factor that turns a figure in the given unit into the catalogue's unit.
    double unitFactor(const Line &line, int32_t id, const QString &unit)
    {
        const CatalogueNutrient n = *nutrients_(id);
        if (unit == n.Units)
            return 1;
        const auto from = massUnits().constFind(unit);
        const auto to = massUnits().constFind(n.Units);
        if (from == massUnits().constEnd() || to == massUnits().constEnd())
            line.Fail(QStringLiteral("the catalogue keeps %1 %2 in \"%3\", which \"%4\" cannot be turned into")
                          .arg(id)
                          .arg(n.Name, n.Units, unit));
        const int power = from.value() - to.value();
        return power >= 0 ? std::pow(10.0, power) : 1 / std::pow(10.0, -power);
    }
    static double inUnit(double value, double factor)
    {
        // A division by a whole power of ten rounds once, as the figure itself does.
        return factor >= 1 ? value * factor : value / std::round(1 / factor);
    }

    void readValue(const Line &line, const QStringList &cells)
    {
        const QString kind = line.OneOf(0, "kind", kinds().keys());
        const QVector<int32_t> &ids = nutrientsOfKey(line, line.Text(1, "nutrient key"));
        const QString groupName = line.OneOf(2, "group", groups().keys());
        const Group &group = groups()[groupName];
        const Band ages = band(line, line.Text(3, "age band"));
        if (ages.From < group.From || ages.To > group.To)
            line.Fail(QStringLiteral("the age band \"%1\" is outside the ages of %2").arg(cells.at(3), groupName));
        const double figure = line.NotNegative(4, "value");
        const QString unit = line.Text(5, "unit");
        const QString per =
            line.OneOf(6, "basis", {QStringLiteral("day"), QStringLiteral("kg"), QStringLiteral("MJ")});
        line.Text(7, "source");
        for (const int32_t id : ids) {
            const double value = inUnit(figure, unitFactor(line, id, unit));
            for (const QString &category : group.Categories) {
                ReadValue r;
                r.V.NRVType = kinds()[kind];
                r.V.Nutrient = id;
                r.V.Category = category;
                r.V.FromAge = ages.From;
                r.V.ToAge = ages.To;
                (per == QLatin1String("kg") ? r.V.a : per == QLatin1String("MJ") ? r.V.c : r.V.b) = value;
                r.Line = line.Number();
                r.Per = per;
                r.Kind = kind;
                for (const ReadValue &other : values_)
                    if (other.V.NRVType == r.V.NRVType && other.V.Nutrient == id && other.V.Category == category &&
                        r.V.FromAge < other.V.ToAge && other.V.FromAge < r.V.ToAge)
                        line.Fail(QStringLiteral("%1 of nutrient %2 for %3 at these ages is given at line %4 already")
                                      .arg(kind)
                                      .arg(id)
                                      .arg(category)
                                      .arg(other.Line));
                values_ << r;
            }
        }
    }

    void readIntake(const Line &line)
    {
        const QVector<int32_t> &ids = nutrientsOfKey(line, line.Text(0, "nutrient key"));
        const double figure = line.NotNegative(1, "value");
        const QString unit = line.Text(2, "unit");
        line.Text(3, "source");
        for (const int32_t id : ids) {
            for (const Intake &other : contents_.Intakes)
                if (other.Nutrient == id)
                    line.Fail(QStringLiteral("nutrient %1 has a daily intake already").arg(id));
            contents_.Intakes << Intake{id, inUnit(figure, unitFactor(line, id, unit))};
        }
    }

    void readActivity(const Line &line)
    {
        Activity a;
        a.ActivityID = line.Id(0, "activity id");
        a.Name = line.Text(1, "activity name", 50);
        a.Description = line.Text(2, "description", 255);
        for (const Activity &other : contents_.Activities)
            if (other.ActivityID == a.ActivityID)
                line.Fail(QStringLiteral("the activity id %1 is given twice").arg(a.ActivityID));
        contents_.Activities << a;
    }

    void readActivityLevel(const Line &line, const QStringList &cells)
    {
        const int32_t level = line.Id(0, "level id");
        if (!levelLines_.contains(level))
            line.Fail(QStringLiteral("no activity level has the id %1").arg(level));
        const int32_t activity = line.Id(1, "activity id");
        if (std::none_of(contents_.Activities.begin(), contents_.Activities.end(),
                         [&](const Activity &a) { return a.ActivityID == activity; }))
            line.Fail(QStringLiteral("no activity has the id %1").arg(activity));
        const QString sexes = line.OneOf(2, "sex", {kMale, kFemale, QStringLiteral("Both")});
        const double hours = line.Number(3, "hours");
        if (hours <= 0 || hours > kDayHours)
            line.Fail(QStringLiteral("the hours \"%1\" are not within a day").arg(cells.at(3)));
        for (const QString &sex : sexes == QLatin1String("Both") ? QStringList{kMale, kFemale} : QStringList{sexes}) {
            for (const ActivityLevel &other : contents_.ActivityLevels)
                if (other.EnergyActivityFactorId == level && other.ActivityID == activity && other.Gender == sex)
                    line.Fail(QStringLiteral("activity %1 of level %2 for %3 is given twice")
                                  .arg(activity)
                                  .arg(level)
                                  .arg(sex));
            contents_.ActivityLevels << ActivityLevel{activity, level, sex, hours};
        }
    }

    void finish(int lastLine)
    {
        for (const Section &s : sections())
            if (s.Required && !seen_.contains(s.Name))
                failAt(name_, lastLine, QStringLiteral("no [%1] section").arg(s.Name));
        if (additions_.size() != 4)
            failAt(name_, seen_[QStringLiteral("EnergyAdditions")],
                   QStringLiteral("[EnergyAdditions] must give Trimester1, Trimester2, Trimester3 and Lactating"));
        checkAcrossKinds();
        for (const ReadValue &r : values_) {
            if (noValueLines_.contains(r.V.Nutrient))
                failAt(name_, r.Line, QStringLiteral("nutrient %1 is listed as without a value at line %2")
                                          .arg(r.V.Nutrient)
                                          .arg(noValueLines_[r.V.Nutrient]));
            contents_.Values << r.V;
        }
        checkExampleDays();
    }

    // Figures of one person that contradict each other are misread: an average
    // requirement above the recommended intake, an upper level below either.
    void checkAcrossKinds()
    {
        const auto figure = [](const ReadValue &r) { return r.V.a + r.V.b + r.V.c; };
        for (const ReadValue &r : values_) {
            for (const ReadValue &o : values_) {
                if (o.V.Nutrient != r.V.Nutrient || o.V.Category != r.V.Category || o.Per != r.Per ||
                    !(r.V.FromAge < o.V.ToAge && o.V.FromAge < r.V.ToAge))
                    continue;
                const bool earAboveRdi = r.Kind == QLatin1String("EAR") && o.Kind == QLatin1String("RDI") &&
                                         figure(r) > figure(o);
                const bool ulBelow = r.Kind == QLatin1String("UL") &&
                                     (o.Kind == QLatin1String("RDI") || o.Kind == QLatin1String("AI")) &&
                                     figure(r) < figure(o);
                if (earAboveRdi || ulBelow)
                    failAt(name_, r.Line, QStringLiteral("the %1 of nutrient %2 for %3 contradicts the %4 at line %5")
                                              .arg(r.Kind)
                                              .arg(r.V.Nutrient)
                                              .arg(r.V.Category, o.Kind)
                                              .arg(o.Line));
            }
        }
    }

    // Every level's example day, for each sex, fills the 24 hours.
    void checkExampleDays()
    {
        for (const Level &l : contents_.Levels) {
            for (const QString &sex : {kMale, kFemale}) {
                double hours = 0;
                for (const ActivityLevel &a : contents_.ActivityLevels)
                    if (a.EnergyActivityFactorId == l.Id && a.Gender == sex)
                        hours += a.TimeSpent;
                if (std::abs(hours - kDayHours) > 1e-6)
                    failAt(name_, levelLines_[l.Id], QStringLiteral("the example day of level %1 for %2 has %3 hours, not 24")
                                                         .arg(l.Id)
                                                         .arg(sex)
                                                         .arg(hours));
            }
        }
    }

    QString name_;
    NutrientLookup nutrients_;
    Contents contents_;
    const Section *section_ = nullptr;
    QMap<QString, int> seen_;
    QHash<QString, QVector<int32_t>> keys_;
    QHash<int32_t, QString> keyOfNutrient_;
    QHash<int32_t, int> noValueLines_;
    QHash<int32_t, int> levelLines_;
    QSet<QString> additions_;
    QVector<ReadValue> values_;
};

} // namespace

NutrientLookup BuiltInCatalogue()
{
    auto byId = std::make_shared<QHash<int32_t, CatalogueNutrient>>();
    for (int row = 0; row < CatalogueRowCount(); ++row) {
        const CatalogueRow &r = CatalogueRowAt(row);
        byId->insert(r.Id, {QString::fromUtf8(r.Name), QString::fromUtf8(r.Units)});
    }
    return [byId](int32_t id) -> std::optional<CatalogueNutrient> {
        const auto found = byId->constFind(id);
        if (found == byId->constEnd())
            return std::nullopt;
        return found.value();
    };
}

Contents Parse(const QString &text, const QString &name, const NutrientLookup &nutrients)
{
    return Reader(name, nutrients).Read(text);
}

Contents Read(const QString &path, const NutrientLookup &nutrients)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw CxError(CxErr::FileNotFound, QStringLiteral("%1: %2").arg(path, file.errorString()));
    // Qt's UTF-8 reading drops a byte-order mark a Windows editor may have written.
    return Parse(QString::fromUtf8(file.readAll()), QFileInfo(path).fileName(), nutrients);
}

void Write(const QString &path, const Contents &contents)
{
    const QString part = path + QStringLiteral(".part");
    QFile::remove(part);
    try {
        DAODBEngine::CreateDatabase(part);
        auto db = DAODBEngine::OpenDatabase(part, true, false, false, false);
        const Variant failOnError(int32_t(128));
        const auto run = [&](const QString &sql, const QVector<Variant> &values = {}) {
            db->Execute(sql, failOnError, values);
        };
        {
            TransactionScope<MyDatabase> transaction(*db);
            run(QStringLiteral("CREATE TABLE PhysicalActivityFactors (Id LONG, Name TEXT(50), MaleFactor DOUBLE, "
                               "FemaleFactor DOUBLE)"));
            for (const Level &l : contents.Levels)
                run(QStringLiteral("INSERT INTO PhysicalActivityFactors (Id, Name, MaleFactor, FemaleFactor) "
                                   "VALUES (?, ?, ?, ?)"),
                    {l.Id, l.Name, l.MaleFactor, l.FemaleFactor});
            run(QStringLiteral("CREATE TABLE EnergyRequirements (Gender TEXT(10), FromAge DOUBLE, ToAge DOUBLE, "
                               "A DOUBLE, B DOUBLE, C DOUBLE, IsBMR YESNO)"));
            for (const Equation &e : contents.Equations)
                run(QStringLiteral("INSERT INTO EnergyRequirements (Gender, FromAge, ToAge, A, B, C, IsBMR) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                    {e.Gender, e.FromAge, e.ToAge, e.A, e.B, e.C, e.IsBMR});
            run(QStringLiteral("CREATE TABLE EnergyAdditions (Trimester1 DOUBLE, Trimester2 DOUBLE, "
                               "Trimester3 DOUBLE, Lactating DOUBLE)"));
            run(QStringLiteral("INSERT INTO EnergyAdditions (Trimester1, Trimester2, Trimester3, Lactating) "
                               "VALUES (?, ?, ?, ?)"),
                {contents.Trimester1, contents.Trimester2, contents.Trimester3, contents.Lactating});
            run(QStringLiteral("CREATE TABLE NutrientReferenceValues (NRVType LONG, Nutrient LONG, "
                               "Category TEXT(50), FromAge DOUBLE, ToAge DOUBLE, a DOUBLE, b DOUBLE, c DOUBLE)"));
            for (const Value &v : contents.Values)
                run(QStringLiteral("INSERT INTO NutrientReferenceValues (NRVType, Nutrient, Category, FromAge, "
                                   "ToAge, a, b, c) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                    {v.NRVType, v.Nutrient, v.Category, v.FromAge, v.ToAge, v.a, v.b, v.c});
            run(QStringLiteral("CREATE TABLE DIValues (Nutrient LONG, [value] DOUBLE)"));
            for (const Intake &i : contents.Intakes)
                run(QStringLiteral("INSERT INTO DIValues (Nutrient, [value]) VALUES (?, ?)"), {i.Nutrient, i.Value});
            run(QStringLiteral("CREATE TABLE Activities (ActivityID LONG, Name TEXT(50), Description TEXT(255))"));
            for (const Activity &a : contents.Activities)
                run(QStringLiteral("INSERT INTO Activities (ActivityID, Name, Description) VALUES (?, ?, ?)"),
                    {a.ActivityID, a.Name, a.Description});
            run(QStringLiteral("CREATE TABLE ActivityLevels (ActivityID LONG, EnergyActivityFactorId LONG, "
                               "Gender TEXT(10), TimeSpent DOUBLE)"));
            for (const ActivityLevel &l : contents.ActivityLevels)
                run(QStringLiteral("INSERT INTO ActivityLevels (ActivityID, EnergyActivityFactorId, Gender, "
                                   "TimeSpent) VALUES (?, ?, ?, ?)"),
                    {l.ActivityID, l.EnergyActivityFactorId, l.Gender, l.TimeSpent});
            transaction.Commit();
        }
        db->CloseDB();
    } catch (...) {
        QFile::remove(part);
        throw;
    }
    // rename(2) replaces an older file in one step.
    if (std::rename(QFile::encodeName(part).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(part);
        throw CxError(CxErr::PathFileAccessError, QStringLiteral("%1 cannot replace %2").arg(part, path));
    }
}

} // namespace ReferenceValuesText
