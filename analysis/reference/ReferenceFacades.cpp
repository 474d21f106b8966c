// The facades' answers, each asked of the bound pane at the moment it is wanted.
// A pane that is gone, or lacks the member, answers as "none" (-32, false or
// empty), so a facade bound to nothing reads as a document without a person or
// goals.
#include "analysis/reference/ReferenceFacades.h"

#include "analysis/AnalysisSource.h"
#include "values/NutValArithmetic.h"

#include <QVariant>
#include <cfloat>
#include <cmath>

namespace {

// Turns questions about a document's nutrients into late-bound calls on the panes that hold the
// answers. The Ask helpers make the call through AnalysisCalls::Invoke and reduce whatever comes
// back to a float, a bool, a text or a count, with a fixed "none" for a failed call. The
// percentage methods ask the grid for the amount and the other pane for the reference or goal,
// then divide the two. Nothing is cached, so an answer follows the panes' present state, but Init
// has to bind an object before it can answer. InstallReferenceFacades registers the maker of these
// objects.
constexpr float Unknown = -32.0f;

// A double from a pane as an encoded value: what a float cannot hold is unknown.
float ToEncoded(double value)
{
    // NaN needs its own test because every comparison with it is false. The range test catches
    // infinities and values such as 1e39, whose conversion to float would be undefined.
    if (std::isnan(value) || std::fabs(value) > double(FLT_MAX))
        return Unknown;
    return float(value);
}

// Two failures end as -32 here: the member could not be called, or its answer does not convert to
// a number, such as a text of letters.
float AskFloat(QObject *object, const char *member, const QVariantList &arguments)
{
    bool found = false;
    const QVariant answer = AnalysisCalls::Invoke(object, member, arguments, &found);
    if (!found)
        return Unknown;
    bool converted = false;
    const double value = answer.toDouble(&converted);
    return converted ? ToEncoded(value) : Unknown;
}

// A failed call and a real "no" both give false, so callers cannot tell them apart.
bool AskBool(QObject *object, const char *member, const QVariantList &arguments)
{
    bool found = false;
    const QVariant answer = AnalysisCalls::Invoke(object, member, arguments, &found);
    return found && answer.toBool();
}

QString AskText(QObject *object, const char *member)
{
    bool found = false;
    const QVariant answer = AnalysisCalls::Invoke(object, member, {}, &found);
    return found ? answer.toString() : QString();
}

// Without a pane the count is 0, which reads as a document with no goals.
int16_t AskCount(QObject *object, const char *member)
{
    bool found = false;
    const QVariant answer = AnalysisCalls::Invoke(object, member, {}, &found);
    return found ? int16_t(answer.toInt()) : int16_t(0);
}

} // namespace

// ---- AnalysesClass

void AnalysesClass::Init(QObject *grid) { grid_ = grid; }

float AnalysesClass::NutrientValue(int32_t nutId, const QString &unitCode)
{
    // grid_ is a QPointer, which clears itself when the grid is destroyed, so data() then passes
    // null and not a dangling pointer.
    return AskFloat(grid_.data(), "NutrientValue", {QVariant(nutId), QVariant(unitCode)});
}

