/*
 * Defines the one manager, built on the first call to instance().
 */
#include "TranslationManager.h"

namespace qalvex::utilities {

template <>
TranslationManager &Singleton<TranslationManager>::instance()
{
    static TranslationManager manager;
    return manager;
}

} // namespace qalvex::utilities
