// By-name calls through Qt's meta-object system: the member is found by name and
// parameter count, each argument converted to the parameter's type, and the
// answer handed back as a QVariant of the member's own return type.
#include "analysis/AnalysisSource.h"

#include "nutrients/composition/IList.h"
#include "nutrients/model/NutList.h"

#include <QMetaMethod>
#include <QMetaObject>
#include <array>
#include <vector>

namespace AnalysisCalls {

// Tries each member of the right name and parameter count until one takes the arguments and runs.
// Only members registered with the meta-object system (signals, slots and Q_INVOKABLE methods) can
// be met here. Callers need found to tell a missing member from an answered call, since a void
// member also hands back an invalid QVariant.
QVariant Invoke(QObject *object, const char *member, const QVariantList &arguments, bool *found)
{
    if (found)
        *found = false;
    if (!object)
        return {};
    const QMetaObject *meta = object->metaObject();
    const QByteArray name(member);
    // Counts down because a class's own methods have higher indexes than the inherited ones, so a
    // member redeclared in a derived class is tried before the base's. A candidate that fails
    // below moves the search on to the next lower index.
    for (int index = meta->methodCount() - 1; index >= 0; --index) {
        const QMetaMethod method = meta->method(index);
        if (method.name() != name || method.parameterCount() != arguments.size())
            continue;
        std::vector<QVariant> converted;
        converted.reserve(size_t(arguments.size()));
        bool convertible = true;
        for (int i = 0; i < arguments.size(); ++i) {
            // Works on a copy, as a failed convert alters the variant, and the next overload needs
            // the argument as it was given.
            QVariant value = arguments.at(i);
            if (!value.convert(method.parameterMetaType(i))) {
                convertible = false;
                break;
            }
            converted.push_back(value);
        }
        if (!convertible)
            continue;
        // These entries hold bare pointers into converted, so that vector must stay alive and
        // unchanged until invoke returns. Entries past the last argument stay empty and mark the
        // end of the list: a NutrientValue call fills two and leaves eight.
        std::array<QGenericArgument, 10> args{};
        for (size_t i = 0; i < converted.size() && i < args.size(); ++i)
            args[i] = QGenericArgument(method.parameterMetaType(int(i)).name(), converted[i].constData());
        const QMetaType returnType = method.returnMetaType();
        QVariant result;
        bool called = false;
        if (returnType.id() == QMetaType::Void) {
            called = method.invoke(object, Qt::DirectConnection, args[0], args[1], args[2], args[3], args[4],
                                   args[5], args[6], args[7], args[8], args[9]);
        } else {
            // The variant first gets a default value of the return type, because invoke writes the
            // answer straight into its storage. The direct connection finishes the call on this
            // thread before result is read.
            result = QVariant(returnType, nullptr);
            called = method.invoke(object, Qt::DirectConnection,
                                   QGenericReturnArgument(returnType.name(), result.data()), args[0], args[1],
                                   args[2], args[3], args[4], args[5], args[6], args[7], args[8], args[9]);
        }
        if (!called)
            continue;
        if (found)
            *found = true;
        return result;
    }
    return {};
}

} // namespace AnalysisCalls

namespace {

// A missing member, a destroyed object (its QPointer then yields null) and an answer of false all
// come out as false.
bool AnswerBool(QObject *object, const char *member)
{
    bool found = false;
    const QVariant answer = AnalysisCalls::Invoke(object, member, {}, &found);
    return found && answer.toBool();
}

} // namespace

float AnalysisSourceCalls::NutrientValue(int32_t nutId, const QString &unitCode) const
{
    bool found = false;
    const QVariant answer =
        AnalysisCalls::Invoke(source_.data(), "NutrientValue", {QVariant(nutId), QVariant(unitCode)}, &found);
    return found ? answer.toFloat() : -32.0f;
}

int32_t AnalysisSourceCalls::NutrientDerivation(int32_t nutId) const
{
    bool found = false;
    const QVariant answer = AnalysisCalls::Invoke(source_.data(), "NutrientDerivation", {QVariant(nutId)}, &found);
    return found ? answer.toInt() : 4;
}

bool AnalysisSourceCalls::IsRecalculating() const { return AnswerBool(source_.data(), "IsRecalculating"); }
bool AnalysisSourceCalls::IsLiquid() const { return AnswerBool(source_.data(), "IsLiquid"); }
bool AnalysisSourceCalls::IsServes() const { return AnswerBool(source_.data(), "IsServes"); }

QString AnalysisSourceCalls::Style() const
{
    // An error raised by the member ends here as the same "0" a missing member gives.
    // NutrientValue and the goal calls have no such guard.
    try {
        bool found = false;
        const QVariant answer = AnalysisCalls::Invoke(source_.data(), "Style", {}, &found);
        return found ? answer.toString() : QStringLiteral("0");
    } catch (...) {
        return QStringLiteral("0");
    }
}

bool AnalysisSourceCalls::IsSelectedAnalysis() const
{
    try {
        return AnswerBool(source_.data(), "IsSelectedAnalysis");
    } catch (...) {
        return false;
    }
}

std::shared_ptr<::IList> AnalysisSourceCalls::IList() const
{
    bool found = false;
    const QVariant answer = AnalysisCalls::Invoke(source_.data(), "IList", {}, &found);
    if (!found)
        return nullptr;
    // An answer of another type that cannot be converted gives a null pointer, the same as a
    // missing member.
    return answer.value<std::shared_ptr<::IList>>();
}

std::shared_ptr<NutList> AnalysisSourceCalls::NutLabelDefs() const
{
    try {
        bool found = false;
        const QVariant answer = AnalysisCalls::Invoke(source_.data(), "NutLabelDefs", {}, &found);
        if (!found)
            return nullptr;
        return answer.value<std::shared_ptr<NutList>>();
    } catch (...) {
        return nullptr;
    }
}

float GoalsCalls::MinGoal(int32_t nutId) const
{
    bool found = false;
    const QVariant answer = AnalysisCalls::Invoke(goals_.data(), "MinGoal", {QVariant(nutId)}, &found);
    return found ? answer.toFloat() : -32.0f;
}

float GoalsCalls::MaxGoal(int32_t nutId) const
{
    bool found = false;
    const QVariant answer = AnalysisCalls::Invoke(goals_.data(), "MaxGoal", {QVariant(nutId)}, &found);
    return found ? answer.toFloat() : -32.0f;
}
