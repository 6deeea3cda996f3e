#pragma once

#include <QGuiApplication>

#include <memory>

namespace standin {

/// An application that needs no display.
std::unique_ptr<QGuiApplication> makeApplication(int &argc, char *argv[]);

} // namespace standin