namespace ReferenceFacades {

float ReferencePercent(float amount, float reference)
{
    // Both values go in still encoded, with no check here: partial amounts and statuses are left
    // to PercentNutVal, whereas GoalPercent turns negative codes away itself.
    return CalcFunctions::PercentNutVal(amount, reference);
}

float GoalPercent(float amount, float goal)
{
    // Written as a negated >= so that NaN is refused together with the negative codes such as -32.
    if (!(amount >= 0) || !(goal >= 0))
        return Unknown;
    // An amount of 50 against a goal of 200 gives 0.25 and so 25; an amount of 0 against the same
    // goal is a true 0 percent, not unknown.
    const float ratio = amount / goal;
    // The ratio can be finite and the product not: 1e37 times 100 is beyond the float range, so
    // both are tested.
    const float percent = ratio * 100.0f;
    // 0 / 0, x / 0 and an overflowing product are no percentage.
    if (!std::isfinite(ratio) || !std::isfinite(percent))
        return Unknown;
    return percent;
}

// ---- RDIS

void RDIS::Init(QObject *grid, QObject *personPane)
{
    // The amounts come from the grid and the references from the person pane, so the percentages
    // need both to be bound.
    amounts_.Init(grid);
    person_ = personPane;
}

// The member name is looked up at run time, so it must match the pane's method: a misspelt one
// still compiles and simply reads as unknown.
float RDIS::reference(const char *member, int32_t nutId) { return AskFloat(person_.data(), member, {QVariant(nutId)}); }
bool RDIS::has(const char *member, int32_t nutId) { return AskBool(person_.data(), member, {QVariant(nutId)}); }
float RDIS::energy(const char *member) { return AskFloat(person_.data(), member, {}); }

float RDIS::rdi(int32_t nutId) { return reference("rdi", nutId); }
float RDIS::EAR(int32_t nutId) { return reference("EAR", nutId); }
float RDIS::AI(int32_t nutId) { return reference("AI", nutId); }
float RDIS::ul(int32_t nutId) { return reference("ul", nutId); }
float RDIS::SDTMin(int32_t nutId) { return reference("SDTMin", nutId); }
float RDIS::SDTMax(int32_t nutId) { return reference("SDTMax", nutId); }
bool RDIS::IsRDI(int32_t nutId) { return has("IsRDI", nutId); }
bool RDIS::IsEAR(int32_t nutId) { return has("IsEAR", nutId); }
bool RDIS::IsAI(int32_t nutId) { return has("IsAI", nutId); }
bool RDIS::IsUL(int32_t nutId) { return has("IsUL", nutId); }
bool RDIS::IsSDTMin(int32_t nutId) { return has("IsSDTMin", nutId); }
bool RDIS::IsSDTMax(int32_t nutId) { return has("IsSDTMax", nutId); }

float RDIS::RDIPercent(int32_t nutId, const QString &)
{
    // The empty unit code asks the grid for the document's total, whatever unit the caller named.
    // The five percentages below work the same way.
    return ReferencePercent(amounts_.NutrientValue(nutId, {}), rdi(nutId));
}

float RDIS::EARPercent(int32_t nutId, const QString &)
{
    return ReferencePercent(amounts_.NutrientValue(nutId, {}), EAR(nutId));
}

float RDIS::AIPercent(int32_t nutId, const QString &)
{
    return ReferencePercent(amounts_.NutrientValue(nutId, {}), AI(nutId));
}

float RDIS::ULPercent(int32_t nutId, const QString &)
{
    return ReferencePercent(amounts_.NutrientValue(nutId, {}), ul(nutId));
}

float RDIS::SDTMinPercent(int32_t nutId, const QString &)
{
    return ReferencePercent(amounts_.NutrientValue(nutId, {}), SDTMin(nutId));
}

float RDIS::SDTMaxPercent(int32_t nutId, const QString &)
{
    return ReferencePercent(amounts_.NutrientValue(nutId, {}), SDTMax(nutId));
}

float RDIS::EERM() { return energy("EERM"); }
float RDIS::DEER() { return energy("DEER"); }
float RDIS::EER() { return energy("EER"); }
bool RDIS::IsEERM() { return AskBool(person_.data(), "IsEERM", {}); }
QString RDIS::PersonDetails() { return AskText(person_.data(), "PersonDetails"); }
QString RDIS::MissingReferenceFile() { return AskText(person_.data(), "MissingReferenceFile"); }
bool RDIS::IsDI(int32_t) { return true; }

// ---- Goals

void mingoals::Init(QObject *grid, QObject *goalsPane)
{
    amounts_.Init(grid);
    goals_ = goalsPane;
}

float mingoals::MinGoal(int32_t nutId) { return AskFloat(goals_.data(), "MinGoal", {QVariant(nutId)}); }

float mingoals::MinGoalPercent(int32_t nutId, const QString &)
{
    // Goals use GoalPercent, not ReferencePercent, so a partial amount, being encoded as a
    // negative, gives -32 here.
    return GoalPercent(amounts_.NutrientValue(nutId, {}), MinGoal(nutId));
}

int16_t mingoals::count() { return AskCount(goals_.data(), "MinGoalCount"); }

void maxgoals::Init(QObject *grid, QObject *goalsPane)
{
    amounts_.Init(grid);
    goals_ = goalsPane;
}

float maxgoals::MaxGoal(int32_t nutId) { return AskFloat(goals_.data(), "MaxGoal", {QVariant(nutId)}); }

float maxgoals::MaxGoalPercent(int32_t nutId, const QString &)
{
    // A result above 100 means the maximum is exceeded: 90 against a goal of 60 gives 150.
    return GoalPercent(amounts_.NutrientValue(nutId, {}), MaxGoal(nutId));
}

int16_t maxgoals::count() { return AskCount(goals_.data(), "MaxGoalCount"); }

// ---- Makers

std::shared_ptr<::RDIS> Makers::NewRDIS() { return std::make_shared<RDIS>(); }
// The unqualified name is this namespace's class, handed out as its global base. The object is
// unbound until the caller runs Init on it.
std::shared_ptr<::mingoals> Makers::NewMinGoals() { return std::make_shared<mingoals>(); }
std::shared_ptr<::maxgoals> Makers::NewMaxGoals() { return std::make_shared<maxgoals>(); }

} // namespace ReferenceFacades

void InstallReferenceFacades() { SetReferenceGoals(std::make_shared<ReferenceFacades::Makers>()); }
