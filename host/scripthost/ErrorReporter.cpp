#include "ErrorReporter.h"

#include <QJSEngine>
#include <QRegularExpression>

#include <iostream>
#include <utility>

namespace scripthost {

namespace {

/// The error reporter that hears the engine's warnings, and where the others go.
ErrorReporter *warnedReporter = nullptr;
QtMessageHandler passOn = nullptr;

/// The line in the script itself, also for an error that arose below it. Empty when something else was thrown.
QString lineOf(const QJSValue &error)
{
    if (!error.isError())
        return {};
    if (error.property("fileName").toString() == scriptUrl)
        return error.property("lineNumber").toString();
    return QRegularExpression(scriptUrl + ":(\\d+)").match(error.property("stack").toString()).captured(1);
}

/// The engine reports an error thrown while it looks up a method to call as that method not being a function.
QString messageOf(const QString &text)
{
    static const QRegularExpression lookup("^TypeError: Property '.*' of object (\\w*Error: .*) is not a function$");
    const QRegularExpressionMatch match = lookup.match(text);
    return match.hasMatch() ? match.captured(1) : text;
}

} // namespace

ErrorReporter::ErrorReporter(const QString &fileName, const QString &source)
    : m_fileName(fileName)
    , m_lines(source.split('\n'))
    , m_outer(std::exchange(warnedReporter, this))
    , m_previous(qInstallMessageHandler(&hearWarning))
{
    if (m_previous != &hearWarning)
        passOn = m_previous;
}

ErrorReporter::~ErrorReporter()
{
    qInstallMessageHandler(m_previous);
    warnedReporter = m_outer;
}

void ErrorReporter::attach(QJSEngine &engine) { m_engine = &engine; }

void ErrorReporter::detach()
{
    m_described = QJSValue();
    m_engine = nullptr;
}

void ErrorReporter::fail(const QJSValue &error) { report(lineOf(error), messageOf(error.toString())); }

void ErrorReporter::described(const QJSValue &error, const QString &text)
{
    m_described = error;
    m_describedText = text;
}

bool ErrorReporter::callsOnly(const QJSValue &error, const QString &name) const
{
    const int line = lineOf(error).toInt();
    if (line < 1 || line > m_lines.size())
        return false;
    // Each use of the name after a dot, with what follows it if it is called.
    const QRegularExpression use("\\.\\s*" + QRegularExpression::escape(name) + "(?![\\w$])(\\s*[(`])?");
    bool called = false;
    for (auto uses = use.globalMatch(m_lines.at(line - 1)); uses.hasNext();) {
        if (uses.next().capturedLength(1) == 0)
            return false;
        called = true;
    }
    return called;
}

void ErrorReporter::hearWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The warning begins with the place where the value was thrown, and goes on with the value as a text. For an error,
    // the place is where it was made, which may be in runner.js: its stack tells the line in the script.
    const QString file = QString::fromUtf8(context.file);
    const QString place = QString("%1:%2: ").arg(file, QString::number(context.line));
    const bool thrown = type == QtWarningMsg && !context.function && message.startsWith(place)
                        && (file.endsWith(scriptUrl) || file.endsWith(runnerUrl));
    ErrorReporter *reporter = thrown ? warnedReporter : nullptr;
    if (!reporter || !reporter->m_engine) {
        passOn(type, context, message);
        return;
    }
    // The engine says something of its own for an empty text.
    const QString text = message.mid(place.size()).startsWith("Unknown exception occurred during evaluation of")
                             ? QString()
                             : message.mid(place.size());
    if (reporter->m_described.isError() && reporter->m_describedText == text)
        reporter->report(lineOf(reporter->m_described), messageOf(text));
    else
        reporter->report(file.endsWith(scriptUrl) ? QString::number(context.line) : QString(), messageOf(text));
}

void ErrorReporter::report(const QString &line, const QString &message)
{
    if (m_failed)
        return;
    m_failed = true;

    const QString place = line.isEmpty() ? m_fileName : m_fileName + ':' + line;
    std::cerr << place.toStdString() << ": " << message.toStdString() << std::endl;

    // The error may have arisen in a signal handler, below the rest of the script.
    m_engine->setInterrupted(true);
    emit failed();
}

} // namespace scripthost
