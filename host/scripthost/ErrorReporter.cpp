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

/// The engine reports an error thrown while it looks up a method to call as that method not being a function.
QString messageOf(const QString &text)
{
    static const QRegularExpression lookup("^TypeError: Property '.*' of object (\\w*Error: .*) is not a function$");
    const QRegularExpressionMatch match = lookup.match(text);
    return match.hasMatch() ? match.captured(1) : text;
}

/// Lines end as the engine ends them, and a final line end starts no line.
int lineCountOf(const QString &source)
{
    static const QRegularExpression lineEnd("\r\n|[\n\r\u2028\u2029]");
    const int pieces = source.split(lineEnd).size();
    return source.isEmpty() || lineEnd.match(source, source.size() - 1).hasMatch() ? pieces - 1 : pieces;
}

} // namespace

ErrorReporter::ErrorReporter(const QString &fileName, const QString &source)
    : m_fileName(fileName)
    , m_lineCount(lineCountOf(source))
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

void ErrorReporter::refuse(const QJSValue &error)
{
    report(lineOf(error.property("lineNumber").toInt()), messageOf(error.toString()));
}

void ErrorReporter::thrown()
{
    m_failed = true;
    m_awaitingWarning = true;
}

void ErrorReporter::settle()
{
    if (m_awaitingWarning)
        report({}, "An exception that the engine did not describe");
}

void ErrorReporter::described(const QJSValue &error, const QString &text)
{
    m_described = error;
    m_describedText = text;
}

void ErrorReporter::hearWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The warning begins with the place where the value was thrown, and goes on with the value as a text. For an error,
    // the place is where it was made, which may be in runner.js or in code of its own, made by `eval` or a `Function`:
    // its stack tells the line in the script.
    const QString file = QString::fromUtf8(context.file);
    const QRegularExpression place('^' + QRegularExpression::escape(file.isEmpty() ? "<Unknown File>" : file)
                                   + "(:-?\\d+){0,2}: ");
    const QRegularExpressionMatch placed = place.match(message);
    ErrorReporter *reporter = type == QtWarningMsg && !context.function && placed.hasMatch() ? warnedReporter : nullptr;
    if (!reporter || !reporter->m_engine || !reporter->m_awaitingWarning) {
        passOn(type, context, message);
        return;
    }
    // The engine says something of its own for an empty text.
    const QString text =
        message.mid(placed.capturedLength()).startsWith("Unknown exception occurred during evaluation of")
            ? QString()
            : message.mid(placed.capturedLength());
    if (reporter->m_described.isError() && reporter->m_describedText == text)
        reporter->report(reporter->lineOf(reporter->m_described), messageOf(text));
    else
        reporter->report(file.endsWith(scriptUrl) ? reporter->lineOf(context.line) : QString(), messageOf(text));
}

void ErrorReporter::report(const QString &line, const QString &message)
{
    m_failed = true;
    m_awaitingWarning = false;
    if (std::exchange(m_reported, true))
        return;

    const QString place = line.isEmpty() ? m_fileName : m_fileName + ':' + line;
    std::cerr << place.toStdString() << ": " << message.toStdString() << std::endl;

    // The error may have arisen in a signal handler, below the rest of the script.
    m_engine->setInterrupted(true);
    emit failed();
}

QString ErrorReporter::lineOf(int number) const
{
    return number >= 1 && number <= m_lineCount ? QString::number(number) : QString();
}

QString ErrorReporter::lineOf(const QJSValue &error) const
{
    if (!error.isError())
        return {};
    // The engine may name a line beyond the script or none at all, as it does for a call stack that has grown too deep.
    if (error.property("fileName").toString() == scriptUrl) {
        if (const QString line = lineOf(error.property("lineNumber").toInt()); !line.isEmpty())
            return line;
    }
    static const QRegularExpression frame(QRegularExpression::escape(scriptUrl) + ":(\\d+)$",
                                          QRegularExpression::MultilineOption);
    for (auto frames = frame.globalMatch(error.property("stack").toString()); frames.hasNext();) {
        if (const QString line = lineOf(frames.next().captured(1).toInt()); !line.isEmpty())
            return line;
    }
    return {};
}

} // namespace scripthost
