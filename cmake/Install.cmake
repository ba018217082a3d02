# Installs the library, its public headers, a CMake package and a pkg-config file.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/tavocommonasn)

install(TARGETS tavocommonasn EXPORT tavocommonasn-targets
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY src/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
  FILES_MATCHING PATTERN "*.h" PATTERN "engine" EXCLUDE)

install(EXPORT tavocommonasn-targets NAMESPACE tavo:: DESTINATION ${package_dir})
write_basic_package_version_file(tavocommonasn-config-version.cmake COMPATIBILITY SameMajorVersion)
install(FILES
  cmake/FindeSNACC.cmake
  cmake/tavocommonasn-config.cmake
  ${PROJECT_BINARY_DIR}/tavocommonasn-config-version.cmake
  DESTINATION ${package_dir})

# Relative to the pkg-config file, so that it holds under whatever prefix it is installed.
file(RELATIVE_PATH pc_includedir
  ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_FULL_INCLUDEDIR})
configure_file(cmake/tavocommonasn.pc.in tavocommonasn.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/tavocommonasn.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
