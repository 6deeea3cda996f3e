include(CMakeFindDependencyMacro)

find_dependency(Qt5 5.15 COMPONENTS Core Gui)
find_dependency(Boost 1.74)
find_dependency(spdlog)
find_dependency(fmt)
find_dependency(TBB COMPONENTS tbbmalloc)

include(${CMAKE_CURRENT_LIST_DIR}/ScriptBridgeTargets.cmake)
