# --- The SDK: the package that a host finds with find_package(zelvan) ---

include(CMakePackageConfigHelpers)

set(package_directory "${CMAKE_INSTALL_LIBDIR}/cmake/zelvan")
get_property(platform_libraries GLOBAL PROPERTY platform_libraries)
get_property(zelvan_libraries GLOBAL PROPERTY zelvan_libraries)

install(TARGETS ${platform_libraries} ${zelvan_libraries} EXPORT zelvan
        ARCHIVE DESTINATION "${CMAKE_INSTALL_LIBDIR}/zelvan" COMPONENT sdk)
install(DIRECTORY src/platform src/zelvan DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}/zelvan" COMPONENT sdk
        FILES_MATCHING PATTERN "*.hpp")
install(FILES assets/notify.mp3 DESTINATION "${CMAKE_INSTALL_DATADIR}/zelvan" COMPONENT sdk)

install(EXPORT zelvan NAMESPACE zelvan:: FILE zelvanTargets.cmake DESTINATION "${package_directory}" COMPONENT sdk)
write_basic_package_version_file(zelvanConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES cmake/zelvanConfig.cmake cmake/Dependencies.cmake "${PROJECT_BINARY_DIR}/zelvanConfigVersion.cmake"
        DESTINATION "${package_directory}" COMPONENT sdk)
