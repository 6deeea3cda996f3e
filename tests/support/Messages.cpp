/*
 * Collects Qt's messages and the library's log while a `Messages` exists, and otherwise turns Qt's
 * messages into test failures. The handler captures nothing and finds the current collector
 * through a file-level pointer, so there can be only one at a time.
 */
#include "Messages.h"

#include <binding/Logger.h>

#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>

#include <sstream>
#include <utility>

using qalvex::brisel::interfaces::logger;

namespace {

QStringList *expectedWarnings = nullptr;

} // namespace

void failOnQtWarnings()
{
    // The type is ignored, so debug and info messages count as well.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) {
        if (expectedWarnings)
            *expectedWarnings << text;
        else
            ADD_FAILURE() << "Qt warns: " << text.toStdString();
    });
}

struct Messages::Capture
{
    QStringList warnings;
    std::ostringstream log;
    std::vector<spdlog::sink_ptr> usualSinks;
    spdlog::level::level_enum usualLevel = logger()->level();
};

Messages::Messages()
    : m_capture(std::make_unique<Capture>())
{
    expectedWarnings = &m_capture->warnings;
    const auto sink = std::make_shared<spdlog::sinks::ostream_sink_st>(m_capture->log);
    sink->set_pattern("%l: %v");
    m_capture->usualSinks = std::exchange(logger()->sinks(), {sink});
    logger()->set_level(spdlog::level::trace);
}

Messages::~Messages()
{
    expectedWarnings = nullptr;
    // The collecting sink writes to a stream inside `m_capture`, so it has to leave the logger
    // before the capture is freed.
    logger()->sinks() = m_capture->usualSinks;
    logger()->set_level(m_capture->usualLevel);
    EXPECT_EQ(m_capture->warnings.join('\n').toStdString(), "") << "Qt warns";
}

QStringList Messages::takeWarnings() { return std::exchange(m_capture->warnings, {}); }

QStringList Messages::takeLog()
{
    // Assigning an empty stream keeps the object in place, so the sink's reference to it stays
    // valid.
    return QString::fromStdString(std::exchange(m_capture->log, {}).str()).split('\n', Qt::SkipEmptyParts);
}
