include(CMakePackageConfigHelpers)

set(header_dir ${CMAKE_INSTALL_INCLUDEDIR}/ScriptBridge)
set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/ScriptBridge)

# The library is linked against the host's libraries, so those that are built here go along.
set(host_libraries)
foreach(name basekit nodeworks pulsekit topokit qelcore)
    get_target_property(imported ${name} IMPORTED)
    if(NOT imported)
        list(APPEND host_libraries ${name})
    endif()
endforeach()
set_target_properties(ScriptBridge ${host_libraries} PROPERTIES INSTALL_RPATH $ORIGIN)
install(TARGETS ScriptBridge ScriptBridgeData ${host_libraries} EXPORT ScriptBridge INCLUDES DESTINATION ${header_dir})

list(TRANSFORM host_libraries PREPEND host/ OUTPUT_VARIABLE host_folders)
install(DIRECTORY src/ ${host_folders} DESTINATION ${header_dir} FILES_MATCHING PATTERN *.h)
install(FILES ${PROJECT_BINARY_DIR}/src/ScriptBridgeExport.h DESTINATION ${header_dir})

install(EXPORT ScriptBridge NAMESPACE ScriptBridge:: FILE ScriptBridgeTargets.cmake DESTINATION ${package_dir})
write_basic_package_version_file(ScriptBridgeConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/ScriptBridgeConfig.cmake ${PROJECT_BINARY_DIR}/ScriptBridgeConfigVersion.cmake
        DESTINATION ${package_dir})
