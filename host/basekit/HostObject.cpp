/*
 * Registers the one current CallLog, to which host objects report their calls.
 */
#include "HostObject.h"

#include <utility>

namespace standin {

CallLog *CallLog::s_current = nullptr;

CallLog::CallLog()
{
    Q_ASSERT(!s_current);
    s_current = this;
}

CallLog::~CallLog() { s_current = nullptr; }

QStringList CallLog::take(const QObject *receiver)
{
    QStringList texts;
    // Empties the whole log even when a receiver is given, so the calls of other receivers are
    // dropped too.
    for (const auto &[object, text] : std::exchange(m_calls, {})) {
        if (!receiver || object == receiver)
            texts << text;
    }
    return texts;
}

bool CallLog::note(const QObject *receiver, const QString &operation, const QStringList &arguments)
{
    // Noted before the refusal is looked up, so refused calls are listed as well.
    m_calls.append({receiver, operation + '(' + arguments.join(", ") + ')'});
    return !m_refused.contains(operation);
}

} // namespace standin
