/*
 * Holds the locale, "en_US" at first, in one shared object.
 */
#pragma once

#include <basekit/HostObject.h>
#include <basekit/Singleton.h>

namespace qalvex::utilities {

class TranslationManager : public standin::HostObject
{
    Q_OBJECT
    HOST_VALUE(QString, locale, setLocale, "en_US")
};

// Has to be declared before any use, or the generic template would be instantiated.
template <>
TranslationManager &Singleton<TranslationManager>::instance();

} // namespace qalvex::utilities
